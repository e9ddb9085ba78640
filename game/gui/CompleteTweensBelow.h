#pragma once
// Jumps every tween running on the objects below `root` (their transforms and their
// components) to its end, waiting delays included: a screen shown at once, as it
// stands when its entry animation is over. Looping tweens end where they are.

namespace stackora {

class SceneObject;

void CompleteTweensBelow(const SceneObject& root);

}  // namespace stackora
