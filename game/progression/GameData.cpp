// GameData: the singleton, loading (preferences or the legacy file) and saving.

#include "game/progression/GameData.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "game/frame/WKConstants.h"
#include "game/menus/GameAnalytics.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/CharacterChallengeBase.h"
#include "game/progression/CharacterConditionTable.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/LegacySaveFile.h"
#include "game/progression/PreferenceCodec.h"
#include "game/scene/IUpgrade.h"

namespace stackora {

namespace keys = game_data_keys;

namespace {
// The one live record is held here, filled at start-up and written back whole. Load takes it
// either from the preference entries, when their marker entry is valid, or from the older save
// file, then repairs the daily picks. Gameplay changes the record in memory, and Save copies it
// into the store entry by entry, so a change that is not followed by a save lasts only until the
// program ends. A flag carried from the import through Save into the next Load decides whether the
// older file is tried again.
std::unique_ptr<GameData> g_instance;
}  // namespace

// The reference holds until ResetInstance destroys the object; the next call then builds a new
// one, which has to go through Init and Load again before it carries saved progress.
GameData& GameData::GetInstance() {
    if (!g_instance) g_instance = std::make_unique<GameData>();
    return *g_instance;
}

void GameData::ResetInstance() { g_instance.reset(); }

// The order of the upgrade sequence matters: BuyUpgrade uses the number already bought as the
// index into both this list and the price table.
GameData::GameData() : upgrades(MakeUpgradeSequence()), characterChallenges(MakeCharacterChallenges()) {}

// Defined here rather than in the header because characterChallenges holds unique_ptr to a type
// the header only forward-declares, and deleting through it needs the complete type.
GameData::~GameData() = default;

// Runs before Load, since LoadLegacyFile reads from the fileName that is set here.
void GameData::Init() {
    Platform& platform = Engine::Current().GetPlatform();
    fileName = platform.DataDirectory() + "/stackora21.secret";
    // Coins earned in a run would otherwise reach the store only when the run ends:
    // save too when the program ends by any path or goes to the background.
    platform.AddQuitListener([] { GameData::GetInstance().Save(); });
    // Both listeners look the instance up when they fire instead of capturing this, so they do not
    // hold a dangling pointer after ResetInstance.
    platform.AddFocusListener([](bool focused) {
        if (!focused) GameData::GetInstance().Save();
    });
}

// Fills data from one of two sources, then brings it into a state the rest of the class can rely
// on: exactly three daily slots, with picks in each. Those checks come last because either source
// can deliver lists of any length.
void GameData::Load() {
    PreferencesStore& store = Engine::Current().Prefs();
    PreferenceEntries prefs(store);
    // A missing or damaged marker yields no value, which compares unequal to true just as a stored
    // false does, so all three cases go to the other branch.
    if (prefs.GetBool(keys::PLAYER_PREFS) == true) {
        // The preferences are read before the file is tried. If the import fails again, these
        // values stay in use; if it succeeds, it replaces them entirely.
        LoadFromPreferences(prefs);
        // The record saved since a failed import gives way to the file once it reads.
        if (prefs.GetBool(keys::LEGACY_FILE_NOT_IMPORTED) == true && LoadLegacyFile())
            store.KeepCopyBeforeNextSave();
        // Saving writes new values over damaged entries: keep what was there for support.
        if (prefs.FoundDamage()) store.KeepCopyBeforeNextSave();
    } else {
        // An empty store is simply a first start and needs neither a log line nor a copy.
        if (!store.Entries().empty()) {
            Log::Error("saved data without a valid " + std::string(keys::PLAYER_PREFS) +
                       " entry is not read; a copy of it is kept before the next save");
            store.KeepCopyBeforeNextSave();
        }
        // The result is not needed here: when the file is missing or fails, data keeps the values
        // it was constructed with.
        LoadLegacyFile();
    }

    // Done after loading so that the device follows the player's stored choice whichever source it
    // came from.
    Engine::Current().Haptics().SetActive(data.vibrationEnabled);
    // Lists of another length than three are not ours: pick a fresh set.
    if (data.dailyChallengesIDs.size() != 3 || data.dailyChallengesCompleted.size() != 3) {
        // The -1 in the first slot is what triggers the fresh pick below. A loaded list of two
        // ids, for example, becomes -1, -1, -1 here and three real picks a few lines later. The
        // length test also has to come first because an empty list has no element 0 to look at.
        data.dailyChallengesIDs = {-1, -1, -1};
        data.dailyChallengesCompleted = {false, false, false};
    }
    if (data.dailyChallengesIDs[0] == -1) {
        data.dailyChallengesCompleted = {false, false, false};
        data.dailyChallengesIDs = PickDailyChallenges();
    }
    ReplaceUnknownDailyChallenges(data.dailyChallengesIDs);
    loaded = true;
    // SetUpgradesPurchased ends in a Save, so it must wait until the record is loaded; run
    // earlier, it would write a new player's values over the stored progress.
    if (upgradesAtStart) SetUpgradesPurchased(*upgradesAtStart);
}

// Reads the same entries that Save writes. A field added to one needs its counterpart in the
// other, or it falls back to its starting value at the next launch.
void GameData::LoadFromPreferences(const PreferenceEntries& prefs) {
    GameInfo& d = data;
    // An entry that is missing or damaged leaves the new player's value. Every integer
    // of the record is a count or an id: none is negative.
    auto readCount = [&](const char* key, int32_t& field) {
        if (auto value = prefs.GetInt(key, 0)) field = *value;
    };
    // The value is taken by copy so that lists can be moved into the field; when the entry gave no
    // value, the field is not touched.
    auto keep = [](auto value, auto& field) {
        if (value) field = std::move(*value);
    };
    readCount(keys::CURRENT_SPECIAL_FIGURE_ID, d.currentSpecialFigureId);
    keep(prefs.GetIntArray(keys::UNLOCKED_FIGURES), d.unlockedFigures);
    keep(prefs.GetBool(keys::NIGHT_MODE), d.nightMode);
    keep(prefs.GetBool(keys::VIBRATION_ENABLED), d.vibrationEnabled);
    keep(prefs.GetIntArray(keys::CHALLENGES_COMPLETED), d.challengesCompleted);
    readCount(keys::BEST_SCORE, d.bestScore);
    readCount(keys::COINS, d.coins);
    keep(prefs.GetBool(keys::SOUND_ON), d.soundOn);
    keep(prefs.GetBool(keys::NEED_SHOW_TUTORIAL), d.needShowTutorial);
    readCount(keys::GAMES_PLAYED, d.gamesPlayed);
    readCount(keys::UPGRADES_PURCHASED, d.upgradesPurchased);
    readCount(keys::CHALLENGES_PLAYED, d.challengesPlayed);
    // Unlike the other fields, the two dates are assigned even when their entry is missing. Now
    // makes the daily challenges available at once, because IsDaylyChallengesAvailable accepts a
    // time equal to the present.
    d.nextDailyChallengeTime = prefs.GetDate(keys::NEXT_DAYLY_CHALLENGE_TIME).value_or(DotNetDateTime::Now());
    keep(prefs.GetBoolArray(keys::DAILY_CHALLENGES_COMPLETED), d.dailyChallengesCompleted);
    keep(prefs.GetIntArray(keys::DAILY_CHALLENGES_IDS), d.dailyChallengesIDs);
    readCount(keys::BOOSTER_RAINBOW, d.boosterRainbow);
    readCount(keys::BOOSTER_DROP, d.boosterDrop);
    readCount(keys::BOOSTER_ROTATE, d.boosterRotate);
    keep(prefs.GetDateArray(keys::VISIT_DATES), d.visitDates);
    readCount(keys::DAILY_REWARDS, d.dailyRewards);
    readCount(keys::VISIT_DAYS_IN_A_ROW, d.visitDaysInARow);
    // A missing date becomes tomorrow, the same value OnGetDailyReward sets after a reward is
    // taken.
    d.nextDailyRewardTime = prefs.GetDate(keys::NEXT_DAILY_REWARD_TIME).value_or(GameInfo::TomorrowAsDate());
    keep(prefs.GetBool(keys::PAID_CHARACTER), d.paidCharacter);
    keep(prefs.GetIntArray(keys::UNLOCKED_FIGURES_PAID), d.unlockedFiguresPaid);
    keep(prefs.GetTextArray(keys::DELIVERED_PURCHASES), d.deliveredPurchases);
}

// Replaces data only when the file was read completely; each other outcome returns false before
// data is touched. A missing file does not count as a failed import, so the next Save clears the
// retry entry in that case.
bool GameData::LoadLegacyFile() {
    LegacySaveRead read = LegacySaveFile::Read(fileName);
    // A file that fails is left as it is and tried again at the next start.
    legacyImportFailed_ =
        read.outcome != LegacySaveRead::Outcome::Loaded && read.outcome != LegacySaveRead::Outcome::Missing;
    switch (read.outcome) {
        case LegacySaveRead::Outcome::Missing:
            Log::Info("gamedata file doesn't exist");
            return false;
        case LegacySaveRead::Outcome::Undecodable:
            Log::Error("data doesn't exist, load first." + read.error);
            return false;
        case LegacySaveRead::Outcome::Unreadable:
        case LegacySaveRead::Outcome::WrongRecord:
            Log::Error("Load error: " + read.error);
            return false;
        case LegacySaveRead::Outcome::Loaded: break;
    }
    // Starting from a default record means that a member the file lacks gets its default, not a
    // value read from the preferences a moment earlier.
    GameInfo record;
    record.SetDefaultValues();
    data = record;
    ApplyLegacyMembers(read.info);
    return true;
}

// Each member of the file is optional, and only those present overwrite the defaults that
// LoadLegacyFile has just put into data.
void GameData::ApplyLegacyMembers(const LegacyGameInfo& l) {
    GameInfo& d = data;
    auto apply = [](const auto& member, auto& field) {
        if (member) field = *member;
    };
    // Counts and ids as in the preferences: a negative one is damage, and keeps its default.
    auto applyCount = [](const char* name, const std::optional<int32_t>& member, int32_t& field) {
        // Three cases: a negative value, say -5 coins, is logged and dropped; zero or more is
        // copied; an absent member does nothing and is not logged.
        if (member && *member < 0)
            Log::Warning(std::string("legacy save member ") + name + " is negative (" + std::to_string(*member) +
                         "); keeping its default");
        else if (member) field = *member;
    };
    // Dates in the file are local wall-clock values, kept as they are.
    applyCount("currentSpecialFigureId", l.currentSpecialFigureId, d.currentSpecialFigureId);
    apply(l.unlockedFigures, d.unlockedFigures);
    apply(l.nightMode, d.nightMode);
    apply(l.vibrationEnabled, d.vibrationEnabled);
    apply(l.challengesCompleted, d.challengesCompleted);
    applyCount("bestScore", l.bestScore, d.bestScore);
    applyCount("coins", l.coins, d.coins);
    apply(l.soundOn, d.soundOn);
    apply(l.needShowTutorial, d.needShowTutorial);
    apply(l.needShowRate, d.needShowRate);
    apply(l.gameplaysBeforeShowRate, d.gameplaysBeforeShowRate);
    apply(l.giftsTaken, d.giftsTaken);
    apply(l.nextGiftTime, d.nextGiftTime);
    applyCount("gamesPlayed", l.gamesPlayed, d.gamesPlayed);
    apply(l.gameplaysBeforeGift, d.gameplaysBeforeGift);
    apply(l.lastShowGiftTime, d.lastShowGiftTime);
    apply(l.currentBall, d.currentBall);
    applyCount("upgradesPurchased", l.upgradesPurchased, d.upgradesPurchased);
    applyCount("challengesPlayed", l.challengesPlayed, d.challengesPlayed);
    apply(l.nextDailyChallengeTime, d.nextDailyChallengeTime);
    apply(l.dailyChallengesCompleted, d.dailyChallengesCompleted);
    apply(l.dailyChallengesIDs, d.dailyChallengesIDs);
    apply(l.noNeedAskPermissionForNotify, d.noNeedAskPermissionForNotify);
    apply(l.needSheduleLocalNotifications, d.needSheduleLocalNotifications);
    applyCount("boosterRainbow", l.boosterRainbow, d.boosterRainbow);
    applyCount("boosterDrop", l.boosterDrop, d.boosterDrop);
    applyCount("boosterRotate", l.boosterRotate, d.boosterRotate);
    apply(l.visitDates, d.visitDates);
    applyCount("dailyRewards", l.dailyRewards, d.dailyRewards);
    applyCount("visitDaysInARow", l.visitDaysInARow, d.visitDaysInARow);
    apply(l.nextDailyRewardTime, d.nextDailyRewardTime);
    apply(l.mirrorChallengesCompleted, d.mirrorChallengesCompleted);
    apply(l.specialChallengesCompleted, d.specialChallengesCompleted);
    apply(l.paidCharacter, d.paidCharacter);
    apply(l.unlockedFiguresPaid, d.unlockedFiguresPaid);
    apply(l.nextUpgradeTime, d.nextUpgradeTime);
    apply(l.bestScoreAR, d.bestScoreAR);
}

// Writes the full set of entries each time, whatever changed. To make another field last, give it
// a key, a line here and a matching read in LoadFromPreferences.
void GameData::Save() {
    PreferencesStore& store = Engine::Current().Prefs();
    PreferenceEntries prefs(store);
    const GameInfo& d = data;
    // Without this marker the next Load would not read the other entries at all and would turn to
    // the older file instead.
    prefs.SetBool(keys::PLAYER_PREFS, true);
    prefs.SetInt(keys::CURRENT_SPECIAL_FIGURE_ID, d.currentSpecialFigureId);
    prefs.SetIntArray(keys::UNLOCKED_FIGURES, d.unlockedFigures);
    prefs.SetBool(keys::NIGHT_MODE, d.nightMode);
    prefs.SetBool(keys::VIBRATION_ENABLED, d.vibrationEnabled);
    prefs.SetIntArray(keys::CHALLENGES_COMPLETED, d.challengesCompleted);
    prefs.SetInt(keys::BEST_SCORE, d.bestScore);
    prefs.SetInt(keys::COINS, d.coins);
    prefs.SetBool(keys::SOUND_ON, d.soundOn);
    prefs.SetBool(keys::NEED_SHOW_TUTORIAL, d.needShowTutorial);
    prefs.SetInt(keys::GAMES_PLAYED, d.gamesPlayed);
    prefs.SetInt(keys::UPGRADES_PURCHASED, d.upgradesPurchased);
    prefs.SetInt(keys::CHALLENGES_PLAYED, d.challengesPlayed);
    prefs.SetDate(keys::NEXT_DAYLY_CHALLENGE_TIME, d.nextDailyChallengeTime);
    prefs.SetBoolArray(keys::DAILY_CHALLENGES_COMPLETED, d.dailyChallengesCompleted);
    prefs.SetIntArray(keys::DAILY_CHALLENGES_IDS, d.dailyChallengesIDs);
    prefs.SetInt(keys::BOOSTER_RAINBOW, d.boosterRainbow);
    prefs.SetInt(keys::BOOSTER_DROP, d.boosterDrop);
    prefs.SetInt(keys::BOOSTER_ROTATE, d.boosterRotate);
    prefs.SetDateArray(keys::VISIT_DATES, d.visitDates);
    prefs.SetInt(keys::DAILY_REWARDS, d.dailyRewards);
    prefs.SetInt(keys::VISIT_DAYS_IN_A_ROW, d.visitDaysInARow);
    prefs.SetDate(keys::NEXT_DAILY_REWARD_TIME, d.nextDailyRewardTime);
    prefs.SetBool(keys::PAID_CHARACTER, d.paidCharacter);
    prefs.SetIntArray(keys::UNLOCKED_FIGURES_PAID, d.unlockedFiguresPaid);
    prefs.SetTextArray(keys::DELIVERED_PURCHASES, d.deliveredPurchases);
    // The entry makes the next Load try the file once more. It has to be deleted after a
    // successful import: left in place, it would let the old file replace newer progress at each
    // start.
    if (legacyImportFailed_) prefs.SetBool(keys::LEGACY_FILE_NOT_IMPORTED, true);
    else store.DeleteKey(keys::LEGACY_FILE_NOT_IMPORTED);
    // The calls above only fill in entries; this one writes the store out.
    store.Save();
}

bool GameData::IsPurchaseDelivered(const std::string& transactionId) const {
    const auto& delivered = data.deliveredPurchases;
    return std::find(delivered.begin(), delivered.end(), transactionId) != delivered.end();
}

void GameData::RememberDeliveredPurchase(const std::string& transactionId) {
    // An empty id identifies no transaction, and a known one is not moved to the end, so a
    // repeated id never pushes another one out.
    if (transactionId.empty() || IsPurchaseDelivered(transactionId)) return;
    auto& delivered = data.deliveredPurchases;
    delivered.push_back(transactionId);
    // New ids go to the back, so the front holds the oldest. With 65 entries the range to erase is
    // the first one alone; a loaded list that had grown to 70 would lose six at once.
    if (delivered.size() > DELIVERED_PURCHASES_KEPT)
        delivered.erase(delivered.begin(), delivered.end() - static_cast<std::ptrdiff_t>(DELIVERED_PURCHASES_KEPT));
}

void GameData::AddCoins(int amount) {
    AddToCount(data.coins, amount);
}

bool GameData::OnEndGame(int score) {
    data.needShowTutorial = false;
    // Read before the next line overwrites it, because the return value compares the score with
    // the earlier best. With a best of 50, a score of 80 returns true and 50 returns false; with a
    // best of 0, a score of 80 is stored but returns false.
    int oldBest = data.bestScore;
    data.bestScore = std::max(score, oldBest);
    // Counted before the report below, so the reported total includes the game that just ended.
    AddToCount(data.gamesPlayed, 1);
    ReportCharacterChallengeAction(CharacterChallengeAction::endGameInEndlessMode, data.gamesPlayed);
    AchievementsManager::GetInstance().ReportScore(score);
    GameAnalytics::EndlessRunEnded(score);
    Save();
    return oldBest != 0 && oldBest < score;
}

// Switches the device at once but leaves the store alone; the choice is written by the next Save,
// at the latest when the program quits or loses focus.
void GameData::SetVibrationEnabled(bool enabled) {
    Engine::Current().Haptics().SetActive(enabled);
    data.vibrationEnabled = enabled;
}

void GameData::SetNightMode(bool night) {
    data.nightMode = night;
    SceneObject* clear = Engine::Current().GetScene().Find("ClearCamera");
    // A scene without that object, or an object without a camera, is accepted: the flag is stored
    // and only the repainting is skipped.
    if (Camera* camera = clear ? clear->GetComponent<Camera>() : nullptr)
        camera->SetBackgroundColor(night ? WKConstants::NIGHT_COLOR : Color::White());
}

// Replaces the record in memory only. The store keeps the old one until the next Save, and outside
// debug mode the call does nothing.
void GameData::ResetAll() {
    if (WKConstants::DEBUG_MODE) data = GameInfo();
}

}  // namespace stackora
