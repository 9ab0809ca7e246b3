// orvane-cli's argument handling in-process; the output is discarded. The first byte, modulo one more than the
// number of commands, names the command by its place in the command table (so most runs reach a command's own
// arguments); the one value past the table leaves argv wholly to the input. The rest is split at 0 bytes into the
// arguments.
// Standard input is empty, so `batch` reads nothing.
#include "FuzzInput.h"

#include "cli/CommandLine.h"
#include "cli/CommandTable.h"

#include <iostream>
#include <set>
#include <sstream>
#include <streambuf>

namespace {

class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::fuzz::FuzzInput in(data, size);
    const auto& table = orvane::cli::CommandTable();
    std::vector<std::string> args{"orvane-cli"};
    if (const auto command = in.Take<std::uint8_t>() % (table.size() + 1); command < table.size())
        args.push_back(table[command].name);
    while (!in.Empty() && args.size() < 64) args.push_back(in.Piece());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    static NullBuffer sink;
    std::istringstream noInput;
    auto* out = std::cout.rdbuf(&sink);
    auto* err = std::cerr.rdbuf(&sink);
    auto* inBuf = std::cin.rdbuf(noInput.rdbuf());
    const int code = orvane::cli::RunCommandLine(static_cast<int>(args.size()), argv.data());
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    std::cin.rdbuf(inBuf);
    std::cout.clear();
    std::cerr.clear();
    std::cin.clear();

    static const std::set<int> documented{0, 1, 2, 3, 64};
    ORVANE_FUZZ_CHECK(documented.count(code) == 1, std::to_string(code));
    return 0;
}
