#include "core/birth/ReportBirth.h"

#include "core/calendar/CharacterElement.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/TenGods.h"
#include "core/store/Query.h"

#include <initializer_list>

namespace orvane {

namespace {

// The birth, or the prompt or error that comes first: the input's, then the first table that cannot be read.
std::variant<Birth, Outcome> ResolveWithTables(const BirthInput& input, std::initializer_list<void (*)()> loads) {
    auto resolved = ResolveBirth(input);
    if (std::holds_alternative<Outcome>(resolved)) return resolved;
    try {
        for (auto load : loads) load();
    } catch (const QueryError& e) {
        return DataErrorOutcome(e);
    }
    return resolved;
}

} // namespace

std::variant<Birth, Outcome> ResolveChartBirth(const BirthInput& input) {
    return ResolveWithTables(input, {LoadTenGodTable, LoadNayinTable, LoadElementTable});
}

std::variant<Birth, Outcome> ResolveHouseBirth(const BirthInput& input) {
    return ResolveWithTables(input, {LoadNayinTable});
}

} // namespace orvane
