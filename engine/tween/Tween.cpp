/*
 * Holds what all tweens share apart from their values: checked times and the test of whether the
 * target still exists, which the manager makes before it touches the target or runs a callback.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {
// Negative or not-a-number times become 0, with one log line.
float CheckedTime(float seconds, const char* what) {
    // Comparisons with not-a-number are false, so it falls through to the warning as well.
    if (seconds >= 0) return seconds;
    Log::Warning(std::string("tween ") + what + " " + std::to_string(seconds) + " s is not a time; using 0");
    return 0;
}
}  // namespace

Tween::Tween(const void* key, SceneObject& object, Component* component, float duration)
    : key_(key), object_(&object), component_(component), targetsComponent_(component != nullptr),
      duration_(CheckedTime(duration, "duration")) {}

void Tween::SetDelay(float seconds) { delay_ = CheckedTime(seconds, "delay"); }

bool Tween::IsTargetAlive() const {
    SceneObject* object = object_.Get();
    if (!object || object->IsBeingDestroyed()) return false;
    // A null component_ alone could mean a transform tween or a destroyed component; this flag
    // tells them apart.
    if (!targetsComponent_) return true;
    Component* component = component_.Get();
    return component && !component->IsBeingDestroyed();
}

}  // namespace stackora
