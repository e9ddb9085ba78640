#pragma once
// The daily reward: five days of coins for visits on consecutive days. It opens by
// itself at start-up when a reward is due (GameData::CheckDaylyReward), pays today's
// reward at once, stamps today's check mark, pulses today's picture and counts down to
// midnight, when the next reward becomes due. It closes on its button, the back key or
// by itself when midnight passes; closing by any means keeps the reward.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKGuiObject;

class DailyRewardState : public WKGameState {
public:
    static constexpr int DAYS = 5;

    // Arms the 0.75 s guard, binds the claim button and writes the days' captions.
    void Init() override;
    // Shows day `number` (0 to 4) of the chain, advances the chain and pays the reward.
    void SetNumber(int number);
    // Pulses today's reward and updates the countdown.
    void UpdateLogic(float dt) override;
    // Writes the countdown; once midnight has passed, closes the screen.
    void UpdateTimer();
    void OnNextReward();
    // Starts closing, once: ignored in the first 0.75 s and after closing began.
    void OnCloseTouch();
    void OnAndroidBackTouch() override { OnCloseTouch(); }
    // Pops the screen, counts the coin counter up to the new balance and saves.
    void OnHide();

    Ref<WKGuiObject> buttonOk;
    bool showed = false;
    std::vector<Ref<SpriteRenderer>> checks;
    std::vector<Ref<SceneObject>> rewards;
    Ref<TextLabel> nextRewardHeader;
    Ref<TextLabel> nextRewardTimer;
    Ref<SceneObject> currentReward;
    bool nextReached = false;
    int rewardNumber = 0;
    std::array<int, DAYS> rewardValues{20, 30, 50, 70, 200};

    // The look of the chain: each day's card (tinted by whether it is taken, today's or
    // to come), its "day N" caption and its amount of coins.
    std::vector<Ref<SpriteRenderer>> cards;
    std::vector<Ref<TextLabel>> dayLabels;
    std::vector<Ref<TextLabel>> valueLabels;
    Color takenCardColor = Color::White();
    Color todayCardColor = Color::White();
    Color comingCardColor = Color::White();
    bool closing = false;
};

}  // namespace stackora
