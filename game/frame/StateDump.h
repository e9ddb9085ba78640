#pragma once
// --dump-state FILE.json: the run as it stands when the program ends, for scripts and checks.

#include <string>

namespace stackora {

// The play state's run as JSON text (empty object when no run exists).
std::string DumpRunState();
// Writes it; false (with a log line) when the file can't be written.
bool WriteRunState(const std::string& path);

}  // namespace stackora
