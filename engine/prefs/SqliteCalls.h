#pragma once
// Small helpers over the SQLite C interface, shared by the files the game keeps in SQLite
// (the preferences store, the local leaderboard).

#include <sqlite3.h>

#include <memory>
#include <string>

namespace stackora::sqlite {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
// Finalised when it goes.
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Null (and the error code in `rc`) when the SQL does not compile.
Statement Prepare(sqlite3* db, const char* sql, int& rc);
bool Exec(sqlite3* db, const char* sql);
std::string ColumnText(sqlite3_stmt* statement, int column);

// Errors that say the content is not a file we can read (garbage, broken pages, an
// unknown layout), as opposed to trouble reaching it (locks, I/O, memory).
bool MeansUnreadable(int rc);

}  // namespace stackora::sqlite
