#pragma once
// Resource loading: prefabs, pictures and sounds by path (stub; filled in with the loader).

#include "engine/resources/AssetPaths.h"

namespace stackora {

class Resources {
public:
    explicit Resources(const AssetPaths& paths) : paths_(paths) {}
    const AssetPaths& Paths() const { return paths_; }

private:
    const AssetPaths& paths_;
};

}  // namespace stackora
