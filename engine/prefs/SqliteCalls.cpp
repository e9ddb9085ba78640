/*
 * Thin wrappers over SQLite that give a prepared statement an owner, turn results into bool or
 * text, and sort error codes.
 */
#include "engine/prefs/SqliteCalls.h"

namespace stackora::sqlite {

Statement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // A NULL column becomes empty text; the byte count keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

bool MeansUnreadable(int rc) {
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, becomes 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR: return true;
        default: return false;
    }
}

}  // namespace stackora::sqlite
