/*
 * Pays the day's coins in SetNumber and spends the rest of the screen's life showing them and
 * closing. UpdateLogic drives the pulse and the countdown; the countdown, the button and the back
 * key all meet in OnCloseTouch. That method starts the hide tweens and a timer of HIDE_TIME, after
 * which OnHide pops the screen. Three flags keep the order: showed permits closing, nextReached
 * stops the countdown, and closing lets one close through.
 */
#include "game/menus/DailyRewardState.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(DailyRewardState, WKGameState, FIELD(buttonOk), FIELD(checks), FIELD(rewards),
                   FIELD(nextRewardHeader), FIELD(nextRewardTimer), FIELD(cards),
                   FIELD(dayLabels), FIELD(valueLabels), FIELD(takenCardColor), FIELD(todayCardColor),
                   FIELD(comingCardColor));

namespace {
constexpr float SHOW_GUARD = 0.75f;
constexpr float HIDE_TIME = 0.3f;
constexpr float STAMP_DELAY = 1.8f;
constexpr float STAMP_TIME = 0.6f;
constexpr float PULSE_AMPLITUDE = 0.15f;
constexpr float PULSE_SPEED = 9;

// The element of day `i`, or null when the screen's resource has none there.
template <class T>
T* Day(const std::vector<Ref<T>>& list, int i) {
    // Covers both a list shorter than DAYS and an empty reference. The index must not be negative.
    return i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
}  // namespace

void DailyRewardState::Init() {
    // OnNextReward runs once. If it came before this guard ran out, its OnCloseTouch was ignored,
    // so the timer repeats the call; otherwise the screen would stay open with a stopped
    // countdown.
    AddUpdatable(std::make_shared<WKTimer>(
        [this] {
            showed = true;
            if (nextReached) OnCloseTouch();  // midnight passed while the screen was opening
        },
        SHOW_GUARD, 1));
    if (WKGuiObject* button = buttonOk.Get()) button->SetHandler([this] { OnCloseTouch(); });
    else Log::Error("the daily reward screen has no claim button; the back key closes it");

    std::string day = WKStringManager::GetInstance().GetString("DAY");
    for (int i = 0; i < DAYS; ++i) {
        if (TextLabel* label = Day(dayLabels, i)) label->SetText(day + " " + std::to_string(i + 1));
        if (TextLabel* label = Day(valueLabels, i)) label->SetText(std::to_string(rewardValues[i]));
    }
}

void DailyRewardState::SetNumber(int number) {
    if (number < 0 || number >= DAYS) {
        Log::Error("daily reward " + std::to_string(number) + " is outside the chain of " + std::to_string(DAYS) +
                   " days; showing day 1");
        number = 0;
    }
    rewardNumber = number;
    for (int i = 0; i < DAYS; ++i) {
        if (SpriteRenderer* check = Day(checks, i)) {
            if (i == number) {
                // Today's check mark is stamped on once the days are in place.
                Transform& t = check->GetTransform();
                // Earlier tweens go first, or they would write over the scale and alpha set here.
                // The mark starts clear at three times its size, waits 1.8 s, then fades in and
                // shrinks over 0.6 s, landing 2.4 s after this call.
                Tweens().Kill(t);
                Tweens().Kill(*check);
                Vec3 size = t.GetLocalScale();
                check->SetColor(Color::White().WithAlpha(0));
                t.SetLocalScale(size * 3);
                TweenAlpha(*check, 1, STAMP_TIME).SetDelay(STAMP_DELAY).SetEase(Ease::Linear);
                Tweens().ScaleLocal(t, size, STAMP_TIME).SetDelay(STAMP_DELAY);
            } else if (i > number) {
                check->SetEnabled(false);
            }
        }
        if (SceneObject* reward = Day(rewards, i)) reward->transform.SetLocalScale({1, 1, 1});
        // With number 2, cards 0 and 1 get the taken colour, card 2 today's, and cards 3 and 4 the
        // coming one.
        if (SpriteRenderer* card = Day(cards, i))
            card->SetColor(i < number ? takenCardColor : i == number ? todayCardColor : comingCardColor);
    }
    currentReward = Day(rewards, number);

    GameData& data = GameData::GetInstance();
    data.OnGetDailyReward();
    // The coins go in before the save, so a program that ends before the screen closes keeps them.
    data.AddCoins(rewardValues[number]);
    data.Save();
}

void DailyRewardState::UpdateLogic(float dt) {
    WKGameState::UpdateLogic(dt);
    if (SceneObject* reward = currentReward.Get()) {
        // The scale swings between 0.85 and 1.15; a full cycle takes 2 pi / 9, about 0.7, of
        // liveTime.
        float s = 1 + PULSE_AMPLITUDE * std::sin(PULSE_SPEED * liveTime);
        reward->transform.SetLocalScale({s, s, s});
    }
    UpdateTimer();
}

void DailyRewardState::UpdateTimer() {
    if (nextReached) return;
    DotNetDateTime now = DotNetDateTime::Now();
    DotNetDateTime next = GameData::GetInstance().GetNextDailyRewardTime();
    if (TextLabel* timer = nextRewardTimer.Get()) timer->SetText(GameData::CountdownText(next - now));
    if (now > next) OnNextReward();
}

void DailyRewardState::OnNextReward() {
    for (TextLabel* label : {nextRewardTimer.Get(), nextRewardHeader.Get()})
        if (label) TweenAlpha(*label, 0, HIDE_TIME);
    nextReached = true;
    OnCloseTouch();
}

void DailyRewardState::OnCloseTouch() {
    // A second pass would add a second timer, whose OnHide would pop another screen.
    if (!showed || closing) return;
    closing = true;
    RunHideGuiTweens();
    AddUpdatable(std::make_shared<WKTimer>([this] { OnHide(); }, HIDE_TIME, 1));
}

void DailyRewardState::OnHide() {
    // Read before the pop, so that nothing after it depends on this state's members.
    int reward = rewardValues[rewardNumber];
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PopState();
    GameData& data = GameData::GetInstance();
    // SetNumber has already added the coins, so the counter starts below the balance: with 150
    // coins after a reward of 50 it runs from 100 to 150.
    if (PlayState* play = PlayState::GetInstance()) play->AnimateCoinsTo(data.GetCoins() - reward, data.GetCoins());
    data.Save();
}

}  // namespace stackora
