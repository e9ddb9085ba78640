// GameData: the singleton, loading (preferences or the legacy file) and saving.

#include "game/progression/GameData.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "game/frame/WKConstants.h"
#include "game/progression/CharacterChallengeBase.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/LegacySaveFile.h"
#include "game/progression/PreferenceCodec.h"
#include "game/scene/IUpgrade.h"

namespace stackora {

namespace keys = game_data_keys;

namespace {
std::unique_ptr<GameData> g_instance;
constexpr int CHARACTER_CONDITIONS = 30;
}  // namespace

GameData& GameData::GetInstance() {
    if (!g_instance) g_instance = std::make_unique<GameData>();
    return *g_instance;
}

void GameData::ResetInstance() { g_instance.reset(); }

GameData::GameData() : upgrades(MakeUpgradeSequence()) {
    // Conditions of free characters 1 to 29 (index 0 is character 0, unlocked from the start).
    characterChallenges.resize(CHARACTER_CONDITIONS);
}

GameData::~GameData() = default;

void GameData::Init() {
    Platform& platform = Engine::Current().GetPlatform();
    fileName = platform.DataDirectory() + "/stackora21.secret";
    // Coins earned in a run would otherwise reach the store only when the run ends:
    // save too when the program ends by any path or goes to the background.
    platform.AddQuitListener([] { GameData::GetInstance().Save(); });
    platform.AddFocusListener([](bool focused) {
        if (!focused) GameData::GetInstance().Save();
    });
}

void GameData::Load() {
    PreferenceEntries prefs(Engine::Current().Prefs());
    if (prefs.GetBool(keys::PLAYER_PREFS)) LoadFromPreferences();
    else LoadLegacyFile();

    Engine::Current().Haptics().SetActive(data.vibrationEnabled);
    // Lists of another length than three are not ours: pick a fresh set.
    if (data.dailyChallengesIDs.size() != 3 || data.dailyChallengesCompleted.size() != 3) {
        data.dailyChallengesIDs = {-1, -1, -1};
        data.dailyChallengesCompleted = {false, false, false};
    }
    if (data.dailyChallengesIDs[0] == -1) {
        data.dailyChallengesCompleted = {false, false, false};
        data.dailyChallengesIDs = PickDailyChallenges();
    }
    ReplaceUnknownDailyChallenges(data.dailyChallengesIDs);
    loaded = true;
}

void GameData::LoadFromPreferences() {
    PreferenceEntries prefs(Engine::Current().Prefs());
    GameInfo& d = data;
    // An entry that is missing (or damaged) leaves the new player's value.
    auto readInt = [&](const char* key, int32_t& field) {
        if (prefs.Has(key)) field = prefs.GetInt(key);
    };
    auto readBool = [&](const char* key, bool& field) {
        if (prefs.Has(key)) field = prefs.GetBool(key);
    };
    auto keep = [](auto value, auto& field) {
        if (value) field = std::move(*value);
    };
    readInt(keys::CURRENT_SPECIAL_FIGURE_ID, d.currentSpecialFigureId);
    keep(prefs.GetIntArray(keys::UNLOCKED_FIGURES), d.unlockedFigures);
    readBool(keys::NIGHT_MODE, d.nightMode);
    readBool(keys::VIBRATION_ENABLED, d.vibrationEnabled);
    keep(prefs.GetIntArray(keys::CHALLENGES_COMPLETED), d.challengesCompleted);
    readInt(keys::BEST_SCORE, d.bestScore);
    readInt(keys::COINS, d.coins);
    readBool(keys::SOUND_ON, d.soundOn);
    readBool(keys::NEED_SHOW_TUTORIAL, d.needShowTutorial);
    readInt(keys::GAMES_PLAYED, d.gamesPlayed);
    readInt(keys::UPGRADES_PURCHASED, d.upgradesPurchased);
    readInt(keys::CHALLENGES_PLAYED, d.challengesPlayed);
    d.nextDailyChallengeTime = prefs.GetDate(keys::NEXT_DAYLY_CHALLENGE_TIME).value_or(DotNetDateTime::Now());
    keep(prefs.GetBoolArray(keys::DAILY_CHALLENGES_COMPLETED), d.dailyChallengesCompleted);
    keep(prefs.GetIntArray(keys::DAILY_CHALLENGES_IDS), d.dailyChallengesIDs);
    readInt(keys::BOOSTER_RAINBOW, d.boosterRainbow);
    readInt(keys::BOOSTER_DROP, d.boosterDrop);
    readInt(keys::BOOSTER_ROTATE, d.boosterRotate);
    keep(prefs.GetDateArray(keys::VISIT_DATES), d.visitDates);
    readInt(keys::DAILY_REWARDS, d.dailyRewards);
    readInt(keys::VISIT_DAYS_IN_A_ROW, d.visitDaysInARow);
    d.nextDailyRewardTime = prefs.GetDate(keys::NEXT_DAILY_REWARD_TIME).value_or(GameInfo::TomorrowAsDate());
    readBool(keys::PAID_CHARACTER, d.paidCharacter);
    keep(prefs.GetIntArray(keys::UNLOCKED_FIGURES_PAID), d.unlockedFiguresPaid);
}

void GameData::LoadLegacyFile() {
    LegacySaveRead read = LegacySaveFile::Read(fileName);
    switch (read.outcome) {
        case LegacySaveRead::Outcome::Missing:
            Log::Info("gamedata file doesn't exist");
            return;
        case LegacySaveRead::Outcome::Undecodable:
            Log::Error("data doesn't exist, load first." + read.error);
            return;
        case LegacySaveRead::Outcome::Unreadable:
            Log::Error("Load error: " + read.error);
            return;
        case LegacySaveRead::Outcome::Loaded: break;
    }
    GameInfo record;
    record.SetDefaultValues();
    data = record;
    ApplyLegacyMembers(read.info);
}

void GameData::ApplyLegacyMembers(const LegacyGameInfo& l) {
    GameInfo& d = data;
    auto apply = [](const auto& member, auto& field) {
        if (member) field = *member;
    };
    // Dates in the file are local wall-clock values, kept as they are.
    apply(l.currentSpecialFigureId, d.currentSpecialFigureId);
    apply(l.unlockedFigures, d.unlockedFigures);
    apply(l.nightMode, d.nightMode);
    apply(l.vibrationEnabled, d.vibrationEnabled);
    apply(l.challengesCompleted, d.challengesCompleted);
    apply(l.bestScore, d.bestScore);
    apply(l.coins, d.coins);
    apply(l.soundOn, d.soundOn);
    apply(l.needShowTutorial, d.needShowTutorial);
    apply(l.needShowRate, d.needShowRate);
    apply(l.gameplaysBeforeShowRate, d.gameplaysBeforeShowRate);
    apply(l.giftsTaken, d.giftsTaken);
    apply(l.nextGiftTime, d.nextGiftTime);
    apply(l.gamesPlayed, d.gamesPlayed);
    apply(l.gameplaysBeforeGift, d.gameplaysBeforeGift);
    apply(l.lastShowGiftTime, d.lastShowGiftTime);
    apply(l.currentBall, d.currentBall);
    apply(l.upgradesPurchased, d.upgradesPurchased);
    apply(l.challengesPlayed, d.challengesPlayed);
    apply(l.nextDailyChallengeTime, d.nextDailyChallengeTime);
    apply(l.dailyChallengesCompleted, d.dailyChallengesCompleted);
    apply(l.dailyChallengesIDs, d.dailyChallengesIDs);
    apply(l.noNeedAskPermissionForNotify, d.noNeedAskPermissionForNotify);
    apply(l.needSheduleLocalNotifications, d.needSheduleLocalNotifications);
    apply(l.boosterRainbow, d.boosterRainbow);
    apply(l.boosterDrop, d.boosterDrop);
    apply(l.boosterRotate, d.boosterRotate);
    apply(l.visitDates, d.visitDates);
    apply(l.dailyRewards, d.dailyRewards);
    apply(l.visitDaysInARow, d.visitDaysInARow);
    apply(l.nextDailyRewardTime, d.nextDailyRewardTime);
    apply(l.mirrorChallengesCompleted, d.mirrorChallengesCompleted);
    apply(l.specialChallengesCompleted, d.specialChallengesCompleted);
    apply(l.paidCharacter, d.paidCharacter);
    apply(l.unlockedFiguresPaid, d.unlockedFiguresPaid);
    apply(l.nextUpgradeTime, d.nextUpgradeTime);
    apply(l.bestScoreAR, d.bestScoreAR);
}

void GameData::Save() {
    PreferencesStore& store = Engine::Current().Prefs();
    PreferenceEntries prefs(store);
    const GameInfo& d = data;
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
    store.Save();
}

void GameData::AddCoins(int amount) {
    data.coins += amount;
    if (data.coins < 0) data.coins = 0;
}

bool GameData::OnEndGame(int score) {
    data.needShowTutorial = false;
    int oldBest = data.bestScore;
    data.bestScore = std::max(score, oldBest);
    ++data.gamesPlayed;
    ReportCharacterChallengeAction(CharacterChallengeAction::endGameInEndlessMode, data.gamesPlayed);
    Save();
    return oldBest != 0 && oldBest < score;
}

void GameData::SetVibrationEnabled(bool enabled) {
    Engine::Current().Haptics().SetActive(enabled);
    data.vibrationEnabled = enabled;
}

void GameData::SetNightMode(bool night) {
    data.nightMode = night;
    SceneObject* clear = Engine::Current().GetScene().Find("ClearCamera");
    if (Camera* camera = clear ? clear->GetComponent<Camera>() : nullptr)
        camera->SetBackgroundColor(night ? WKConstants::NIGHT_COLOR : Color::White());
}

void GameData::ResetAll() {
    if (WKConstants::DEBUG_MODE) data = GameInfo();
}

}  // namespace stackora
