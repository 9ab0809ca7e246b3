// The almanac: the rules as orvane-data runs them at build time, the look-up of one day in the day table, and
// the day finder over ten years.
#include "core/almanac/AlmanacDay.h"
#include "core/almanac/AlmanacLookup.h"
#include "core/almanac/DayFinder.h"
#include "core/calendar/CalendarCore.h"
#include "core/store/DataFile.h"
#include "core/base/DateText.h"
#include "core/store/Query.h"
#include "support/TempFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace {

using namespace std::chrono;

// Every month and pillar suits 祭祀 and forbids 安葬: only the rules are measured, not the table's source.
const orvane::DayActivityTable& PlainActivities() {
    static const orvane::DayActivityTable table = [] {
        std::ostringstream text;
        text << "month\tday\tyi\tji\n";
        for (int m = 0; m < 12; ++m)
            for (int i = 0; i < orvane::SixtyCycle::kCount; ++i)
                text << orvane::EarthlyBranch(m).Name() << '\t' << orvane::SixtyCycle(i).Name() << "\t祭祀\t安葬\n";
        std::istringstream in(text.str());
        return orvane::DayActivityTable::Parse(in);
    }();
    return table;
}

// A whole row per day: the work per day of the former build, which stored every text on every row.
void BM_AlmanacDays(benchmark::State& state) {
    orvane::NayinTable nayin;
    nayin.fill("海中金"); // the look-up is the data's; only the rules are measured
    const sys_days first{year{2024} / 1 / 1};
    for (auto _ : state) {
        for (auto day = first; day < first + days{366}; day += days{1})
            benchmark::DoNotOptimize(orvane::ComputeAlmanacDay(day, nayin, PlainActivities()));
    }
    state.SetItemsProcessed(state.iterations() * 366);
    state.SetLabel("items = days");
}
BENCHMARK(BM_AlmanacDays)->Unit(benchmark::kMillisecond);

// The keys per day that the build stores now: cycles, lunar date, eves (the texts are computed once per entry).
void BM_AlmanacDayKeys(benchmark::State& state) {
    const sys_days first{year{2024} / 1 / 1};
    for (auto _ : state) {
        for (auto day = first; day < first + days{366}; day += days{1}) {
            benchmark::DoNotOptimize(orvane::AlmanacCyclesOf(day));
            benchmark::DoNotOptimize(orvane::GregorianToLunar(orvane::DateTime::FromSysDays(day)));
            benchmark::DoNotOptimize(orvane::SeasonEvesOf(day));
        }
    }
    state.SetItemsProcessed(state.iterations() * 366);
    state.SetLabel("items = days");
}
BENCHMARK(BM_AlmanacDayKeys)->Unit(benchmark::kMillisecond);

// One day's row through the view huangdao, as the window reads it.
void BM_AlmanacLookupView(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const sys_days day = sys_days{year{1990} / 1 / 1} + days{(i++ * 7919) % 36500};
        benchmark::DoNotOptimize(orvane::ReadAlmanacRow(orvane::FormatDate(orvane::DateTime::FromSysDays(day))));
    }
}
BENCHMARK(BM_AlmanacLookupView)->Unit(benchmark::kMicrosecond);

// The same row through the program's own look-up from a table that repeats every text on every row, as the day
// table was stored before: a copy of the view as one table in a MerrowFile.dll of its own, with a unique index
// on gn.
void BM_AlmanacLookupFlatTable(benchmark::State& state) {
    namespace fs = std::filesystem;
    const orvane::test::TempFolder folder;
    const fs::path flat = folder.Path() / "MerrowFile.dll";
    const std::string normalized = orvane::DataFilePath(orvane::DataFile::MerrowFile);
    {
        SQLite::Database db(flat.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("attach database '" + normalized + "' as src");
        db.exec("create table huangdao as select * from src.huangdao");
        db.exec("create unique index huangdao_gn on huangdao (gn)");
        db.exec("detach database src");
        db.exec("vacuum");
    }
    state.counters["flat_MB"] = static_cast<double>(fs::file_size(flat)) / 1e6;
    state.counters["normalized_MB"] = static_cast<double>(fs::file_size(normalized)) / 1e6;
    orvane::CloseDataConnections();
    orvane::SetDataFolder(folder.Path());
    int i = 0;
    for (auto _ : state) {
        const sys_days day = sys_days{year{1990} / 1 / 1} + days{(i++ * 7919) % 36500};
        benchmark::DoNotOptimize(orvane::ReadAlmanacRow(orvane::FormatDate(orvane::DateTime::FromSysDays(day))));
    }
    orvane::CloseDataConnections();
    orvane::SetDataFolder({});
}
BENCHMARK(BM_AlmanacLookupFlatTable)->Unit(benchmark::kMicrosecond);

// find-days over ten years (target: at most 50 ms).
void BM_FindDaysTenYears(benchmark::State& state) {
    const sys_days from{year{2025} / 1 / 1};
    const sys_days to{year{2035} / 1 / 1};
    for (auto _ : state) benchmark::DoNotOptimize(orvane::FindDays("嫁娶", from, to, orvane::EarthlyBranch(2)));
}
BENCHMARK(BM_FindDaysTenYears)->Unit(benchmark::kMillisecond);

} // namespace
