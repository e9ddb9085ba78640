#pragma once
// Plays clips (stub; filled in with audio).

#include "engine/app/EngineConfig.h"
#include "engine/resources/AssetPaths.h"

namespace stackora {

class AudioSystem {
public:
    AudioSystem(const EngineConfig& config, const AssetPaths& paths);
    ~AudioSystem();
    void Update(float dt);

private:
    const AssetPaths& paths_;
};

}  // namespace stackora
