// WKUtils: objects made from resources and placed in the states.

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

namespace {
SceneObject* Instantiate(const std::string& name) {
    std::string error;
    SceneObject* object = Engine::Current().GetResources().TryInstantiate("prefabs/" + name, nullptr, error);
    if (!object) Log::Error(name + " not found. " + error);
    return object;
}

WKGameState* TopState() {
    WKStateManager* manager = WKStateManager::GetInstance();
    return manager ? manager->GetTopState() : nullptr;
}
}  // namespace

SceneObject* WKUtils::CreateResource(const std::string& name) {
    SceneObject* object = Instantiate(name);
    if (!object) return nullptr;
    if (WKGameState* top = TopState(); top && top->GetRoot()) object->transform.SetParent(&top->GetRoot()->transform);
    return object;
}

SceneObject* WKUtils::CreateResource(const std::string& name, WKGameState* state) {
    SceneObject* object = CreateResource(name);
    if (object && state) object->transform.SetParent(&state->GetTransform());
    return object;
}

namespace {
SpriteRenderer* SpriteOf(SceneObject* object, const std::string& name) {
    if (!object) return nullptr;
    SpriteRenderer* sprite = object->GetComponentInChildren<SpriteRenderer>(true);
    if (!sprite) Log::Error("sprites/" + name + " has no sprite");
    return sprite;
}
}  // namespace

SpriteRenderer* WKUtils::CreateSprite(const std::string& name) { return SpriteOf(CreateResource("sprites/" + name), name); }

SpriteRenderer* WKUtils::CreateSprite(const std::string& name, WKGameState* state) {
    return SpriteOf(CreateResource("sprites/" + name, state), name);
}

SpriteRenderer* WKUtils::CreateSprite(const std::string& name, Transform& parent) {
    SpriteRenderer* sprite = CreateSprite(name);
    if (sprite) sprite->Object().transform.SetParent(&parent);
    return sprite;
}

void WKUtils::AddChild(Transform& parent, Transform& child) {
    child.SetParent(&parent);
    Vec3 p = child.GetPosition();
    child.SetPosition({p.x, p.y, parent.GetPosition().z});
}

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

void WKUtils::InitZ(SceneObject& object) {
    Vec3 p = object.transform.GetPosition();
    object.transform.SetPosition({p.x, p.y, TopStateZ()});
}

void WKUtils::FitText(TextLabel& text) {
    int length = CharacterCount(text.GetText());
    float scale = length == 3 ? 0.6f : length == 2 ? 0.75f : 0;
    if (scale == 0) return;
    Transform& t = text.GetTransform();
    t.SetLocalScale({scale, scale, scale});
}

void WKUtils::PlaySounds(const std::vector<std::string>& sounds, float delay, float volume) {
    WKGameState* top = TopState();
    if (!top) return;
    for (size_t i = 0; i < sounds.size(); ++i) {
        std::string name = sounds[i];
        top->AddUpdatable(std::make_shared<WKTimer>(
            [name, volume] {
                if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(name, volume);
            },
            static_cast<float>(i) * delay, 1));
    }
}

}  // namespace stackora
