#pragma once
// What the core tests share: scoped replacements of the core's process-wide state (the clock and
// the data folder), builders of birth inputs, the schemas of the data files, and report-line helpers.
#include "core/base/Clock.h"
#include "core/birth/BirthInput.h"
#include "core/store/DataFile.h"
#include "core/store/Query.h"
#include "support/TempFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// Fixes Now() for the scope.
class ScopedClock {
public:
    explicit ScopedClock(DateTime now) : previous_(SetClock([now] { return now; })) {}
    ~ScopedClock() { SetClock(std::move(previous_)); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    ClockSource previous_;
};

// A fresh, empty temporary folder that the core reads its data files from for the scope; `leaf` names it.
class TempDataFolder : public TempFolder {
public:
    explicit TempDataFolder(std::string_view leaf = "data") : TempFolder(leaf) {
        CloseDataConnections();
        SetDataFolder(Path());
    }
    ~TempDataFolder() {
        CloseDataConnections();
        SetDataFolder({});
    }

    std::filesystem::path PathOf(DataFile file) const { return Path() / FileNameOf(file); }

    // Writes an SQLite file made by running the statements in order.
    void CreateDb(DataFile file, std::initializer_list<std::string_view> sql) const {
        SQLite::Database db(PathOf(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (auto statement : sql) db.exec(std::string(statement));
    }
};

// The text of data/<folder>/schema.sql in the source tree: "Tgcode", "dream", ...
inline std::string SchemaOf(std::string_view folder) {
    std::ifstream file(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / std::string(folder) / "schema.sql");
    if (!file) throw std::runtime_error("no schema for " + std::string(folder));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The main window's inputs for a Gregorian birth; the rest keep the window's initial values.
inline BirthInput Gregorian(std::string year, std::string month, std::string day, std::string hour = "子 0",
                            std::string minute = "0", std::string sex = "男") {
    BirthInput in;
    in.year = std::move(year);
    in.month = std::move(month);
    in.day = std::move(day);
    in.hour = std::move(hour);
    in.minute = std::move(minute);
    in.sex = std::move(sex);
    return in;
}

// The same for a lunar birth.
inline BirthInput Lunar(std::string year, std::string month, std::string day, std::string hour = "子 0") {
    BirthInput in = Gregorian(std::move(year), std::move(month), std::move(day), std::move(hour));
    in.calendar = "农历";
    return in;
}

inline BirthInput WithSex(BirthInput in, std::string sex) {
    in.sex = std::move(sex);
    return in;
}

// A byte string from its byte values.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Line i of a report, or "<missing>".
inline std::string Line(const std::vector<std::string>& lines, size_t i) {
    return i < lines.size() ? lines[i] : "<missing>";
}

} // namespace orvane::test
