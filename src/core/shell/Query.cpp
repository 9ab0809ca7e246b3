#include "shell/Query.h"

#include "shell/DateText.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <memory>

namespace orvane {

namespace {

// One open connection per data file, with its prepared statements, kept while the file's path stays the same.
struct Connection {
    std::string uri;
    std::unique_ptr<SQLite::Database> db;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements;
};

std::map<DataFile, Connection>& Connections() {
    static std::map<DataFile, Connection> connections;
    return connections;
}

SQLite::Statement& Prepare(DataFile file, std::string_view sql) {
    auto& c = Connections()[file];
    const auto uri = ConnectionStringFor(file);
    if (!c.db || c.uri != uri) {
        c.statements.clear();
        c.db.reset();
        c.db = std::make_unique<SQLite::Database>(uri, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        c.uri = uri;
    }
    auto it = c.statements.find(sql);
    if (it == c.statements.end())
        it = c.statements.emplace(std::string(sql), std::make_unique<SQLite::Statement>(*c.db, std::string(sql))).first;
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
        Connections().erase(file);
        throw QueryError(e.what());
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
        if (!row || row->empty()) return {};
        return std::string(Trim(row->front().text));
    } catch (const QueryError&) {
        return {};
    }
}

void CloseDataConnections() { Connections().clear(); }

} // namespace orvane
