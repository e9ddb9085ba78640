/*
 * Shows the price and the number of upgrades bought, bobs the hint arrow, and turns a touch on the
 * button into a delayed hand-over. Init wires the button and fills the labels; the touch starts
 * the hide tweens and a timer, which closes the screen and then calls the menu's function. Parts
 * the resource leaves unset are skipped.
 */
#include "game/scene/ForcedBuyFirstUpgradeState.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(ForcedBuyFirstUpgradeState, WKGameState, FIELD(buttonUpgrade), FIELD(hintArrow), FIELD(upgradePrice),
                   FIELD(upgradeNumber), FIELD(tapToUpgradeText));

namespace {
void SetLocalX(Transform& t, float x) {
    Vec3 p = t.GetLocalPosition();
    t.SetLocalPosition({x, p.y, p.z});
}
}  // namespace

void ForcedBuyFirstUpgradeState::Init() {
    WKGameState::Init();
    GameData& data = GameData::GetInstance();
    if (WKGuiObject* button = buttonUpgrade.Get()) {
        // The handler keeps a plain `this`, so it must not be called once this state is gone.
        button->SetHandler([this] { OnUpgradeTouch(); });
        SetLocalX(button->GetTransform(), BUTTON_X);
    }
    if (SceneObject* arrow = hintArrow.Get()) SetLocalX(arrow->transform, BUTTON_X);
    if (TextLabel* text = tapToUpgradeText.Get()) SetLocalX(text->GetTransform(), BUTTON_X);
    if (TextLabel* price = upgradePrice.Get()) price->SetText(std::to_string(data.GetNextUpgradePrice()));
    if (TextLabel* number = upgradeNumber.Get()) number->SetText(std::to_string(data.GetUpgradesPurchased()));
}

void ForcedBuyFirstUpgradeState::UpdateLogic(float dt) {
    WKGameState::UpdateLogic(dt);
    if (SceneObject* arrow = hintArrow.Get()) {
        Vec3 p = arrow->transform.GetLocalPosition();
        // Swings between y -110 and -80, one full swing for about every 1.05 of `liveTime`.
        arrow->transform.SetLocalPosition({p.x, std::sin(6 * liveTime) * 15 - 95, p.z});
    }
}

void ForcedBuyFirstUpgradeState::OnUpgradeTouch() {
    RunHideGuiTweens();
    Ref<ForcedBuyFirstUpgradeState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            WKStateManager* manager = WKStateManager::GetInstance();
            // Closes only this screen: if another state is on top by now, popping would remove
            // that one. A second touch during the delay adds a second timer, which ends here once
            // the screen is no longer on top.
            if (!self || !manager || manager->GetTopState() != self.Get()) return;
            manager->PopState();
            // The function is static, so calling it after the pop needs nothing from this object.
            if (mainMenuUpgradeTouch) mainMenuUpgradeTouch();
            else Log::Error("forced first upgrade: no main menu to buy it from");
        },
        CLOSE_DELAY, 1));
}

}  // namespace stackora
