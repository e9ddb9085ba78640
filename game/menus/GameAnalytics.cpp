/*
 * Reports the start and end of a run twice: as a design event through StatisticsManager and as a
 * progression event through SendProgression. Analytics looks the service up anew for every call,
 * so nothing is kept here and no set-up call is needed. Without an engine or a service the
 * progression event is dropped, while StatisticsManager still gets its report.
 */
#include "game/menus/GameAnalytics.h"

#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/services/Services.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"

namespace stackora::GameAnalytics {

namespace {

IAnalytics* Analytics() {
    return Engine::HasCurrent() ? Engine::Current().GetServices().analytics.get() : nullptr;
}

// An absent score stays distinct from zero: an endless run that ends with 0 points still sends a
// score.
void SendProgression(ProgressionStatus status, const char* progression, std::optional<std::string> second,
                     std::optional<int> score = std::nullopt) {
    if (IAnalytics* analytics = Analytics()) analytics->SendProgressionEvent({status, progression, second, score});
}

}  // namespace

void EndlessRunStarted() {
    StatisticsManager::GetInstance().Report(StatisticsEvents::RUN_ENDLESS_GAME);
    SendProgression(ProgressionStatus::Start, Progressions::GAME_IN_ENDLESS_MODE, std::nullopt);
}

void EndlessRunEnded(int score) {
    StatisticsManager::GetInstance().Report(StatisticsEvents::END_GAME, score);
    SendProgression(ProgressionStatus::Complete, Progressions::GAME_IN_ENDLESS_MODE, std::nullopt, score);
}

void ChallengeStarted(int challengeNumber) {
    StatisticsManager::GetInstance().Report(StatisticsEvents::RUN_CHALLENGE, challengeNumber);
    SendProgression(ProgressionStatus::Start, Progressions::GAME_IN_CHALLENGE_MODE, std::to_string(challengeNumber));
}

void ChallengeCompleted(int challengeNumber) {
    StatisticsManager::GetInstance().Report(StatisticsEvents::COMPLETE_CHALLENGE, challengeNumber);
    SendProgression(ProgressionStatus::Complete, Progressions::GAME_IN_CHALLENGE_MODE,
                    std::to_string(challengeNumber));
}

void ChallengeFailed(int challengeNumber) {
    StatisticsManager::GetInstance().Report(StatisticsEvents::FAIL_CHALLENGE, challengeNumber);
    SendProgression(ProgressionStatus::Fail, Progressions::GAME_IN_CHALLENGE_MODE, std::to_string(challengeNumber));
}

// Goes past StatisticsManager, so without a service nothing is sent. The id travels as a double, 7
// as 7.0.
void CharacterSelected(int characterId) {
    if (IAnalytics* analytics = Analytics())
        analytics->SendDesignEvent({StatisticsEvents::MANUAL_SELECT_CHARACTER, static_cast<double>(characterId)});
}

}  // namespace stackora::GameAnalytics
