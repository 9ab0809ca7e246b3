// batch: one command over many inputs, JSON lines in and one JSON line out for each, in input order.
#include "Arguments.h"
#include "BatchStream.h"
#include "ChartArguments.h"
#include "CommandTable.h"
#include "InputFields.h"
#include "ResultJson.h"

#include "core/store/Query.h"

#include <algorithm>
#include <memory>

namespace orvane::cli {

namespace {

// The JSON line of one input line, or its error line; true when the line succeeded.
bool Answer(const Command& command, const ChartOptions& options, const BatchLine& line, std::string& out) {
    try {
        if (line.tooLong) LineUsage("行长超过 " + std::to_string(kMaxBatchLine) + " 字节。");
        const auto fields = ReadInputFields(line.text);
        if (!fields) LineUsage("不是一个 JSON 对象。");
        out += command.json(*fields, options);
        return true;
    } catch (const LineFailure& f) {
        out += ErrorJson(f.message, f.exit);
    } catch (const QueryError& e) { // a data file failed: the sentence the command alone would print
        out += ErrorJson(e.what(), kFailure);
    } catch (const std::exception& e) {
        out += ErrorJson(command.name + " 失败：" + e.what(), kFailure);
    }
    return false;
}

constexpr const char* kFooter =
    "Input: one JSON object per line. pillars, bazi, chart, house: the birth options without dashes (sex calendar\n"
    "year month day hour minute), string values as typed (a whole number stands for its digits), a missing key takes\n"
    "the default; house also mode (0 or 1, default 0); chart also flowYear, terms, zi, startAge and zone.\n"
    "The chart options given on the command line apply to every line.\n"
    "lunar: {\"date\":\"yyyy-MM-dd\"}. personality: {\"month\":M,\"day\":D}.\n"
    "Output: one JSON line per input line, in input order: the command's --json object (pillars, chart, lunar), or\n"
    "{\"lines\":[...]} (bazi, house, personality), or {\"error\":\"message\",\"exit\":N} with the exit code the single\n"
    "command would give (64 for a line that is not a JSON object, an unknown key or a bad value). The run goes on\n"
    "after a bad line and exits 0 when every line succeeded, else 1. Input is streamed: memory does not grow with\n"
    "it; a line may hold at most 65536 bytes. The data files are read as they lie when the run starts.";

} // namespace

std::vector<Command> BatchCommands() {
    return {
        {"batch", "one command over many inputs: JSON lines on stdin, one JSON line out for each, in input order",
         [](CLI::App& app) -> Action {
             auto command = std::make_shared<std::string>();
             auto threads = std::make_shared<int>(1);
             // Every command with a JSON entry, in the order of the command table.
             std::vector<std::string> names;
             for (const auto& c : CommandTable())
                 if (c.json) names.push_back(c.name);
             std::string listed;
             for (size_t i = 0; i < names.size(); ++i)
                 listed += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
             app.add_option("COMMAND", *command, listed)->required()->check(CLI::IsMember(names));
             AddIntArgument(app, "--threads", *threads,
                            "worker threads, 1.." + std::to_string(kMaxBatchThreads) +
                                "; the output order stays the input order",
                            1, kMaxBatchThreads);
             auto chart = AddChartOptions(app);
             app.footer(kFooter);
             return [command, threads, chart] {
                 const auto& table = CommandTable();
                 const auto& chosen = *std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == *command; });
                 const ChartOptions options = ChartOptionsOf(*chart);
                 return StreamBatch([&](const BatchLine& line, std::string& out) { return Answer(chosen, options, line, out); },
                                    *threads);
             };
         }},
    };
}

} // namespace orvane::cli
