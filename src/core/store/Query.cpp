#include "core/store/Query.h"

#include "core/base/DateText.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace orvane {

namespace {

// Which file a path names at the moment: a file replaced or removed is noticed at the next look-up.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.device == b.device && a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
               a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

// Only a regular file is opened: a folder, a FIFO or a device in its place is a failed look-up, never a hang.
FileIdentity IdentityOf(DataFile file, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw QueryError(file, DataFault::Missing, {}, path);
    if (!S_ISREG(st.st_mode)) throw QueryError(file, DataFault::NotAFile, {}, path);
    return {st.st_dev, st.st_ino, st.st_mtim};
}

// The name after SQLite's "no such table: " or "no such column: ", or nothing.
std::optional<std::string> NameAfter(std::string_view message, std::string_view lead) {
    const auto at = message.find(lead);
    if (at == std::string_view::npos) return std::nullopt;
    auto name = message.substr(at + lead.size());
    name = name.substr(0, name.find_first_of(" \t\n"));
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1); // main.JQ
    return std::string(name);
}

// A failure met while reading a file, as the fault it means to the user.
QueryError ErrorOf(DataFile file, const std::exception& e) {
    if (const auto* query = dynamic_cast<const QueryError*>(&e)) return *query;
    const std::string detail = e.what();
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e);
    if (!sqlite) return {file, DataFault::CannotOpen, {}, detail};
    switch (sqlite->getErrorCode() & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {file, DataFault::CannotOpen, {}, detail};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_EMPTY: return {file, DataFault::Damaged, {}, detail};
    default: break;
    }
    if (auto table = NameAfter(detail, "no such table: ")) return {file, DataFault::MissingTable, *table, detail};
    if (auto column = NameAfter(detail, "no such column: ")) return {file, DataFault::MissingColumn, *column, detail};
    return {file, DataFault::BadQuery, {}, detail};
}

// One open connection per data file and thread, with its prepared statements, kept while the same file lies at the
// same path. SQLite connections opened without a mutex are used by one thread only.
struct Connection {
    std::string path;
    FileIdentity identity;
    std::uint64_t checkedIn = 0; // the snapshot in which the identity was last checked; 0 for none
    std::unique_ptr<SQLite::Database> db;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> memos;

    // Statements go before the database they were prepared on.
    void Reset() {
        memos.clear();
        statements.clear();
        db.reset();
        path.clear();
        identity = {};
        checkedIn = 0;
    }
};

std::array<Connection, kAllDataFiles.size()>& Connections() {
    thread_local std::array<Connection, kAllDataFiles.size()> connections;
    return connections;
}

Connection& ConnectionOf(DataFile file) { return Connections()[static_cast<size_t>(file)]; }

struct SnapshotState {
    int depth = 0;
    std::uint64_t generation = 0; // counts the outermost snapshots begun on the thread
};

SnapshotState& Snapshot() {
    thread_local SnapshotState state;
    return state;
}

