// Something other than a readable SQLite file in place of a data file: every look-up fails as for a missing file.
#include "core/test_support.h"

#include "cli/run_program.h"

#include "core/bazi/BoneWeight.h"
#include "core/bazi/FourPillarsReport.h"
#include "core/birth/BirthInput.h"
#include "core/calendar/CharacterElement.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/TenGods.h"
#include "core/house/HouseReport.h"
#include "core/store/Query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

const fs::path kBuiltFolder = fs::read_symlink("/proc/self/exe").parent_path();

struct Damage {
    const char* name;
    void (*make)(const fs::path& path);
};

// A folder and a FIFO make sense for every user; a file without read permission only for an unprivileged one.
const Damage kDamages[] = {
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
};

// The real data files in a temporary folder, with `damaged` replaced.
void PlaceDataFiles(const test::TempDataFolder& folder, DataFile damaged, const Damage& damage) {
    for (DataFile f : kAllDataFiles)
        if (f != damaged) fs::copy_file(kBuiltFolder / FileNameOf(f), folder.PathOf(f));
    damage.make(folder.PathOf(damaged));
}

BirthInput DefaultBirth() { return BirthInput{}; }

void ExpectFailsAsMissing(DataFile damaged) {
    EXPECT_THROW(QueryRows(damaged, "select 1", {}, 1), QueryError);
    EXPECT_THROW(QueryFirstRow(damaged, "select 1", {}), QueryError);
    if (damaged == DataFile::Tgcode) {
        EXPECT_EQ(ElementOfCharacter("甲"), "");
        EXPECT_EQ(TenGodOf("甲丙"), "");
        EXPECT_EQ(NayinOf("甲子"), "");
        // The reports name things from it: each fails naming the file, rather than show those pieces blank.
        for (const Outcome& report : {WriteFourPillarsReport(DefaultBirth()),
                                      WriteHouseReport(DefaultBirth(), HouseMode::FengShui),
                                      WriteHouseReport(DefaultBirth(), HouseMode::XuanKong)}) {
            EXPECT_EQ(report.kind, Outcome::Kind::Error);
            EXPECT_TRUE(report.message.starts_with("无法读取数据文件 Tgcode.dll：")) << report.message;
            EXPECT_TRUE(report.lines.empty());
        }
    }
    if (damaged == DataFile::Dream) {
        EXPECT_EQ(BoneWeightLine("1990", "5", "5", "12", BoneWeightKind::Weight), std::nullopt);
        // The 八字 report fails as without dream.dll: an error naming the file, no lines.
        const Outcome bazi = WriteFourPillarsReport(DefaultBirth());
        EXPECT_EQ(bazi.kind, Outcome::Kind::Error);
        EXPECT_NE(bazi.message.find("dream.dll"), std::string::npos);
        EXPECT_TRUE(bazi.lines.empty());
    }
}

TEST(DamagedDataFile, FailsAsAMissingFileAndNeverHangs) {
    for (const auto& damage : kDamages)
        for (DataFile damaged : {DataFile::Tgcode, DataFile::Dream}) {
            SCOPED_TRACE(std::string(damage.name) + " in place of " + std::string(FileNameOf(damaged)));
            test::TempDataFolder folder;
            PlaceDataFiles(folder, damaged, damage);
            ExpectFailsAsMissing(damaged);
            // Once a real file is back, it is read.
            fs::remove(folder.PathOf(damaged));
            fs::copy_file(kBuiltFolder / FileNameOf(damaged), folder.PathOf(damaged));
            EXPECT_NO_THROW(QueryRows(damaged, "select 1", {}, 1));
        }
}

// A Tgcode.dll that lacks one table: the 八字 report needs all three it names things from, the house report only
// the na-yin; each names the missing table.
TEST(DamagedDataFile, EachReportNeedsTheTablesItNamesThingsFrom) {
    for (const char* table : {"Shishen", "jiazi", "hzwh"}) {
        SCOPED_TRACE(table);
        test::TempDataFolder folder;
        for (DataFile f : kAllDataFiles) fs::copy_file(kBuiltFolder / FileNameOf(f), folder.PathOf(f));
        fs::permissions(folder.PathOf(DataFile::Tgcode), fs::perms::owner_write, fs::perm_options::add);
        SQLite::Database(folder.PathOf(DataFile::Tgcode).string(), SQLite::OPEN_READWRITE)
            .exec(std::string("drop table ") + table);
        CloseDataConnections();
        const std::string missing = std::string("无法读取数据文件 Tgcode.dll：缺少表 ") + table;
        EXPECT_EQ(WriteFourPillarsReport(DefaultBirth()).message, missing);
        const Outcome house = WriteHouseReport(DefaultBirth(), HouseMode::FengShui);
        if (table == std::string("jiazi")) EXPECT_EQ(house.message, missing);
        else EXPECT_TRUE(house.IsReport()) << house.message;
    }
}

