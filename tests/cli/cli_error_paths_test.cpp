// Every command's error paths as other programs see them: the exit code and what standard error says.
#include "cli/run_program.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace orvane {
namespace {

enum class Data { All, NoTgcode, NoDream };

struct ErrorCase {
    std::vector<std::string> args;
    Data data;
    int exit;
    std::string err; // a text standard error must hold ("" = standard error stays empty)
};

// A copy of the program beside the data files it may see.
CliRun RunWith(const ErrorCase& c, const TempFolder& folder) {
    const fs::path bin(ORVANE_BIN_DIR);
    const fs::path copy = folder.Path() / "orvane-cli";
    if (!fs::exists(copy)) {
        fs::copy_file(ORVANE_CLI, copy);
        for (const char* file : {"Tgcode.dll", "dream.dll", "MerrowFile.dll", "MerrowBirth.dll"}) {
            if (c.data == Data::NoTgcode && std::string(file) == "Tgcode.dll") continue;
            if (c.data == Data::NoDream && std::string(file) == "dream.dll") continue;
            fs::copy_file(bin / file, folder.Path() / file);
        }
    }
    return RunProgram(copy, c.args);
}

TEST(CliErrorPaths, ExitCodeAndMessagePerCommand) {
    const std::string kNotADate = "不是有效的日期";
    const ErrorCase cases[] = {
        // Dates that do not parse are conversion errors: exit 1 naming the text.
        {{"lunar", "2023-02-30"}, Data::All, 1, "“2023-02-30”" + kNotADate},
        {{"lunar", "abc"}, Data::All, 1, "“abc”" + kNotADate},
        {{"term-of", "2023-13-01"}, Data::All, 1, "“2023-13-01”" + kNotADate},
        {{"term-of", "2023/01/05"}, Data::All, 1, "“2023/01/05”" + kNotADate},
        // Missing arguments and integer arguments that are not decimal numbers are usage errors naming them.
        {{"lunar"}, Data::All, 64, "DATE"},
        {{"term-of"}, Data::All, 64, "DATE"},
        {{"gregorian", "2023", "1"}, Data::All, 64, "D"},
        {{"gregorian", "abc", "1", "1"}, Data::All, 64, "Y"},
        {{"term", "2023"}, Data::All, 64, "K"},
        {{"term", "2023", "24"}, Data::All, 64, "K"},
        {{"term", "abc", "1"}, Data::All, 64, "YEAR"},
        {{"jq"}, Data::All, 64, "YEAR"},
        {{"jq", "abc"}, Data::All, 64, "YEAR"},
        {{"boneweight", "1990", "5", "5"}, Data::All, 64, "HOUR"},
        {{"personality", "1"}, Data::All, 64, "DAY"},
        {{"personality", "x", "1"}, Data::All, 64, "MONTH"},
        {{"lookup", "colour", "甲"}, Data::All, 64, "TABLE"},
        {{"lookup", "element"}, Data::All, 64, "KEY"},
        {{"house", "--mode", "2"}, Data::All, 64, "--mode"},
        {{"house", "--sex", "中"}, Data::All, 64, "--sex"},
        {{"bazi", "--calendar", "阴历"}, Data::All, 64, "--calendar"},
        {{"pillars", "--year"}, Data::All, 64, "--year"},
        // The reports: prompts exit 2 with the prompt, conversion errors exit 1 naming the text.
        {{"house", "--year", ""}, Data::All, 2, "请选择出生年!"},
        {{"bazi", "--month", " "}, Data::All, 2, "请选择出生月!"},
        {{"pillars", "--day", ""}, Data::All, 2, "请选择出生日!"},
        {{"house", "--mode", "1", "--hour", ""}, Data::All, 2, "请选择出生小时!"},
        {{"bazi", "--year", "1990", "--month", "2", "--day", "30"}, Data::All, 1, "“1990-2-30”" + kNotADate},
        {{"house", "--year", "abc"}, Data::All, 1, "“abc-1-1”" + kNotADate},
        {{"pillars", "--hour", "25"}, Data::All, 1, "“25”"},
        {{"pillars", "--minute", "60"}, Data::All, 1, "“60”"},
        {{"bazi", "--year", "1900", "--month", "1", "--day", "30"}, Data::All, 1, "1900年1月31日"},
        {{"house", "--calendar", "农历", "--year", "2023", "--month", "3", "--day", "30"}, Data::All, 1, "农历"},
        // Data files: a single look-up without its file is the empty text; a table the command needs whole, or a
        // report or chart that names things from it, is a failure naming the file.
        {{"jq", "2024"}, Data::NoTgcode, 1, "Tgcode.dll"},
        {{"boneweight", "1990", "5", "5", "12"}, Data::NoDream, 1, "dream.dll"},
        {{"bazi"}, Data::NoDream, 1, "dream.dll"},
        {{"lookup", "nayin", "甲子"}, Data::NoTgcode, 0, ""},
        {{"house"}, Data::NoTgcode, 1, "无法读取数据文件 Tgcode.dll：文件不存在"},
        {{"bazi"}, Data::NoTgcode, 1, "无法读取数据文件 Tgcode.dll：文件不存在"},
        {{"pillars", "--json"}, Data::NoTgcode, 1, "无法读取数据文件 Tgcode.dll：文件不存在"},
        {{"chart"}, Data::NoTgcode, 1, "无法读取数据文件 Tgcode.dll：文件不存在"},
        {{"bazi", "--year", ""}, Data::NoTgcode, 2, "请选择出生年!"},
    };
    for (const auto& c : cases) {
        std::string what;
        for (const auto& a : c.args) what += "'" + a + "' ";
        SCOPED_TRACE(what + (c.data == Data::NoTgcode ? "without Tgcode.dll" : c.data == Data::NoDream ? "without dream.dll" : ""));
        TempFolder folder;
        const CliRun r = RunWith(c, folder);
        EXPECT_EQ(r.exit, c.exit) << r;
        if (c.err.empty()) EXPECT_EQ(r.err, "") << r;
        else EXPECT_NE(r.err.find(c.err), std::string::npos) << r;
        if (c.exit != 0) EXPECT_EQ(r.out, "") << r;
    }
}

// Tgcode.dll damaged and MerrowBirth.dll missing: every command that reads one prints the same sentence naming the
// file and why, exit 1; batch puts that sentence in its error line.
TEST(CliErrorPaths, DamagedDataFolderNamesTheFileAndTheReason) {
    TempFolder folder;
    const fs::path bin(ORVANE_BIN_DIR);
    const fs::path cli = folder.Path() / "orvane-cli";
    fs::copy_file(ORVANE_CLI, cli);
    for (const char* file : {"dream.dll", "MerrowFile.dll"}) fs::copy_file(bin / file, folder.Path() / file);
    std::ofstream(folder.Path() / "Tgcode.dll", std::ios::binary) << std::string(4096, 'x');
    const std::string damaged = "无法读取数据文件 Tgcode.dll：文件已损坏";
    const std::string missing = "无法读取数据文件 MerrowBirth.dll：文件不存在";
    struct Case {
        std::vector<std::string> args;
        std::string input, out, err;
        int exit;
    };
    const Case cases[] = {
        {{"jq", "2024"}, "", "", damaged + "\n", 1},
        {{"hexagram", "--id", "0"}, "", "", damaged + "\n", 1},
        {{"article", "a1"}, "", "", missing + "\n", 1},
        {{"batch", "bazi"}, "{\"place\":\"北京\"}\n", "{\"error\":\"" + damaged + "\",\"exit\":1}\n", "", 1},
        {{"pillars"}, "", "", damaged + "\n", 1},
        {{"batch", "pillars"}, "{}\n", "{\"error\":\"" + damaged + "\",\"exit\":1}\n", "", 1},
        {{"batch", "chart"}, "{}\n", "{\"error\":\"" + damaged + "\",\"exit\":1}\n", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CliRun r = RunProgram(cli, c.args, c.input);
        EXPECT_EQ(r.exit, c.exit) << r;
        EXPECT_EQ(r.out, c.out) << r;
        EXPECT_EQ(r.err, c.err) << r;
    }
}

} // namespace
} // namespace orvane
