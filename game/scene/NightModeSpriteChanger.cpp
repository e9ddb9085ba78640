/*
 * Picks a picture name by the night flag in GameData, read at each Run, and sets it on the
 * object's sprite; without a sprite nothing happens.
 */
#include "game/scene/NightModeSpriteChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(NightModeSpriteChanger, Component, FIELD(nightSprite), FIELD(daySprite));

void NightModeSpriteChanger::Run() {
    if (SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>())
        sprite->SetPicture(GameData::GetInstance().IsNightMode() ? nightSprite : daySprite);
}

}  // namespace stackora
