#include "engine/text/FontSystem.h"

namespace stackora {

FontSystem::FontSystem(const AssetPaths& paths) : paths_(paths) {}
FontSystem::~FontSystem() = default;

}  // namespace stackora
