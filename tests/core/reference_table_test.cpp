// The look-ups that read a small table of Tgcode.dll whole (elements, ten gods, na-yin): trimmed answers,
// the file's own row order, bound keys, and an absent, damaged or replaced file.
#include "core/calendar/CharacterElement.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/TenGods.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace orvane {
namespace {

using test::TempDataFolder;

using LookUp = std::string (*)(std::string_view);

struct LookUpCase {
    const char* name;
    LookUp lookUp;
    const char* key;
    const char* expected;
};

// One key of each look-up that the small fixture below answers.
const LookUpCase kAnswered[] = {
    {"ElementOfCharacter", ElementOfCharacter, "子", "水"},
    {"TenGodOf", TenGodOf, "甲丙", "食神"},
    {"NayinOf", NayinOf, "甲子", "海中金"},
};

void CreateSmallTgcode(const TempDataFolder& folder) {
    folder.CreateDb(DataFile::Tgcode,
                    {"CREATE TABLE hzwh (hz TEXT, wh TEXT)",
                     "INSERT INTO hzwh VALUES ('甲乙寅卯', '木'), ('丙丁巳午', ' 火 '), ('壬癸亥子', '水')",
                     "CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT)",
                     "INSERT INTO Shishen VALUES ('甲甲', '比肩'), ('甲丙', '食神 ')",
                     "CREATE TABLE jiazi (jiazi TEXT, layin TEXT)",
                     "INSERT INTO jiazi VALUES ('甲子', '海中金'), ('丙寅', char(9) || '炉中火 ')"});
}

void ExpectAllEmpty() {
    for (const auto& c : kAnswered) EXPECT_EQ(c.lookUp(c.key), "") << c.name;
}

TEST(ReferenceTable, AnswerFromTheDataFile) {
    TempDataFolder folder;
    CreateSmallTgcode(folder);
    const LookUpCase cases[] = {
        {"element", ElementOfCharacter, "子", "水"},
        {"element inside a longer hz", ElementOfCharacter, "卯", "木"},
        {"element trimmed", ElementOfCharacter, "午", "火"},
        {"element of a padded key", ElementOfCharacter, " 子\t", "水"},
        {"element absent", ElementOfCharacter, "戊", ""},
        {"ten god", TenGodOf, "甲甲", "比肩"},
        {"ten god trimmed", TenGodOf, "甲丙", "食神"},
        {"ten god absent", TenGodOf, "丙甲", ""},
        {"ten god of a part of a key", TenGodOf, "甲", ""},
        {"na-yin", NayinOf, "甲子", "海中金"},
        {"na-yin trimmed", NayinOf, "丙寅", "炉中火"},
        {"na-yin absent", NayinOf, "乙丑", ""},
        {"na-yin of a part of a key", NayinOf, "子", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lookUp(c.key), c.expected) << c.name;
}

TEST(ReferenceTable, FirstRowIsTheFilesOwnOrder) {
    TempDataFolder folder;
    // Covering indexes would hand the rows over in key order, where the second row comes first.
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE hzwh (hz TEXT, wh TEXT, note TEXT)",
                                       "CREATE INDEX hzwh_hz ON hzwh (hz, wh)",
                                       "INSERT INTO hzwh VALUES ('寅卯', '木', ''), ('卯', '金', '')",
                                       "CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT)",
                                       "CREATE INDEX Shishen_jiazi ON Shishen (jiazi, ShiShen)",
                                       "INSERT INTO Shishen VALUES ('甲丙', '食神'), ('甲丙', '伤官')",
                                       "CREATE TABLE jiazi (jiazi TEXT, layin TEXT)",
                                       "CREATE INDEX jiazi_jiazi ON jiazi (jiazi, layin)",
                                       "INSERT INTO jiazi VALUES ('甲子', '海中金'), ('甲子', '大海水')"});
    EXPECT_EQ(ElementOfCharacter("卯"), "木");
    EXPECT_EQ(TenGodOf("甲丙"), "食神");
    EXPECT_EQ(NayinOf("甲子"), "海中金");
}

TEST(ReferenceTable, KeysAreBoundNotPasted) {
    TempDataFolder folder;
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE hzwh (hz TEXT, wh TEXT)",
                                       "INSERT INTO hzwh VALUES ('甲乙寅卯', '木'), ('子''', '水')",
                                       "CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT)",
                                       "INSERT INTO Shishen VALUES ('甲甲', '比肩'), ('甲''丙', '食神')",
                                       "CREATE TABLE jiazi (jiazi TEXT, layin TEXT)",
                                       "INSERT INTO jiazi VALUES ('甲子', '海中金')"});
    EXPECT_EQ(ElementOfCharacter("'"), "水");
    EXPECT_EQ(TenGodOf("甲'丙"), "食神");
    // Pasted into the SQL these would match every row.
    EXPECT_EQ(TenGodOf("x' or '1'='1"), "");
    EXPECT_EQ(NayinOf("x' or 'a'='a"), "");
}

TEST(ReferenceTable, AbsentFileGivesEmptyTextAndStaysAbsent) {
    TempDataFolder folder;
    ExpectAllEmpty();
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf(DataFile::Tgcode)));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    // A failed look-up leaves nothing behind: the file is read once it is there.
    CreateSmallTgcode(folder);
    for (const auto& c : kAnswered) EXPECT_EQ(c.lookUp(c.key), c.expected) << c.name;
}

TEST(ReferenceTable, UnreadableFileOrMissingTableGivesEmptyText) {
    struct Case {
        const char* name;
        void (*make)(const TempDataFolder&);
    };
    const Case cases[] = {
        {"no such tables",
         [](const TempDataFolder& f) { f.CreateDb(DataFile::Tgcode, {"CREATE TABLE other (hz TEXT, wh TEXT)"}); }},
        {"no such columns",
         [](const TempDataFolder& f) {
             f.CreateDb(DataFile::Tgcode, {"CREATE TABLE hzwh (hz TEXT, element TEXT)",
                                           "INSERT INTO hzwh VALUES ('壬癸亥子', '水')",
                                           "CREATE TABLE Shishen (key TEXT, ShiShen TEXT)",
                                           "INSERT INTO Shishen VALUES ('甲丙', '食神')",
                                           "CREATE TABLE jiazi (jiazi TEXT, nayin TEXT)",
                                           "INSERT INTO jiazi VALUES ('甲子', '海中金')"});
         }},
        {"not a database", [](const TempDataFolder& f) { std::ofstream(f.PathOf(DataFile::Tgcode)) << "甲子 海中金\n"; }},
        {"empty file", [](const TempDataFolder& f) { std::ofstream{f.PathOf(DataFile::Tgcode)}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataFolder folder;
        c.make(folder);
        ExpectAllEmpty();
    }
}

TEST(ReferenceTable, ReplacedFileIsReadAfresh) {
    TempDataFolder folder;
    CreateSmallTgcode(folder);
    EXPECT_EQ(NayinOf("甲子"), "海中金");

    std::filesystem::remove(folder.PathOf(DataFile::Tgcode));
    EXPECT_EQ(NayinOf("甲子"), "");

    folder.CreateDb(DataFile::Tgcode,
                    {"CREATE TABLE jiazi (jiazi TEXT, layin TEXT)", "INSERT INTO jiazi VALUES ('甲子', '金箔金')"});
    EXPECT_EQ(NayinOf("甲子"), "金箔金");
}

} // namespace
} // namespace orvane
