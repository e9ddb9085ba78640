#pragma once
// The single owner of saved data: created on first use, alive for the whole program,
// loaded once at start-up and written whole by Save at the game's save points.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/States.h"
#include "game/progression/ChallengeBase.h"
#include "game/progression/CharacterChallengeAction.h"
#include "game/progression/GameInfo.h"
#include "game/progression/SavedCount.h"

namespace stackora {

class IUpgrade;
class CharacterChallengeBase;
struct LegacyGameInfo;
class PreferenceEntries;

class GameData {
public:
    static GameData& GetInstance();
    // Forgets the instance (tests start from a new player).
    static void ResetInstance();
    GameData();
    ~GameData();

    // Lifecycle.
    void Init();
    void Load();
    void Save();

    // Score, coins and counters.
    int GetBestScore() const { return data.bestScore; }
    int GetCoins() const { return data.coins; }
    int GamesPlayed() const { return data.gamesPlayed; }
    int GetChallengesPlayed() const { return data.challengesPlayed; }
    // Adds (or takes away) coins; never below zero nor above the largest int32. Does not save.
    void AddCoins(int amount);
    // The end of an endless game: true only for a new best that beats an earlier non-zero best.
    bool OnEndGame(int score);

    // Settings.
    bool IsSoundOn() const { return data.soundOn; }
    void SetSound(bool on) { data.soundOn = on; }
    bool IsVibrationEnabled() const { return data.vibrationEnabled; }
    void SetVibrationEnabled(bool enabled);
    bool IsNightMode() const { return data.nightMode; }
    // Stores the flag and paints the clear camera's background.
    void SetNightMode(bool night);
    bool NeedShowTutorial() const { return data.needShowTutorial; }
    void SetNeedShowTutorial() { data.needShowTutorial = true; }

    // Challenges.
    int GetChallengesCompleted() const;
    bool IsChallengeCompleted(int number, ChallengeType type) const;
    // True when this completion finished all three daily challenges.
    bool CompleteChallenge(int number, bool daily, ChallengeType type);
    void OnPlayChallenge();
    int GetFirstUncompletedChallenge() const;

    // Daily challenges.
    bool IsDaylyChallengesAvailable() const;
    std::string GetTimeBeforeDaylyChallenges() const;
    bool IsDaylyChallengeCompleted(int slot) const;
    // A fresh challenge of today's daily slot (0 to 2), from its daily table; null (with a
    // log line) for another slot. The caller owns it.
    std::shared_ptr<ChallengeBase> GetDaylyChallenge(int slot) const;
    static std::string To2DigitsString(int value);
    // The hours, minutes and seconds components of a span, two digits each, joined by
    // ":" (days are not shown; a span already past shows zeros).
    static std::string CountdownText(DotNetDateTime::Duration span);

    // Characters.
    int GetSpecialFigureID() const { return data.currentSpecialFigureId; }
    int GetCurrentCharacterID() const { return data.currentSpecialFigureId; }
    bool IsPaidCharacter() const { return data.paidCharacter; }
    int GetCharactersUnlocked() const { return static_cast<int>(data.unlockedFigures.size()); }
    int GetPaidCharactersUnlocked() const { return static_cast<int>(data.unlockedFiguresPaid.size()); }
    bool IsCharacterUnlocked(int id, bool paid) const;
    // Selects an unlocked character and saves; a locked or unknown one is refused with a
    // log line and the selection stays.
    void SetCurrentCharacter(int id, bool paid);
    void UnlockNewCharacter(int id, bool paid);
    // Unlocks every free character whose condition is met and announces the first
    // waiting one (see AnnounceNextCharacter). True when one is announced.
    bool CheckNewCharacterUnlocked();
    // Characters are bought for CHARACTER_PRICE coins each: a paid one of the catalogue
    // that is not bought yet, with coins enough.
    bool CanBuyCharacter(int id) const;
    // Takes the price, unlocks the paid character, selects it and saves; false, with
    // nothing changed, when CanBuyCharacter says no.
    bool BuyCharacter(int id);
    void ReportCharacterChallengeAction(CharacterChallengeAction action, int value);
    std::string GetCharacterChallengeDesctiption(int n) const;
    std::string GetCharacterChallengeProgress(int n) const;

