/*
 * Fills the challenge dialog and carries out its two ways out. SetData keeps the challenge's
 * number, daily flag and type and shows its texts; RunChallenge later hands the same three values
 * to the transition, so the run matches what was described. Closing plays the hide tweens and pops
 * the dialog from a timer. Both exits share `leaving`, so the first one taken blocks the other.
 */
#include "game/progression/ChallengeDescriptionState.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gui/CompleteTweensBelow.h"
#include "game/gui/TextWrap.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/progression/Challenges.h"
#include "game/progression/ChallengeTransitions.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(ChallengeDescriptionState, WKGameState, FIELD(buttonPlay), FIELD(buttonClose), FIELD(header),
                   FIELD(descriptionText));

namespace {
constexpr float HIDE_TIME = 0.2f;

std::shared_ptr<ChallengeBase> Describe(int number, bool daily, ChallengeType type) {
    if (daily) return GameData::GetInstance().GetDaylyChallenge(number);
    Challenges catalogue;
    const Challenges::List& list = type == ChallengeType::special ? catalogue.special : catalogue.all;
    // The returned pointer shares ownership, so the challenge outlives the local catalogue. A
    // number outside the list gives null, which SetData logs and shows as an empty description.
    return number >= 0 && number < static_cast<int>(list.size()) ? list[number] : nullptr;
}
}  // namespace

void ChallengeDescriptionState::Init() {
    if (WKButtonUpDownIcon* play = buttonPlay.Get()) play->SetHandler([this] { RunChallenge(); });
    if (WKGuiObject* close = buttonClose.Get()) close->SetHandler([this] { OnCloseTouch(); });
}

void ChallengeDescriptionState::SetData(int challengeNumber, bool isDaily, ChallengeType type) {
    number = challengeNumber;
    daily = isDaily;
    challengeType = type;
    if (TextLabel* title = header.Get()) {
        title->SetText(WKStringManager::GetInstance().GetString("CHALLENGE") + " " + std::to_string(number + 1));
        float width = title->GetPreferredWidth();
        // A title 625 wide gets 500 / 625 = 0.8; one that fits gets 1, which also undoes the
        // shrinking of an earlier title.
        float scale = width > HEADER_MAX_WIDTH ? HEADER_MAX_WIDTH / width : 1;
        title->GetTransform().SetLocalScale({scale, scale, scale});
    }
    std::shared_ptr<ChallengeBase> challenge = Describe(number, daily, type);
    if (!challenge) Log::Error("no challenge " + std::to_string(number) + " to describe");
    if (TextLabel* text = descriptionText.Get()) {
        text->SetText(challenge ? challenge->GetDescription() : "");
        WrapToWidth(*text, DESCRIPTION_MAX_WIDTH);
    }
}

void ChallengeDescriptionState::ShowAtOnce() {
    CompleteAllShowGuiTweens();
    CompleteTweensBelow(Object());
}

void ChallengeDescriptionState::OnCloseTouch() {
    if (leaving) return;
    leaving = true;
    RunHideGuiTweens();
    Ref<ChallengeDescriptionState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            WKStateManager* manager = WKStateManager::GetInstance();
            // The dialog may be gone or covered by the time the timer fires; popping without this
            // check could remove another state.
            if (self && manager && manager->GetTopState() == self.Get()) manager->PopState();
        },
        HIDE_TIME, 1));
}

void ChallengeDescriptionState::RunChallenge() {
    if (leaving) return;
    leaving = true;
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->PushState<DescriptionToChallengeTransitionState>()->SetNumber(number, daily, challengeType);
}

}  // namespace stackora
