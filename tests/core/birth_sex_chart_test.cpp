// The birth-sex chart: its entries by age and month, and its lines under the header.
#include "core/tools/BirthSexChart.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

// Display columns in a font where a Chinese character is two columns wide.
size_t Columns(std::string_view text) {
    size_t columns = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        columns += c < 0x80 ? 1 : 2;
        i += length;
    }
    return columns;
}

TEST(BirthSexChart, Entries) {
    EXPECT_EQ(BirthSexEntry(18, 1), "女");
    for (int month = 2; month <= 12; ++month) EXPECT_EQ(BirthSexEntry(21, month), "女") << month;
    EXPECT_EQ(BirthSexEntry(21, 1), "男");
    EXPECT_EQ(BirthSexEntry(45, 12), "男");
    EXPECT_EQ(BirthSexEntry(37, 7), "女");
    for (auto [age, month] : {std::pair{17, 1}, {46, 1}, {18, 0}, {18, 13}, {0, 0}})
        EXPECT_FALSE(BirthSexEntry(age, month)) << age << "/" << month;
}

// Each entry stands under the "月" of its month, where a Chinese character is two columns wide.
TEST(BirthSexChart, LinesStandUnderTheHeader) {
    const auto lines = BirthSexChartLines();
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "年龄   1月    2月   3月   4月   5月   6月   7月   8月   9月  10月   11月   12月");
    std::vector<size_t> monthColumns;
    for (size_t at = lines[0].find("月"); at != std::string::npos; at = lines[0].find("月", at + 1))
        monthColumns.push_back(Columns(lines[0].substr(0, at)));
    ASSERT_EQ(monthColumns.size(), 12u);
    for (int age = 18; age <= 45; ++age) {
        const auto& line = lines[static_cast<size_t>(age - 17)];
        EXPECT_EQ(line.substr(0, 2), std::to_string(age));
        int month = 0;
        for (size_t i = 2; i < line.size();) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            ASSERT_LT(month, 12) << line;
            EXPECT_EQ(Columns(line.substr(0, i)), monthColumns[static_cast<size_t>(month)]) << line;
            EXPECT_EQ(line.substr(i, 3), *BirthSexEntry(age, ++month)) << line;
            i += 3;
        }
        EXPECT_EQ(month, 12) << line;
    }
}

} // namespace
} // namespace orvane
