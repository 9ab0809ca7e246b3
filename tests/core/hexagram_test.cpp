// The 64 hexagrams of Tgcode.dll, their look-ups and the coin draws.
#include "core/base/Gbk.h"
#include "core/store/Query.h"
#include "core/tools/Hexagram.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>


namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::TempDataFolder;

// ---- The table built beside the executable ------------------------------------------------------

class HexagramTable : public ::testing::Test {
protected:
    void SetUp() override {
        CloseDataConnections();
        SetDataFolder({});
    }
};

// Each trigram's three lines, lowest first ("1" yang), with its name and image.
struct Trigram {
    const char* lines;
    const char* name;
    const char* image;
};
constexpr Trigram kTrigrams[] = {{"111", "乾", "天"}, {"000", "坤", "地"}, {"100", "震", "雷"},
                                 {"011", "巽", "风"}, {"010", "坎", "水"}, {"101", "离", "火"},
                                 {"001", "艮", "山"}, {"110", "兑", "泽"}};

const Trigram& TrigramOf(std::string_view lines) {
    for (const auto& t : kTrigrams)
        if (lines == t.lines) return t;
    throw std::invalid_argument("not three lines");
}

// The full name a code must carry: upper image + lower image + name, or "X为Y" for a doubled trigram.
std::string FullNamePrefix(const std::string& code) {
    const auto& lower = TrigramOf(code.substr(0, 3));
    const auto& upper = TrigramOf(code.substr(3, 3));
    if (&lower == &upper) return std::string("（") + upper.name + "为" + upper.image + "）";
    return std::string("（") + upper.image + lower.image;
}

TEST_F(HexagramTable, EveryKeyHasARowAndEveryLinePatternOccursOnce) {
    std::set<std::string> codes, texts;
    for (int id = 0; id < kHexagramCount; ++id) {
        const auto h = HexagramById(id);
        ASSERT_TRUE(h) << id;
        EXPECT_EQ(h->id, id);
        ASSERT_EQ(h->code.size(), 6u) << id;
        EXPECT_EQ(h->code.find_first_not_of("01"), std::string::npos) << h->code;
        codes.insert(h->code);
        texts.insert(h->text);
        // The code is the hexagram's true line pattern: its trigrams name it.
        EXPECT_NE(h->title.find(FullNamePrefix(h->code)), std::string::npos) << h->code << ' ' << h->title;
        // The code finds the same row again.
        const auto again = HexagramByCode(h->code);
        ASSERT_TRUE(again) << h->code;
        EXPECT_EQ(again->id, id);
    }
    EXPECT_EQ(codes.size(), 64u);
    EXPECT_EQ(texts.size(), 64u);
    EXPECT_EQ(HexagramById(64).Failure().kind, Outcome::Kind::NotFound);
    EXPECT_EQ(HexagramById(-1).Failure().kind, Outcome::Kind::NotFound);
}

TEST_F(HexagramTable, WellKnownHexagramsInTheReceivedOrder) {
    const std::map<int, std::pair<std::string, std::string>> known{
        {0, {"111111", "乾卦（乾为天）：元，亨，利，贞。"}},
        {1, {"000000", "坤卦"}},
        {2, {"100010", "屯卦（水雷屯）"}},
        {10, {"111000", "泰卦（地天泰）：小往大来，吉亨。"}},
        {62, {"101010", "既济卦（水火既济）"}},
        {63, {"010101", "未济卦（火水未济）"}},
    };
    for (const auto& [id, expected] : known) {
        const auto h = HexagramById(id);
        ASSERT_TRUE(h) << id;
        EXPECT_EQ(h->code, expected.first) << id;
        EXPECT_EQ(h->title.rfind(expected.second, 0), 0u) << h->title;
    }
}

// The explanations speak of the hexagram's meaning and of career, wealth, relationships and health, in several
// sentences, and survive the GBK of a saved reading.
TEST_F(HexagramTable, ExplanationsCoverTheFourConcerns) {
    for (int id = 0; id < kHexagramCount; ++id) {
        const auto h = HexagramById(id);
        ASSERT_TRUE(h);
        for (const char* topic : {"事业", "财", "感情", "健康"})
            EXPECT_NE(h->text.find(topic), std::string::npos) << h->title << " lacks " << topic;
        size_t sentences = 0;
        for (size_t at = h->text.find("。"); at != std::string::npos; at = h->text.find("。", at + 1)) ++sentences;
        EXPECT_GE(sentences, 4u) << h->title;
        for (const auto* text : {&h->title, &h->text})
            EXPECT_EQ(GbkToUtf8(Utf8ToGbk(*text)), *text) << h->title;
    }
}

TEST_F(HexagramTable, CodesThatNameNoRowFindNothing) {
    for (const char* code : {"", "01010", "0101010", "11111x", "' or '1'='1", "111111 "})
        EXPECT_FALSE(HexagramByCode(code)) << code;
}

// ---- Data failures and the row's texts -----------------------------------------------------------

TEST(HexagramData, AMissingFileOrTableIsAnErrorNamingIt) {
    TempDataFolder folder;
    const auto missing = HexagramById(0);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Failure().kind, Outcome::Kind::Error);
    EXPECT_EQ(missing.Failure().message, "无法读取数据文件 Tgcode.dll：文件不存在");
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE jiazi (jiazi TEXT, layin TEXT)"});
    const auto noTable = HexagramByCode("111111");
    EXPECT_EQ(noTable.Failure().kind, Outcome::Kind::Error);
    EXPECT_EQ(noTable.Failure().message, "无法读取数据文件 Tgcode.dll：缺少表 64gua");
}

TEST(HexagramData, TextsAreTrimmed) {
    TempDataFolder folder;
    folder.CreateDb(DataFile::Tgcode,
                    {R"(CREATE TABLE "64gua" (ID INTEGER, GuaCode TEXT, GuaTite TEXT, GuaValue TEXT))",
                     "INSERT INTO \"64gua\" VALUES (5, ' 010111 ', '  讼卦  ', ' 说明。\n')"});
    const auto h = HexagramById(5);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->code, "010111");
    EXPECT_EQ(h->title, "讼卦");
    EXPECT_EQ(h->text, "说明。");
    // The stored code is compared as stored.
    EXPECT_FALSE(HexagramByCode("010111"));
}

// ---- Draws -------------------------------------------------------------------------------------

TEST(HexagramDraws, CoinsShowBothFacesAndTheAutomaticCastReachesEveryKey) {
    std::set<CoinFace> faces;
    for (int i = 0; i < 200; ++i) faces.insert(TossCoin());
    EXPECT_EQ(faces.size(), 2u);
    std::set<int> ids;
    for (int i = 0; i < 3000; ++i) {
        const int id = DrawHexagramId();
        ASSERT_GE(id, 0);
        ASSERT_LT(id, kHexagramCount);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 64u);
}

TEST(HexagramDraws, FacesMakeTheCodeSlotOneFirst) {
    using F = CoinFace;
    EXPECT_EQ(CodeOfFaces({F::Obverse, F::Reverse, F::Obverse, F::Obverse, F::Reverse, F::Reverse}), "010011");
    EXPECT_EQ(FaceOfCodeCharacter('0'), F::Obverse);
    for (char c : {'1', '2', ' ', '\0'}) EXPECT_EQ(FaceOfCodeCharacter(c), F::Reverse) << int(c);
}

} // namespace
} // namespace orvane
