#pragma once
// Read-only queries on the data files: bound parameters only, results as text or numbers.
#include "core/base/Outcome.h"
#include "core/store/DataFile.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace orvane {

// Why a data file could not be read.
enum class DataFault {
    Missing,       // nothing lies at the path
    NotAFile,      // a folder, FIFO or device lies there
    CannotOpen,    // the file is there but cannot be opened or read
    Damaged,       // not an SQLite file, or a damaged one
    MissingTable,  // the file lacks a table the program reads
    MissingColumn, // a table lacks a column the program reads
    BadQuery,      // a statement the file cannot run, or one that would write
};

// Every failure of the query layer is this error, nothing else: the data file, why it failed and, when known, the
// missing table or column. what() is the one sentence the user sees; SQLite's own words stay in Detail().
class QueryError : public std::runtime_error {
public:
    QueryError(DataFile file, DataFault fault, std::string name = {}, std::string detail = {});

    DataFile File() const { return file_; }
    DataFault Fault() const { return fault_; }
    const std::string& Name() const { return name_; }     // the missing table or column, "" when not known
    const std::string& Detail() const { return detail_; } // SQLite's message, for logs only

private:
    DataFile file_;
    DataFault fault_;
    std::string name_;
    std::string detail_;
};

// "无法读取数据文件 Tgcode.dll：缺少表 JQ": how the program says that a data file failed, worded here only.
std::string DataErrorMessage(DataFile file, DataFault fault, std::string_view name = {});

// The error outcome of a failed look-up: its message is the error's sentence.
Outcome DataErrorOutcome(const QueryError& error);

// What `read` returns, or the error outcome when a data file fails on the way.
template <class Read>
auto ReadOrOutcome(Read&& read) -> Result<std::invoke_result_t<Read>> {
    try {
        return read();
    } catch (const QueryError& e) {
        return DataErrorOutcome(e);
    }
}

using QueryParam = std::variant<std::string_view, long long>;

struct Cell {
    std::string text; // the value as text ("" for NULL)
    double number = 0;
    bool isNull = true;
};

using Row = std::vector<Cell>;

// Up to `limit` rows in the file's own order. Throws QueryError on any failure.
std::vector<Row> QueryRows(DataFile file, std::string_view sql, std::initializer_list<QueryParam> params,
                           size_t limit);
// The first row, or nothing. Throws QueryError on any failure.
std::optional<Row> QueryFirstRow(DataFile file, std::string_view sql, std::initializer_list<QueryParam> params);
// The trimmed text of the first column of the first row; "" when there is no row or the query fails.
std::string QueryFirstText(DataFile file, std::string_view sql, std::initializer_list<QueryParam> params);

// Closes every open connection of the calling thread (kept open between look-ups, one per file and thread) and
// forgets what was remembered from the files.
void CloseDataConnections();

// One unit of work (a command, a report, a batch run) reads each data file as it lay at the unit's first look-up of
// it: while a snapshot lives on a thread, that thread checks a file's identity once, not at every look-up. Snapshots
// nest; only the outermost counts. Outside any snapshot every look-up checks the file, and every snapshot checks
// afresh, so a data file replaced or removed between two units of work is always noticed by the second.
class DataSnapshot {
public:
    DataSnapshot();
    ~DataSnapshot();
    DataSnapshot(const DataSnapshot&) = delete;
    DataSnapshot& operator=(const DataSnapshot&) = delete;
};

namespace detail {
template <class Memo>
inline constexpr char kMemoKey = 0;
void* FileMemo(DataFile file, const void* key, std::shared_ptr<void> (*make)());
} // namespace detail

// What a thread has worked out from one data file (answers of its look-ups), kept with the thread's connection to
// the file and dropped when another file comes to lie at its path. Each default-constructible type is one memo.
// Throws QueryError when the file cannot be opened. The reference holds until the next look-up on the thread.
template <class Memo>
Memo& FileMemo(DataFile file) {
    return *static_cast<Memo*>(detail::FileMemo(file, &detail::kMemoKey<Memo>, [] {
        return std::static_pointer_cast<void>(std::make_shared<Memo>());
    }));
}

} // namespace orvane
