/*
 * Shows the coin balance as text. RunChangeValueAnimation takes the present balance as the target,
 * and UpdateLogic moves the number from oldCoinsValue to it until animTime is reached; the target
 * then becomes the next start.
 */
#include "game/menus/CoinsPanel.h"

#include <string>

#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(CoinsPanel, WKGuiObject, FIELD(label), FIELD(animTime));

void CoinsPanel::Init() {
    oldCoinsValue = GameData::GetInstance().GetCoins();
    SetValue(oldCoinsValue);
}

void CoinsPanel::SetValue(int value) {
    if (label) label->SetText(std::to_string(value));
}

void CoinsPanel::RunChangeValueAnimation() {
    newCoinsValue = GameData::GetInstance().GetCoins();
    animNow = true;
    liveTime = 0;
}

void CoinsPanel::UpdateLogic(float dt) {
    WKGuiObject::UpdateLogic(dt);
    if (!animNow) return;
    if (liveTime < animTime) {
        // From 100 to 300 over 0.8 seconds, a liveTime of 0.2 shows 100 + 50 = 150. An animTime of
        // 0 fails the test above and never reaches this division.
        SetValue(oldCoinsValue + static_cast<int>(liveTime * (newCoinsValue - oldCoinsValue) / animTime));
        return;
    }
    oldCoinsValue = newCoinsValue;
    SetValue(oldCoinsValue);
    animNow = false;
}

}  // namespace stackora
