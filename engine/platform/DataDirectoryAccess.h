#pragma once
// Whether the data folder can hold saved data. Checked once at start-up, so a folder
// that can't (a file in its place, a read-only medium, no rights) is told in one log
// line and the stores keep out of it instead of each failing on its own.

#include <string>

namespace stackora {

enum class DataDirectoryAccess {
    Writable,
    ReadOnly,  // what is saved there can be read, nothing can be written
    Unusable,  // not a folder, or it can't be created or read
};

struct DataDirectoryCheck {
    DataDirectoryAccess access = DataDirectoryAccess::Writable;
    std::string problem;  // e.g. "is a file, not a folder"; empty when writable
};

// Creates the folder when it is missing, then looks at what it is.
DataDirectoryCheck CheckDataDirectory(const std::string& directory);

// A write of saved data (`file`) failed for want of room. The first time in a session
// this says so in one line naming the folder; every store that meets a full disk
// calls it instead of telling its own failure, which then goes to the debug log.
void ReportDataFolderFull(const std::string& file);

}  // namespace stackora
