#pragma once
// Saved files that can't be used are kept beside their place under a new name, never
// deleted, so support can still recover what they hold.

#include <string>
#include <system_error>

namespace stackora {

// "<path><tag>YYYYMMDD-HHMMSS" in local time, with "-2", "-3"... when that name is taken.
std::string UnusedSideName(const std::string& path, const char* tag);

// Renames an SQLite file, and the journal files beside it that belong to it, to
// UnusedSideName(path, tag). Returns the new name, or "" (and the reason in `error`).
std::string MoveSqliteFileAside(const std::string& path, const char* tag, std::error_code& error);

}  // namespace stackora
