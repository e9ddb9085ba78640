/*
 * Chooses the leaderboard and its behaviour by operating system and hands the work to the engine's
 * leaderboard service. The service is looked up afresh for each use, and without one nothing is
 * posted or shown. `Init` settles the system that later calls go by and sets the view opener
 * before it signs in. A refusal ends as a warning in the log and does not reach the caller.
 */
#include "game/progression/AchievementsManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/frame/WKConstants.h"
#include "game/progression/LeaderboardState.h"

namespace stackora {

namespace {

// Null when no engine runs or the engine holds no leaderboard service, so callers test it before
// use.
ILeaderboard* Service() {
    return Engine::HasCurrent() ? Engine::Current().GetServices().leaderboard.get() : nullptr;
}

// A refusal of the service is logged with its message alone; play goes on.
void LogRefusal(const ILeaderboard::Error& error, const std::string& prefix = "") {
    if (error) Log::Warning(prefix + *error);
}

}  // namespace

AchievementsManager& AchievementsManager::GetInstance() {
    static AchievementsManager instance;
    if (!g_instance) g_instance = &instance;
    return *g_instance;
}

// The system given to `Init` wins over the platform's. Before `Init` the running engine is asked,
// and without an engine the answer is `Other`.
OperatingSystemFamily AchievementsManager::System() const {
    if (system_) return *system_;
    return Engine::HasCurrent() ? Engine::Current().GetPlatform().OsFamily() : OperatingSystemFamily::Other;
}

// Needs a running engine, while the overload below copes without one.
void AchievementsManager::Init() { Init(Engine::Current().GetPlatform().OsFamily()); }

void AchievementsManager::Init(OperatingSystemFamily system) {
    system_ = system;
    // Where the platform has no leaderboard view of its own, ours opens.
    if (ILeaderboard* service = Service()) service->SetViewOpener(&LeaderboardState::Open);
    // The Android store's board needs no sign-in.
    if (system == OperatingSystemFamily::Android) return;
    // The callback captures nothing and finds the manager through `GetInstance`, so it holds no
    // pointer to it.
    if (ILeaderboard* service = Service())
        LogRefusal(service->Authenticate([](bool success) { GetInstance().OnAuthenticate(success); }),
                   "exception during initilialization: ");
}

void AchievementsManager::ReportScore(int score) {
    ILeaderboard* service = Service();
    if (!service) return;
    switch (System()) {
        case OperatingSystemFamily::IOS: LogRefusal(service->ReportScore(WKConstants::IOS_LEADERBOARD_ID, score)); break;
        case OperatingSystemFamily::Android:
            LogRefusal(service->ReportScore(WKConstants::LEADERBOARD_ID_ANDROID, score));
            break;
        // Systems without a store's board keep the scores on the local one.
        default: LogRefusal(service->ReportScore(WKConstants::DESKTOP_LEADERBOARD_ID, score)); break;
    }
}

void AchievementsManager::ShowLeaderboardsUI() {
    OperatingSystemFamily system = System();
    if (system == OperatingSystemFamily::Windows || system == OperatingSystemFamily::Android) return;
    if (ILeaderboard* service = Service()) LogRefusal(service->ShowLeaderboard());
}

std::vector<LeaderboardEntry> AchievementsManager::GetBestScores(int count) const {
    ILeaderboard* service = Service();
    return service ? service->BestScores(WKConstants::DESKTOP_LEADERBOARD_ID, count) : std::vector<LeaderboardEntry>{};
}

void AchievementsManager::ReportAchievementAction(AchievementActions action_name, int data) {
    OperatingSystemFamily system = System();
    if (system != OperatingSystemFamily::IOS && system != OperatingSystemFamily::Android) return;
    auto& achievements = system == OperatingSystemFamily::IOS ? allAchievementsIOS : allAchievementsAndroid;
    for (auto& achievement : achievements) {
        // Skipping completed achievements means one that completes here is not reported again by
        // the next action.
        if (achievement->IsCompleted()) continue;
        achievement->ReportAchievementAction(action_name, data);
        if (achievement->IsCompleted()) ReportAchievement(achievement->GetName());
    }
}

}  // namespace stackora
