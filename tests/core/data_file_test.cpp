// The data files by name: where they lie, and the read-only connection text that opens them.
#include "core/calendar/CharacterElement.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/TenGods.h"
#include "core/store/DataFile.h"
#include "core/test_support.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace orvane {
namespace {

using test::TempDataFolder;

// A Tgcode.dll with a row or two in each look-up table.
void CreateSmallTgcode(const TempDataFolder& folder) {
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE hzwh (hz TEXT, wh TEXT)", "INSERT INTO hzwh VALUES ('壬癸亥子', '水')",
                                       "CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT)",
                                       "INSERT INTO Shishen VALUES ('甲丙', '食神')",
                                       "CREATE TABLE jiazi (jiazi TEXT, layin TEXT)",
                                       "INSERT INTO jiazi VALUES ('甲子', '海中金'), ('丙寅', '炉中火')"});
}

TEST(DataFile, NamesEachFileInTheDataFolder) {
    TempDataFolder folder;
    const std::pair<DataFile, const char*> files[] = {{DataFile::Dream, "dream.dll"},
                                                      {DataFile::MerrowFile, "MerrowFile.dll"},
                                                      {DataFile::MerrowBirth, "MerrowBirth.dll"},
                                                      {DataFile::Tgcode, "Tgcode.dll"}};
    for (const auto& [file, name] : files) {
        EXPECT_EQ(FileNameOf(file), name);
        EXPECT_NE(ConnectionStringFor(file).find((folder.Path() / name).string()), std::string::npos)
            << ConnectionStringFor(file);
    }
}

TEST(DataFile, DefaultsToTheExecutablesFolder) {
    SetDataFolder({});
    const auto exeFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(DataFolder(), exeFolder);
    EXPECT_NE(ConnectionStringFor(DataFile::Tgcode).find((exeFolder / "Tgcode.dll").string()), std::string::npos)
        << ConnectionStringFor(DataFile::Tgcode);
}

TEST(DataFile, OpensTheFileReadOnly) {
    TempDataFolder folder;
    CreateSmallTgcode(folder);
    {
        SQLite::Database db(ConnectionStringFor(DataFile::Tgcode), SQLite::OPEN_READWRITE | SQLite::OPEN_URI);
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM jiazi").getInt(), 2);
        EXPECT_THROW(db.exec("INSERT INTO jiazi VALUES ('乙丑', '海中金')"), SQLite::Exception);
    }
    EXPECT_EQ(NayinOf("乙丑"), "");
}

TEST(DataFile, FolderNamesWithUriCharactersStillOpen) {
    TempDataFolder folder("数据 #1 %20?mode=rwc&x");
    CreateSmallTgcode(folder);
    EXPECT_EQ(ElementOfCharacter("子"), "水");
    EXPECT_EQ(TenGodOf("甲丙"), "食神");
    EXPECT_EQ(NayinOf("甲子"), "海中金");
}

} // namespace
} // namespace orvane