    // Upgrades.
    int GetUpgradesPurchased() const { return data.upgradesPurchased; }
    // -1 once all are bought.
    int GetNextUpgradePrice() const;
    bool HasNewUpgrade() const { return GetNextUpgradePrice() != -1; }
    bool CanBuyUpgrade() const;
    bool EnoughCoinsForUpgrade() const { return CanBuyUpgrade(); }
    // Takes the price (the caller made sure it is there), counts, schedules and saves;
    // returns the upgrade just bought, or null when all are bought.
    std::shared_ptr<IUpgrade> BuyUpgrade();
    // The first `count` upgrades bought, written and saved as purchases would leave them
    // (without taking coins or reporting anything): --upgrades.
    void SetUpgradesPurchased(int count);
    void ApplyUpgrades();
    void ApplyNightToUpgrades(bool night);

    // Boosters.
    int GetRainbowBoosters() const { return data.boosterRainbow; }
    int GetDropBoosters() const { return data.boosterDrop; }
    int GetRotateBoosters() const { return data.boosterRotate; }
    void SpentRainbowBooster() { AddToCount(data.boosterRainbow, -1); }
    void SpentDropBooster() { AddToCount(data.boosterDrop, -1); }
    void SpentRotateBooster() { AddToCount(data.boosterRotate, -1); }
    void AddBoosters(int rainbow, int drop, int rotate);

    // Store purchases. A transaction remembered here has been granted: its record goes
    // into the same save as what the grant gave, so a purchase the store hands over
    // again is recognised even after a crash. The latest DELIVERED_PURCHASES_KEPT are
    // kept; the store only hands over again the few it has not struck off. Does not save.
    bool IsPurchaseDelivered(const std::string& transactionId) const;
    void RememberDeliveredPurchase(const std::string& transactionId);
    static constexpr size_t DELIVERED_PURCHASES_KEPT = 64;

    // Visits and the daily reward.
    void OnVisitGame();
    // Whether a daily reward is due (the daily-reward screen shows it).
    bool IsDailyRewardDue() const;
    // Opens the daily-reward screen on today's day of the chain when a reward is due.
    void CheckDaylyReward();
    GameInfo::DateTime GetNextDailyRewardTime() const { return data.nextDailyRewardTime; }
    void OnGetDailyReward();

    void ResetAll();

    static constexpr int CHARACTER_PRICE = 100;
    // Prices of the upgrades in the order they are bought.
    static constexpr std::array<int32_t, 24> UPGRADE_PRICES = {15,  20,  30,  50,  70,  90,  110, 130,
                                                               150, 170, 190, 210, 230, 250, 280, 310,
                                                               330, 350, 370, 390, 410, 430, 450, 470};

    // Set from the command line (--upgrades): applied when the record has loaded.
    static inline std::optional<int> upgradesAtStart;

    GameInfo data;
    std::string fileName;
    bool loaded = false;
    std::array<int32_t, 24> upgradesPrices = UPGRADE_PRICES;
    std::vector<std::shared_ptr<IUpgrade>> upgrades;
    bool challengePlayed = false;
    std::vector<std::unique_ptr<CharacterChallengeBase>> characterChallenges;
    // The screen that announces a new character (tests point it at a stand-in).
    std::string characterUnlockStatePath = States::CHARACTER_UNLOCK_STATE;

private:
    void LoadFromPreferences(const PreferenceEntries& prefs);
    // True when the file's record replaced `data`.
    bool LoadLegacyFile();
    void ApplyLegacyMembers(const LegacyGameInfo& legacy);
    void GenerateNewDailyChallenges();
    // Pushes the unlock screen for the next character in charactersToAnnounce; that
    // screen calls CheckNewCharacterUnlocked when it closes, which brings the next. A
    // screen that can't be made leaves a log line and the next character follows at once.
    bool AnnounceNextCharacter();
    // Whether a character of that kind is in the shape catalogue (any id when the
    // scene has no catalogue).
    static bool InCatalogue(int id, bool paid);

    // Newly unlocked characters not yet shown, oldest first.
    std::deque<int> charactersToAnnounce;

    // A legacy file is there but could not be read: it is tried again at the next start.
    bool legacyImportFailed_ = false;
};

}  // namespace stackora
