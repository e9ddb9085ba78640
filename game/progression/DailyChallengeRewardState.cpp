/*
 * Grants the daily reward while its screen opens, then only displays it: Init draws the amounts,
 * adds them to GameData, saves, and fills the labels from the updated stock. Timers added to the
 * state drive the rest. One sets showed, which OnCloseTouch waits for, three play the fanfare, and
 * after a close another calls OnHide.
 */
#include "game/progression/DailyChallengeRewardState.h"

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(DailyChallengeRewardState, WKGameState, FIELD(boosterRainbow), FIELD(boosterDrop),
                   FIELD(boosterRotate), FIELD(boosterRainbowReward), FIELD(boosterDropReward),
                   FIELD(boosterRotateReward), FIELD(buttonClose), FIELD(buttonOk));

namespace {
constexpr float HIDE_TIME = 0.3f;
// The fanfare: three notes of the rising scale as the rewards come in.
constexpr struct {
    int note;
    float at;
} FANFARE[] = {{1, 0.9f}, {3, 1.2f}, {5, 1.5f}};

// A null label is skipped. Only the stock counts ask for fitting, since they can grow to many
// digits while a reward stays at "+1" or "+2".
void Show(TextLabel* label, const std::string& text, bool fit) {
    if (!label) return;
    label->SetText(text);
    if (fit) WKUtils::FitText(*label);
}
}  // namespace

void DailyChallengeRewardState::Init() {
    Ref<DailyChallengeRewardState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->showed = true;
        },
        SHOW_GUARD, 1));
    for (WKGuiObject* button : {buttonClose.Get(), buttonOk.Get()})
        if (button) button->SetHandler([this] { OnCloseTouch(); });

    Random& random = Random::Global();
    rainbowWon = random.Range(1, 2);
    dropWon = random.Range(1, 2);
    rotateWon = random.Range(1, 2);
    GameData& data = GameData::GetInstance();
    data.AddBoosters(rainbowWon, dropWon, rotateWon);
    // Saved at once: a game closed before the next save point keeps them.
    data.Save();

    Show(boosterRainbowReward.Get(), "+" + std::to_string(rainbowWon), false);
    Show(boosterDropReward.Get(), "+" + std::to_string(dropWon), false);
    Show(boosterRotateReward.Get(), "+" + std::to_string(rotateWon), false);
    // Read after AddBoosters, so the stock includes the reward: 4 rainbow boosters and a draw of 2
    // show "+2" and "6".
    Show(boosterRainbow.Get(), std::to_string(data.GetRainbowBoosters()), true);
    Show(boosterDrop.Get(), std::to_string(data.GetDropBoosters()), true);
    Show(boosterRotate.Get(), std::to_string(data.GetRotateBoosters()), true);

    for (const auto& [note, at] : FANFARE) {
        AddUpdatable(std::make_shared<WKTimer>(
            [note = note] {  // a copy: older compilers capture no structured binding
                if (WKSoundManager* sound = WKSoundManager::GetInstance())
                    sound->PlaySound(Sounds::HIGHLIGHT_BASE + std::to_string(note), 1);
            },
            at, 1));
    }
}

void DailyChallengeRewardState::OnCloseTouch() {
    // The closing test lets a second touch during the hide do nothing; otherwise it would start
    // another timer and run OnHide twice.
    if (!showed || closing) return;
    closing = true;
    RunHideGuiTweens();
    Ref<DailyChallengeRewardState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->OnHide();
        },
        HIDE_TIME, 1));
}

void DailyChallengeRewardState::OnHide() {
    WKStateManager* manager = WKStateManager::GetInstance();
    // Pops only while this state is on top, so that no other screen is removed in its place. The
    // character check follows the pop: an announcement pushed first would be the top state and
    // keep this one from being popped.
    if (manager && manager->GetTopState() == this) manager->PopState();
    GameData::GetInstance().CheckNewCharacterUnlocked();
}

}  // namespace stackora
