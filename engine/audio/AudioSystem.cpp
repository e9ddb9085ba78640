#include "engine/audio/AudioSystem.h"

namespace stackora {

AudioSystem::AudioSystem(const EngineConfig&, const AssetPaths& paths) : paths_(paths) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::Update(float) {}

}  // namespace stackora
