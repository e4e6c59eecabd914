// Owning handles for an open SQLite database and a prepared statement, so every path out of the
// store's code closes and finalizes what it opened.
#pragma once

#include <sqlite3.h>

#include <memory>

namespace engine::sqlite {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

}  // namespace engine::sqlite
