/*
 * Shows the best scores as a fixed list of ten rows. Open pushes the screen, Init fetches the
 * scores and builds the rows from a template, and LeaderboardRow fills in its own labels and
 * medal. The close button and the Android back key both lead to Close, which plays the hide tweens
 * and leaves the pop to a timer.
 */
#include "game/progression/LeaderboardState.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/AchievementsManager.h"

namespace stackora {

STACKORA_COMPONENT(LeaderboardRow, Component, FIELD(place), FIELD(score), FIELD(date), FIELD(medal),
                   FIELD(medalColors));
STACKORA_COMPONENT(LeaderboardState, WKGameState, FIELD(buttonClose), FIELD(rows), FIELD(rowTemplate),
                   FIELD(rowStep));

void LeaderboardRow::Show(int n, const LeaderboardEntry* entry) {
    if (TextLabel* label = place.Get()) label->SetText(std::to_string(n));
    if (TextLabel* label = score.Get()) label->SetText(entry ? std::to_string(entry->score) : "-");
    if (TextLabel* label = date.Get()) label->SetText(entry ? LeaderboardState::LocalDate(entry->postedAt) : "");
    if (SpriteRenderer* m = medal.Get()) {
        // Places count from 1 and colors from 0: with three colors, place 3 uses index 2 and place
        // 4 has no medal. An empty row gets none either.
        bool medalled = entry && n >= 1 && n <= static_cast<int>(medalColors.size());
        m->Object().SetActive(medalled);
        if (!medalled) return;
        m->SetColor(medalColors[n - 1]);
        // A medal carries a white number.
        if (TextLabel* label = place.Get()) label->SetColor(Color::White());
    }
}

void LeaderboardState::Open() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(States::LEADERBOARD_STATE);
}

std::string LeaderboardState::LocalDate(std::chrono::system_clock::time_point instant) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
#ifdef _WIN32
    // The two platforms take these arguments in opposite order.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give 2024-01-05.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

void LeaderboardState::Init() {
    if (WKGuiObject* close = buttonClose.Get()) close->SetHandler([this] { Close(); });
    SceneObject* list = rows.Get();
    if (!list) return;
    std::vector<LeaderboardEntry> best = AchievementsManager::GetInstance().GetBestScores(10);
    for (int i = 0; i < 10; ++i) {
        SceneObject* line = Engine::Current().GetResources().Instantiate(rowTemplate, list);
        LeaderboardRow* row = line ? line->GetComponent<LeaderboardRow>() : nullptr;
        if (!row) continue;
        line->transform.SetLocalPosition({0, -rowStep * i, 0});
        // Rows past the end of the scores get null and show a dash. The pointer is valid only
        // while best lives, so Show must not keep it.
        row->Show(i + 1, i < static_cast<int>(best.size()) ? &best[i] : nullptr);
    }
}

void LeaderboardState::OnAndroidBackTouch() { Close(); }

void LeaderboardState::Close() {
    // A second tap during the hide tweens would otherwise add another timer.
    if (closing) return;
    closing = true;
    RunHideGuiTweens();
    Ref<LeaderboardState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            WKStateManager* manager = WKStateManager::GetInstance();
            // The screen may be gone or covered by another by the time the timer fires. The Ref
            // covers the first case, and the top-state test avoids popping someone else's screen.
            if (self && manager && manager->GetTopState() == self.Get()) manager->PopState();
        },
        0.3f, 1));
}

}  // namespace stackora
