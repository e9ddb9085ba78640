#pragma once
// The folders resources are looked up in, in order: the committed assets, the
// generated ones (sounds written at build time), and any extra folders (tests).

#include <string>
#include <string_view>
#include <vector>

namespace stackora {

class AssetPaths {
public:
    explicit AssetPaths(std::vector<std::string> dirs = {});
    // The built-in folders of this program (installed or in its build tree, see ProgramAssets.h).
    static std::vector<std::string> BuiltInDirs();

    // Full path of the first existing file `relative` (e.g. "prefabs/aim.json"), or empty.
    std::string Resolve(std::string_view relative) const;
    const std::vector<std::string>& Dirs() const { return dirs_; }
    void AddDir(std::string dir) { dirs_.push_back(std::move(dir)); }

private:
    std::vector<std::string> dirs_;
};

}  // namespace stackora
