#pragma once
// The moments that send a design event and a progression event together, and the one
// design event sent straight to the analytics service. The screens and the play state
// call these; single design events go through StatisticsManager::Report.

namespace stackora::GameAnalytics {

// The main menu starts an endless run.
void EndlessRunStarted();
// An endless run ended with `score` (GameData::OnEndGame).
void EndlessRunEnded(int score);
// A challenge run starts, is completed or is failed.
void ChallengeStarted(int challengeNumber);
void ChallengeCompleted(int challengeNumber);
void ChallengeFailed(int challengeNumber);
// The player picked an unlocked character.
void CharacterSelected(int characterId);

}  // namespace stackora::GameAnalytics