// The open connection to a file, opened afresh when another file lies at its path. Any failure to open it,
// including a file it cannot read, is a QueryError, and the connection is forgotten so the next look-up retries.
Connection& Open(DataFile file) {
    auto& c = ConnectionOf(file);
    const auto& snapshot = Snapshot();
    if (c.db && snapshot.depth > 0 && c.checkedIn == snapshot.generation) return c;
    try {
        auto path = DataFilePath(file);
        const auto identity = IdentityOf(file, path);
        if (!c.db || c.path != path || !(c.identity == identity)) {
            c.Reset();
            // Read-only three times over: the URI (mode=ro, immutable), the open flags, and query_only, so no
            // statement can change the file even by mistake.
            auto db = std::make_unique<SQLite::Database>(ReadOnlyUri(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI |
                                                                                SQLite::OPEN_NOMUTEX);
            db->exec("pragma query_only = on");
            c.db = std::move(db);
            c.path = std::move(path);
            c.identity = identity;
        }
        c.checkedIn = snapshot.depth > 0 ? snapshot.generation : 0;
        return c;
    } catch (const std::exception& e) {
        c.Reset();
        throw ErrorOf(file, e);
    }
}

// Only statements that read: a write, or a pragma that would lift query_only, is refused before it runs.
bool IsReadOnly(SQLite::Database& db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.getHandle(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    const bool readOnly = raw == nullptr || sqlite3_stmt_readonly(raw) != 0;
    sqlite3_finalize(raw);
    return readOnly;
}

SQLite::Statement& Prepare(DataFile file, std::string_view sql) {
    auto& c = Open(file);
    auto it = c.statements.find(sql);
    if (it == c.statements.end()) {
        auto st = std::make_unique<SQLite::Statement>(*c.db, std::string(sql));
        if (!IsReadOnly(*c.db, sql)) throw QueryError(file, DataFault::BadQuery, {}, "not a read-only query: " + std::string(sql));
        it = c.statements.emplace(std::string(sql), std::move(st)).first;
    }
    return *it->second;
}

void Bind(SQLite::Statement& st, std::initializer_list<QueryParam> params) {
    int index = 1;
    for (const auto& p : params) {
        if (const auto* s = std::get_if<std::string_view>(&p))
            st.bind(index, std::string(*s)); // as text; a pointer and size would bind a BLOB
        else
            st.bind(index, static_cast<int64_t>(std::get<long long>(p)));
        ++index;
    }
}

Row ReadRow(SQLite::Statement& st) {
    Row row(static_cast<size_t>(st.getColumnCount()));
    for (int i = 0; i < st.getColumnCount(); ++i) {
        const auto col = st.getColumn(i);
        auto& cell = row[static_cast<size_t>(i)];
        cell.isNull = col.isNull();
        if (cell.isNull) continue;
        cell.text = col.getString();
        cell.number = col.getDouble();
    }
    return row;
}

} // namespace

std::string DataErrorMessage(DataFile file, DataFault fault, std::string_view name) {
    auto named = [name](std::string_view what, std::string_view unnamed) {
        return name.empty() ? std::string(unnamed) : std::string(what) + " " + std::string(name);
    };
    std::string reason;
    switch (fault) {
    case DataFault::Missing: reason = "文件不存在"; break;
    case DataFault::NotAFile: reason = "不是普通文件"; break;
    case DataFault::CannotOpen: reason = "无法打开"; break;
    case DataFault::Damaged: reason = "文件已损坏"; break;
    case DataFault::MissingTable: reason = named("缺少表", "缺少所需的表"); break;
    case DataFault::MissingColumn: reason = named("缺少列", "缺少所需的列"); break;
    case DataFault::BadQuery: reason = "查询无法执行"; break;
    }
    return "无法读取数据文件 " + std::string(FileNameOf(file)) + "：" + reason;
}

QueryError::QueryError(DataFile file, DataFault fault, std::string name, std::string detail)
    : std::runtime_error(DataErrorMessage(file, fault, name)), file_(file), fault_(fault), name_(std::move(name)),
      detail_(std::move(detail)) {}

Outcome DataErrorOutcome(const QueryError& error) { return Outcome::ErrorOf(error.what()); }

std::vector<Row> QueryRows(DataFile file, std::string_view sql, std::initializer_list<QueryParam> params,
                           size_t limit) {
    try {
        auto& st = Prepare(file, sql);
        st.reset();
        st.clearBindings();
        Bind(st, params);
        std::vector<Row> rows;
        while (rows.size() < limit && st.executeStep()) rows.push_back(ReadRow(st));
        st.reset();
        return rows;
    } catch (const std::exception& e) {
        // A connection that failed once is opened afresh next time.
        ConnectionOf(file).Reset();
        throw ErrorOf(file, e);
    }
}

std::optional<Row> QueryFirstRow(DataFile file, std::string_view sql, std::initializer_list<QueryParam> params) {
    auto rows = QueryRows(file, sql, params, 1);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::string QueryFirstText(DataFile file, std::string_view sql, std::initializer_list<QueryParam> params) {
    try {
        const auto row = QueryFirstRow(file, sql, params);
        return row && !row->empty() ? std::string(Trim(row->front().text)) : std::string();
    } catch (const QueryError&) {
        return {};
    }
}

void CloseDataConnections() {
    for (auto& c : Connections()) c.Reset();
}

DataSnapshot::DataSnapshot() {
    auto& s = Snapshot();
    if (s.depth++ == 0) ++s.generation;
}

DataSnapshot::~DataSnapshot() { --Snapshot().depth; }

namespace detail {

void* FileMemo(DataFile file, const void* key, std::shared_ptr<void> (*make)()) {
    try {
        auto& memos = Open(file).memos;
        for (auto& [k, memo] : memos)
            if (k == key) return memo.get();
        return memos.emplace_back(key, make()).second.get();
    } catch (const std::exception& e) {
        throw ErrorOf(file, e);
    }
}

} // namespace detail

} // namespace orvane
