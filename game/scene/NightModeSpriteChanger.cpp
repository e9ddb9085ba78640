#include "game/scene/NightModeSpriteChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/menus/NightModeLooks.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(NightModeSpriteChanger, Component, FIELD(nightSprite), FIELD(daySprite));

void NightModeSpriteChanger::Run() {
    if (SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>())
        sprite->SetPicture(GameData::GetInstance().IsNightMode() ? nightSprite : daySprite);
}

namespace {
// The menu's day/night switch re-applies the looks of every object through this hook.
// The hook is defined (through the header above) before this in this file, so it is
// initialised before it is filled here.
[[maybe_unused]] const bool looksHooked = [] {
    NightModeLooks::runOn = [](SceneObject& object) {
        for (NightModeSpriteChanger* changer : object.GetComponents<NightModeSpriteChanger>()) changer->Run();
    };
    return true;
}();
}  // namespace

}  // namespace stackora
