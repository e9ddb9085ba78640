// MainMenuState: the day/night switch repaints the menu and the play state behind it.

#include "engine/scene/SceneObject.h"
#include "game/gameplay/PlayState.h"
#include "game/menus/MainMenuState.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"
#include "game/progression/GameData.h"
#include "game/scene/NightModePainter.h"
#include "game/scene/NightModeSpriteChanger.h"

namespace stackora {

namespace {
void PaintBelow(const SceneObject& object) {
    for (size_t i = 0; i < object.Children().size(); ++i) {
        SceneObject& child = *object.Children()[i];
        for (NightModePainter* painter : child.GetComponents<NightModePainter>()) painter->Run();
        for (NightModeSpriteChanger* changer : child.GetComponents<NightModeSpriteChanger>()) changer->Run();
        PaintBelow(child);
    }
}
}  // namespace

void MainMenuState::OnChangeNightMode() {
    // The day/night button has already flipped the setting.
    if (HasCanvas()) RunPainter(GetTransform());
    PlayState* play = PlayState::GetInstance();
    if (play && play->HasCanvas()) RunPainter(play->GetTransform());
    if (play) {
        // The painters may have made the play HUD opaque; under the menu it stays hidden.
        play->HideGameplayElements();
        play->OnChangeNightMode();
    }
    bool night = GameData::GetInstance().IsNightMode();
    StatisticsManager::GetInstance().Report(night ? StatisticsEvents::SET_NIGHT_MODE : StatisticsEvents::SET_DAY_MODE);
}

void MainMenuState::RunPainter(Transform& transform) { PaintBelow(transform.Object()); }

}  // namespace stackora
