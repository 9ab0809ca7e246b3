// The data files as each unit of work sees them: a file replaced or removed between two commands is read afresh by
// the second; within one unit it is checked once; every thread has its own connections and remembered answers.
#include "core/test_support.h"

#include "core/bazi/FourPillars.h"
#include "core/birth/BirthInput.h"
#include "core/calendar/Nayin.h"
#include "core/house/HouseReport.h"
#include "core/store/Query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

using namespace orvane;
using orvane::test::TempDataFolder;

namespace {

// Puts a new Tgcode.dll in place the way the data tool does: written beside it, then renamed over it.
void ReplaceTgcode(const TempDataFolder& folder, std::string_view nayinOfJiaZi, std::string_view nayinOfJiSi) {
    const auto path = folder.PathOf(DataFile::Tgcode);
    const auto fresh = folder.Path() / "Tgcode.dll.new";
    {
        SQLite::Database db(fresh.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE jiazi (jiazi TEXT, layin TEXT)");
        SQLite::Statement insert(db, "INSERT INTO jiazi VALUES ('甲子', ?), ('己巳', ?)");
        insert.bind(1, std::string(nayinOfJiaZi));
        insert.bind(2, std::string(nayinOfJiSi));
        insert.exec();
    }
    std::filesystem::rename(fresh, path);
}

// The year's na-yin line of the house report for the default birth, 1990-01-01, a 己巳 year; the error otherwise.
std::string YearNayinLine() {
    const auto out = WriteHouseReport(BirthInput{}, HouseMode::XuanKong);
    if (!out.IsReport()) return out.message;
    for (const auto& line : out.lines)
        if (line.starts_with("年纳音：")) return line;
    return "no line";
}

TEST(DataSnapshot, FileReplacedOrRemovedBetweenTwoCommandsIsNoticed) {
    TempDataFolder folder;
    ReplaceTgcode(folder, "海中金", "大林木");
    EXPECT_EQ(YearNayinLine(), "年纳音：大林木");
    ReplaceTgcode(folder, "海中金", "新的纳音");
    EXPECT_EQ(YearNayinLine(), "年纳音：新的纳音");
    std::filesystem::remove(folder.PathOf(DataFile::Tgcode));
    EXPECT_EQ(YearNayinLine(), "无法读取数据文件 Tgcode.dll：文件不存在");
    ReplaceTgcode(folder, "海中金", "又一个");
    EXPECT_EQ(YearNayinLine(), "年纳音：又一个");
}

TEST(DataSnapshot, OneUnitOfWorkReadsTheFileAsItLayAtItsFirstLookUp) {
    TempDataFolder folder;
    ReplaceTgcode(folder, "甲", "己");
    {
        const DataSnapshot unit;
        EXPECT_EQ(NayinOf("甲子"), "甲");
        ReplaceTgcode(folder, "乙", "己");
        EXPECT_EQ(NayinOf("甲子"), "甲");
        EXPECT_EQ(NayinOf("己巳"), "己"); // a question not asked before: from the same file
        {
            const DataSnapshot nested; // inside the unit: no new check
            EXPECT_EQ(NayinOf("甲子"), "甲");
        }
        EXPECT_EQ(NayinOf("甲子"), "甲");
    }
    EXPECT_EQ(NayinOf("甲子"), "乙"); // outside any unit: every look-up checks
    ReplaceTgcode(folder, "丙", "己");
    {
        const DataSnapshot next; // a new unit checks afresh
        EXPECT_EQ(NayinOf("甲子"), "丙");
    }
}

// Charts on four threads at once, against the real data files: each the chart of one thread alone.
TEST(DataSnapshot, ThreadsComputeTheChartsOfOneThread) {
    SetDataFolder({});
    CloseDataConnections();
    struct Birth {
        int year, month, day, hour, minute;
        const char* sex;
    };
    std::vector<Birth> births;
    for (int i = 0; i < 300; ++i)
        births.push_back({1901 + (i * 37) % 199, 1 + (i * 7) % 12, 1 + (i * 11) % 28, (i * 5) % 24, (i * 13) % 60,
                          i % 2 ? "女" : "男"});
    const auto chart = [](const Birth& b) {
        const auto c = ComputeFourPillars(b.year, b.month, b.day, b.hour, b.minute, b.sex);
        return c.year.Name() + c.month.Name() + c.day.Name() + c.hour.Name() + c.luckNayinText + c.luckTenGodText +
               std::to_string(c.startAge) + c.hiddenStems[0];
    };
    std::vector<std::string> expected;
    for (const auto& b : births) expected.push_back(chart(b));

    std::vector<std::vector<std::string>> results(4);
    {
        std::vector<std::jthread> threads;
        for (auto& result : results)
            threads.emplace_back([&births, &chart, &result] {
                const DataSnapshot run;
                for (const auto& b : births) result.push_back(chart(b));
            });
    }
    for (const auto& result : results) EXPECT_EQ(result, expected);
}

} // namespace
