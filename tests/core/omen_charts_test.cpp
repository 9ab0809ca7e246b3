// The folk omen charts: their modes and titles, the page layout and telling lines.
#include "core/tools/OmenCharts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(OmenCharts, ModesAndTheirTitles) {
    EXPECT_EQ(OmenModes()[0].command, "打喷嚏占卜");
    EXPECT_EQ(OmenModes()[0].title, "打喷嚏占卜吉凶");
    EXPECT_EQ(OmenModes()[6].command, "耳鸣测占卜");
    EXPECT_EQ(OmenModes()[6].title, "耳鸣测吉凶");
}

TEST(OmenCharts, EveryLineButTheLastIsFollowedByOneEmptyLine) {
    for (int page = 0; page < kOmenPages; ++page) {
        const auto lines = OmenPageLines(page);
        ASSERT_EQ(lines.size(), page == 0 ? 12u : 6u) << page;
        const auto text = OmenPageText(page);
        EXPECT_NE(text.back(), '\n') << page;
        const auto shown = Split(text);
        ASSERT_EQ(shown.size(), 2 * lines.size() - 1) << page;
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], i % 2 ? std::string() : std::string(lines[i / 2])) << page << ":" << i;
    }
    for (int page : {-1, 7, 100}) {
        EXPECT_TRUE(OmenPageLines(page).empty());
        EXPECT_EQ(OmenPageText(page), "");
    }
}

TEST(OmenCharts, TellingLinesKeepTheirCharacters) {
    EXPECT_EQ(OmenPageLines(0)[0], "凌晨1点-凌晨3点 有人思念你、有客人前来相求事情。");
    EXPECT_EQ(OmenPageLines(0)[3], "早上7点-早上9点 有人请食饭、大喜之事将发生。");
    EXPECT_EQ(OmenPageLines(1)[0], "子时：主有喜事，又主得财。  午时：主有亲来，相见大吉。"); // two blanks
    EXPECT_EQ(OmenPageLines(1)[1], "丑时：主有烦恼，忧悉子事。  未时：主有词讼，口舌是非。");
    EXPECT_EQ(OmenPageLines(1)[2], "寅时：主有远客，来聚会吉。  申时：主有贵人，会道相见。");
    EXPECT_EQ(OmenPageLines(2)[0], "子时：主有女子，又喜事至。 午时：主有饮食，及喜事至。");
    EXPECT_EQ(OmenPageLines(2)[2], "寅时：主有远客，饮食大吉。 申时：主有贵人，会道相见。");
    for (int page : {1, 2, 3}) EXPECT_EQ(OmenPageLines(page)[1].substr(0, 9), "丑时：") << page;
    EXPECT_EQ(OmenPageLines(5)[5], "巳时：主有财物，之事不利。亥时：主有官非，词讼之事。");
    EXPECT_EQ(OmenPageLines(5)[4], "辰时：主有财喜，大通达吉，戌时：主有词讼，口舌之事。");
    // The ringing ear pairs 子 with 丑 on its first line; the other pages pair 子 with 午.
    EXPECT_EQ(OmenPageLines(6)[0], "子时：左主女思，右主失财。丑时：左主口舌，右主争讼。");
    for (int page = 1; page <= 5; ++page) EXPECT_NE(OmenPageLines(page)[0].find("午时"), std::string::npos) << page;
    EXPECT_EQ(OmenPeriodNote()[0], "说明：");
    EXPECT_EQ(OmenPeriodNote()[3], "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点");
}

// The garbled characters are gone from every page, and an hour label holds no blank.
TEST(OmenCharts, NoGarbledCharacters) {
    for (int page = 0; page < kOmenPages; ++page) {
        for (const auto line : OmenPageLines(page)) {
            for (const char* wrong : {"镅", "已时", "想见", "右主得", "右喜", "；"})
                EXPECT_EQ(line.find(wrong), std::string_view::npos) << page << ": " << line;
            if (page == 0) EXPECT_EQ(line.find(' '), line.find("点 ") + 3) << line; // the one blank ends the label
        }
    }
}

TEST(OmenCharts, PageHeadings) {
    const char* signs[kOmenPages] = {"打喷嚏", "面热", "心惊", "犬吠", "眼跳", "耳热", "耳鸣"};
    for (int page = 0; page < kOmenPages; ++page) EXPECT_EQ(OmenModes()[page].sign, signs[page]) << page;
}

} // namespace
} // namespace orvane
