#pragma once
// The coin count of a screen (the shops carry one): the player's coins as a number,
// which on RunChangeValueAnimation counts from the value it shows to the balance now
// over animTime, while its screen is on top.

#include "engine/scene/Ref.h"
#include "game/gui/WKGuiObject.h"

namespace stackora {

class TextLabel;

class CoinsPanel : public WKGuiObject {
public:
    // Shows the balance.
    void Init() override;
    void SetValue(int value);
    void RunChangeValueAnimation();
    void UpdateLogic(float dt) override;

    Ref<TextLabel> label;
    // The value shown when no count runs.
    int oldCoinsValue = 0;
    int newCoinsValue = 0;
    bool animNow = false;
    float animTime = 0.8f;
};

}  // namespace stackora
