// The source table of suited and avoided activities by month and day: a broken source is refused.
#include "core/almanac/DayActivityTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace orvane {
namespace {

TEST(DayActivityTable, RefusesABrokenSource) {
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"month\tday\tyi\n", "line 1"},
        {"month\tday\tyi\tji\n寅\t甲子\t祭祀\n", "line 2"},
        {"month\tday\tyi\tji\n寅\t甲丑\t祭祀\t无\n", "line 2"},
        {"month\tday\tyi\tji\n寅\t甲子\t祭祀\t无\n寅\t甲子\t祭祀\t无\n", "line 3"},
        {"month\tday\tyi\tji\n寅\t甲子\t祭祀\t无\n", "no entry"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        try {
            DayActivityTable::Parse(in);
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace orvane
