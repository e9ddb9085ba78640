#include "game/progression/GameData.h"

#include <algorithm>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "game/frame/WKConstants.h"

namespace stackora {

namespace {
std::unique_ptr<GameData> g_instance;
}

GameData& GameData::GetInstance() {
    if (!g_instance) g_instance = std::make_unique<GameData>();
    return *g_instance;
}

void GameData::ResetInstance() { g_instance.reset(); }

void GameData::Init() { fileName = Engine::Current().GetPlatform().DataDirectory() + "/stackora21.secret"; }

void GameData::Load() {
    Engine::Current().Haptics().SetActive(data.vibrationEnabled);
    loaded = true;
}

void GameData::Save() {}

void GameData::OnVisitGame() {}

void GameData::CheckDaylyReward() {}

void GameData::AddCoins(int amount) {
    data.coins += amount;
    if (data.coins < 0) data.coins = 0;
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

void GameData::ApplyUpgrades() {}

void GameData::ApplyNightToUpgrades(bool) {}

bool GameData::OnEndGame(int score) {
    data.needShowTutorial = false;
    int oldBest = data.bestScore;
    data.bestScore = std::max(score, oldBest);
    ++data.gamesPlayed;
    ReportCharacterChallengeAction(CharacterChallengeAction::endGameInEndlessMode, data.gamesPlayed);
    Save();
    return oldBest != 0 && oldBest < score;
}

bool GameData::IsChallengeCompleted(int number, ChallengeType type) const {
    const auto& list = type == ChallengeType::special ? data.specialChallengesCompleted : data.challengesCompleted;
    return std::find(list.begin(), list.end(), number) != list.end();
}

bool GameData::IsDaylyChallengeCompleted(int slot) const {
    return slot >= 0 && slot < static_cast<int>(data.dailyChallengesCompleted.size()) && data.dailyChallengesCompleted[slot];
}

void GameData::ReportCharacterChallengeAction(CharacterChallengeAction, int) {}

}  // namespace stackora
