#pragma once
// Effects of play end with their last tween: this ties an object's life to one.

#include "engine/tween/TweenHandle.h"

namespace stackora {

class SceneObject;

// Destroys `object` when `tween` reaches its end (not when it is killed). Nothing is
// kept but a weak handle, so an object destroyed earlier is simply left alone.
void DestroyOnComplete(const TweenHandle& tween, SceneObject& object);

}  // namespace stackora
