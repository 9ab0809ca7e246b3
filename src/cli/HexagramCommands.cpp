// hexagram: one row of the 64 hexagrams, by key or by code.
#include "Arguments.h"
#include "CommandTable.h"
#include "JsonOutput.h"

#include "core/tools/Hexagram.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace orvane::cli {

std::vector<Command> HexagramCommands() {
    return {
        {"hexagram", "one of the 64 hexagrams by key (0..63) or by six-line code: code, title, explanation",
         [](CLI::App& app) -> Action {
             auto id = std::make_shared<int>();
             auto code = std::make_shared<std::string>();
             auto json = std::make_shared<bool>(false);
             // Exactly one of --id and --code. Not an option group: the argument library takes an empty argument
             // ("") for the group's empty name and, after an unknown option, parses it without end.
             auto* byId = AddIntArgument(app, "--id", *id, "key of the hexagram, decimal (or --code)");
             auto* byCode = app.add_option("--code", *code, "six characters 0/1, line 1 first (0 yin, 1 yang)");
             byId->excludes(byCode);
             app.parse_complete_callback([byId, byCode] {
                 if (byId->count() + byCode->count() == 0)
                     throw CLI::RequiredError("Exactly 1 option from [--id,--code]"); // the library adds " is required"
             });
             app.add_flag("--json", *json, "print one JSON object");
             return [id, code, json, byId] {
                 const auto h = byId->count() > 0 ? HexagramById(*id) : HexagramByCode(*code);
                 if (!h) return Emit(h.Failure()); // an error, or exit 3 without a word
                 if (*json)
                     PrintJson({{"id", h->id}, {"code", h->code}, {"title", h->title}, {"text", h->text}});
                 else
                     PrintLines({h->code, h->title, h->text});
                 return static_cast<int>(kOk);
             };
         }},
    };
}

} // namespace orvane::cli
