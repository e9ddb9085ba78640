// WKUtils: objects made from resources and placed in the states.

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ObjectCopy.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

namespace {
WKGameState* TopState() {
    WKStateManager* manager = WKStateManager::GetInstance();
    return manager ? manager->GetTopState() : nullptr;
}

SceneObject* TopStateRoot() {
    WKGameState* top = TopState();
    return top ? top->GetRoot() : nullptr;
}

// Made under its parent from the start, so it takes the parent's render layer and
// wakes up there; then put where an object made at the origin, unturned, and then
// given to the parent would stand: at the world origin, at its own scale.
SceneObject* Instantiate(const std::string& name, SceneObject* parent) {
    std::string error;
    auto failure = Resources::Failure::NotFound;
    SceneObject* object = Engine::Current().GetResources().TryInstantiate("prefabs/" + name, parent, error, &failure);
    if (!object) {
        if (failure == Resources::Failure::NotAnObject) Log::Error("can't create object " + name);
        Log::Error(name + " not found. " + error);
        return nullptr;
    }
    // Without a manager or a state on the stack the parent can be null, and the object then keeps
    // the placement TryInstantiate gave it.
    if (parent) {
        Transform& t = object->transform;
        // The prefab's own scale is read before it is overwritten. Dividing by the parent's whole
        // scale cancels that scale: own 1 under a parent of 2 becomes local 0.5, which is 1 again
        // in the world. A parent axis of 0 gives 0 instead of an infinite scale.
        Vec3 own = t.GetLocalScale(), parentScale = parent->transform.GetLossyScale();
        auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        t.SetPosition({0, 0, 0});
        t.SetRotation(0);
        t.SetLocalScale({divide(own.x, parentScale.x), divide(own.y, parentScale.y), divide(own.z, parentScale.z)});
    }
    return object;
}

SpriteRenderer* SpriteOf(SceneObject* object, const std::string& name) {
    // CreateResource has already logged a missing object; the line below is for a prefab that was
    // made but holds no sprite.
    if (!object) return nullptr;
    SpriteRenderer* sprite = object->GetComponentInChildren<SpriteRenderer>(true);
    if (!sprite) Log::Error("sprites/" + name + " has no sprite");
    return sprite;
}
}  // namespace

SceneObject* WKUtils::CreateResource(const std::string& name) { return Instantiate(name, TopStateRoot()); }

SceneObject* WKUtils::CreateResource(const std::string& name, WKGameState* state) {
    return Instantiate(name, state ? &state->Object() : TopStateRoot());
}

SceneObject* WKUtils::CreateResource(const std::string& name, Transform& parent) {
    return Instantiate(name, &parent.Object());
}

SceneObject* WKUtils::CloneObject(const SceneObject* source) {
    if (!source) {
        Log::Error("can't create object (none): there is no object to copy");
        return nullptr;
    }
    SceneObject* copy = CopyObject(*source, TopStateRoot());
    // The copy hangs under the top state's root, which may be turned differently from the source's
    // parent, so the rotation is set again once the copy has its new parent.
    copy->transform.SetRotation(source->transform.GetRotation());
    return copy;
}

SpriteRenderer* WKUtils::CreateSprite(const std::string& name) { return SpriteOf(CreateResource("sprites/" + name), name); }

SpriteRenderer* WKUtils::CreateSprite(const std::string& name, WKGameState* state) {
    return SpriteOf(CreateResource("sprites/" + name, state), name);
}

SpriteRenderer* WKUtils::CreateSprite(const std::string& name, Transform& parent) {
    return SpriteOf(CreateResource("sprites/" + name, parent), name);
}

void WKUtils::AddChild(Transform& parent, Transform& child) {
    child.SetParent(&parent);
    // Read after the parenting, so x and y are those the child has under its new parent and only
    // the depth changes.
    Vec3 p = child.GetPosition();
    child.SetPosition({p.x, p.y, parent.GetPosition().z});
}

// The depth drops by 1 for each further state: 10 with one, 8 with three. Without a manager the 11
// matches what GetTopStateZ gives for an empty stack, 10 - (0 - 1).
static float TopStateZ() {
    WKStateManager* manager = WKStateManager::GetInstance();
    return manager ? manager->GetTopStateZ() : 11.0f;
}

void WKUtils::InitZ(Transform& transform) {
    Vec3 p = transform.GetPosition();
    transform.SetPosition({p.x, p.y, -TopStateZ()});
}

void WKUtils::InitZ(Transform& transform, float offsetZ) {
    Vec3 p = transform.GetPosition();
    transform.SetPosition({p.x, p.y, TopStateZ() + offsetZ});
}

// Uses the positive depth, so it isn't interchangeable with the plain Transform overload: with two
// states this puts the object at 9, the other at -9.
void WKUtils::InitZ(SceneObject& object) {
    Vec3 p = object.transform.GetPosition();
    object.transform.SetPosition({p.x, p.y, TopStateZ()});
}

void WKUtils::FitText(TextLabel& text) {
    int length = CharacterCount(text.GetText());
    // 0 marks a length that isn't refitted: such a label keeps the scale it has.
    float scale = length == 3 ? 0.6f : length == 2 ? 0.75f : 0;
    if (scale == 0) return;
    Transform& t = text.GetTransform();
    t.SetLocalScale({scale, scale, scale});
}

void WKUtils::PlaySounds(const std::vector<std::string>& sounds, float delay, float volume) {
    WKGameState* top = TopState();
    if (!top) return;
    for (size_t i = 0; i < sounds.size(); ++i) {
        // Copied because the timer's callback outlives this call.
        std::string name = sounds[i];
        // The timers are all added now, so the wait grows with the index: 0, 0.5 and 1 s for a
        // delay of 0.5.
        top->AddUpdatable(std::make_shared<WKTimer>(
            [name, volume] {
                if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(name, volume);
            },
            static_cast<float>(i) * delay, 1));
    }
}

}  // namespace stackora
