#pragma once
// --dump-state FILE.json (and a script's `dump`): the run as it stands, the stack of
// states by class name and the top state's GUI objects, for scripts and checks.

#include <string>

namespace stackora {

// As JSON text; without a play state the run's fields are left out.
std::string DumpRunState();
// Writes it; false (with a log line) when the file can't be written.
bool WriteRunState(const std::string& path);

}  // namespace stackora
