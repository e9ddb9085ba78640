#pragma once
// Where this program's own asset folders are. An installed desktop program finds
// them beside its executable (the install's share folder), wherever it is started
// from; a program run from its build tree uses the folders it was built with. A web
// page's files are packed at the build's paths, so it uses those.

#include <string>
#include <vector>

namespace stackora {

// The committed assets and the generated ones (sounds), in lookup order; computed once.
const std::vector<std::string>& ProgramAssetDirs();

// The folder an installed program's assets sit in for an executable in `executableDir`
// (e.g. "/usr/bin/" gives "/usr/share/stackora/assets"), whether or not it exists.
std::string InstalledAssetDir(const std::string& executableDir);

}  // namespace stackora
