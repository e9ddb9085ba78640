#include "engine/tween/TweenManager.h"

namespace stackora {

void TweenManager::Update(float) {}

}  // namespace stackora
