#pragma once
// The single owner of saved data, created on first use and alive for the whole program.

#include <string>

#include "game/progression/ChallengeBase.h"
#include "game/progression/CharacterChallengeAction.h"
#include "game/progression/GameInfo.h"

namespace stackora {

class GameData {
public:
    static GameData& GetInstance();
    // Forgets the instance (tests start from a new player).
    static void ResetInstance();

    void Init();
    void Load();
    void Save();
    void OnVisitGame();
    void CheckDaylyReward();

    int GetBestScore() const { return data.bestScore; }
    int GetCoins() const { return data.coins; }
    int GamesPlayed() const { return data.gamesPlayed; }
    // Adds (or takes away) coins; never below zero. Does not save.
    void AddCoins(int amount);

    bool IsSoundOn() const { return data.soundOn; }
    void SetSound(bool on) { data.soundOn = on; }
    bool IsVibrationEnabled() const { return data.vibrationEnabled; }
    void SetVibrationEnabled(bool enabled);
    bool IsNightMode() const { return data.nightMode; }
    // Stores the flag and paints the clear camera's background.
    void SetNightMode(bool night);
    bool NeedShowTutorial() const { return data.needShowTutorial; }
    void SetNeedShowTutorial() { data.needShowTutorial = true; }

    int GetSpecialFigureID() const { return data.currentSpecialFigureId; }
    int GetCurrentCharacterID() const { return data.currentSpecialFigureId; }
    bool IsPaidCharacter() const { return data.paidCharacter; }

    void ApplyUpgrades();
    void ApplyNightToUpgrades(bool night);
    // The end of an endless game: true only for a new best that beats an earlier non-zero best.
    bool OnEndGame(int score);
    bool IsChallengeCompleted(int number, ChallengeType type) const;
    bool IsDaylyChallengeCompleted(int slot) const;
    void ReportCharacterChallengeAction(CharacterChallengeAction action, int data);

    GameInfo data;
    std::string fileName;
    bool loaded = false;
};

}  // namespace stackora
