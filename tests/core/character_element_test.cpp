// The element beside a stem or branch character: the hzwh row found as `like` finds it, and the built table.
#include "core/calendar/CharacterElement.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace orvane {
namespace {

using test::TempDataFolder;

TEST(CharacterElement, ElementKeyReadsAsLikePattern) {
    TempDataFolder folder;
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE hzwh (hz TEXT, wh TEXT)",
                                       "INSERT INTO hzwh VALUES (NULL, '金'), ('xYz', '土'), ('甲乙寅卯', '木'), "
                                       "('丙丁巳午', '火')"});
    const std::pair<const char*, const char*> cases[] = {
        {"y", "土"},       // letters in either case
        {"XY", "土"},      //
        {"_乙", "木"},     // _ is one character
        {"丙%午", "火"},   // % is any run
        {"%", "土"},       // the first row with text; a NULL row matches nothing
        {"", "土"},        //
        {"卯丙", ""},      // across two rows
        {"甲乙寅卯辰", ""}, // longer than the row
    };
    for (const auto& [key, element] : cases) EXPECT_EQ(ElementOfCharacter(key), element) << key;
}

TEST(CharacterElement, BlankCharacterMatchesTheFirstRow) {
    TempDataFolder folder;
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE hzwh (hz TEXT, wh TEXT)",
                                       "INSERT INTO hzwh VALUES ('甲乙寅卯', '木'), ('壬癸亥子', '水')"});
    EXPECT_EQ(ElementOfCharacter(""), "木");
    EXPECT_EQ(ElementOfCharacter("  "), "木");
}

constexpr const char* kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char* kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

TEST(CharacterElement, ElementOfEveryStemAndBranchInTheBuiltTable) {
    SetDataFolder({}); // the data files built beside the test executable
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "Tgcode.dll"));
    // Stems in pairs 木 火 土 金 水; branches by their season.
    const char* const stemElements[] = {"木", "木", "火", "火", "土", "土", "金", "金", "水", "水"};
    const char* const branchElements[] = {"水", "土", "木", "木", "土", "火", "火", "土", "金", "金", "土", "水"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ElementOfCharacter(kStems[i]), stemElements[i]) << kStems[i];
        EXPECT_EQ(ElementOfCharacter(HeavenlyStem(i)), stemElements[i]) << kStems[i];
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ElementOfCharacter(kBranches[i]), branchElements[i]) << kBranches[i];
        EXPECT_EQ(ElementOfCharacter(EarthlyBranch(i)), branchElements[i]) << kBranches[i];
    }
}

} // namespace
} // namespace orvane