// Root reads any file whatever its mode, so as root this test runs itself again as an unprivileged user.
TEST(DamagedDataFile, FileWithoutReadPermission) {
    if (::geteuid() == 0) {
        const fs::path setpriv = "/usr/bin/setpriv";
        const std::vector<std::string> asNobody{"--reuid=65534", "--regid=65534", "--clear-groups"};
        const auto run = [&](std::vector<std::string> args) {
            args.insert(args.begin(), asNobody.begin(), asNobody.end());
            return RunProgram(setpriv, args);
        };
        if (!fs::exists(setpriv)) GTEST_SKIP() << "running as root without setpriv to drop privileges";
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        if (run({"/usr/bin/test", "-x", self}).exit != 0)
            GTEST_SKIP() << "running as root and the test program is out of an unprivileged user's reach";
        const CliRun again = run({self, "--gtest_filter=DamagedDataFile.FileWithoutReadPermission"});
        EXPECT_EQ(again.exit, 0) << again;
        EXPECT_NE(again.out.find("[  PASSED  ] 1 test"), std::string::npos) << again;
        return;
    }
    for (DataFile damaged : {DataFile::Tgcode, DataFile::Dream}) {
        SCOPED_TRACE(FileNameOf(damaged));
        test::TempDataFolder folder;
        const Damage unreadable{"unreadable", [](const fs::path& p) {
                                    fs::copy_file(kBuiltFolder / p.filename(), p);
                                    fs::permissions(p, fs::perms::none);
                                }};
        PlaceDataFiles(folder, damaged, unreadable);
        ExpectFailsAsMissing(damaged);
    }
}

// Whatever lies in a data file's place, its failure is one sentence naming the file and the reason.
TEST(DamagedDataFile, TheErrorNamesTheFileAndTheReason) {
    struct Case {
        const char* name;
        DataFile file;
        void (*make)(const test::TempDataFolder& folder, DataFile file);
        const char* message;
    };
    const Case cases[] = {
        {"missing", DataFile::Tgcode, [](const test::TempDataFolder&, DataFile) {},
         "无法读取数据文件 Tgcode.dll：文件不存在"},
        {"a folder", DataFile::Dream,
         [](const test::TempDataFolder& f, DataFile d) { fs::create_directory(f.PathOf(d)); },
         "无法读取数据文件 dream.dll：不是普通文件"},
        {"text, not SQLite", DataFile::MerrowFile,
         [](const test::TempDataFolder& f, DataFile d) { std::ofstream(f.PathOf(d)) << std::string(4096, 'x'); },
         "无法读取数据文件 MerrowFile.dll：文件已损坏"},
        {"an SQLite header over garbage", DataFile::MerrowBirth,
         [](const test::TempDataFolder& f, DataFile d) {
             std::ofstream(f.PathOf(d), std::ios::binary) << "SQLite format 3" << '\0' << std::string(8192, '\x7f');
         },
         "无法读取数据文件 MerrowBirth.dll：文件已损坏"},
        {"without the table", DataFile::Tgcode,
         [](const test::TempDataFolder& f, DataFile d) { f.CreateDb(d, {"create table jiazi (jiazi, layin)"}); },
         "无法读取数据文件 Tgcode.dll：缺少表 JQ"},
        {"without a column", DataFile::Tgcode,
         [](const test::TempDataFolder& f, DataFile d) { f.CreateDb(d, {"create table JQ (YearA, JQ)"}); },
         "无法读取数据文件 Tgcode.dll：缺少列 SJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDataFolder folder;
        c.make(folder, c.file);
        try {
            QueryRows(c.file, "select JQ, SJ from JQ", {}, 1);
            ADD_FAILURE() << "no error";
        } catch (const QueryError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << e.Detail();
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(DataErrorOutcome(e).kind, Outcome::Kind::Error);
            EXPECT_EQ(DataErrorOutcome(e).message, c.message);
        }
    }
}

// No statement can change a data file, not even one written by mistake.
TEST(DamagedDataFile, QueriesCannotWrite) {
    test::TempDataFolder folder;
    folder.CreateDb(DataFile::Tgcode,
                    {"CREATE TABLE jiazi (jiazi TEXT, layin TEXT)", "INSERT INTO jiazi VALUES ('甲子', '海中金')"});
    const auto before = fs::last_write_time(folder.PathOf(DataFile::Tgcode));
    for (const char* sql : {"insert into jiazi values ('乙丑', '海中金')", "delete from jiazi",
                            "create table t (a)", "pragma query_only = off"}) {
        SCOPED_TRACE(sql);
        try {
            QueryRows(DataFile::Tgcode, sql, {}, 1);
        } catch (const QueryError&) {
        }
        EXPECT_THROW(QueryRows(DataFile::Tgcode, "insert into jiazi values ('乙丑', '海中金')", {}, 1), QueryError);
    }
    EXPECT_EQ(NayinOf("甲子"), "海中金");
    EXPECT_EQ(NayinOf("乙丑"), "");
    EXPECT_EQ(fs::last_write_time(folder.PathOf(DataFile::Tgcode)), before);
}

} // namespace
