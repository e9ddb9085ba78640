#pragma once
// Fonts by role, each role a fallback chain of font files (stub; filled in with text rendering).

#include "engine/resources/AssetPaths.h"

namespace stackora {

class FontSystem {
public:
    explicit FontSystem(const AssetPaths& paths);
    ~FontSystem();

private:
    const AssetPaths& paths_;
};

}  // namespace stackora
