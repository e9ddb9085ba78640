#pragma once
// The desktop's leaderboard view: the best ten scores of the local board with the day
// each was made, on a panel over whatever screen is on top. It closes with its close
// button, the back key or a touch outside the panel (the panel is its modal).

#include <chrono>
#include <string>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Ref.h"
#include "engine/services/Leaderboard.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKGuiObject;

// One line of the list, filled by the screen.
class LeaderboardRow : public Component {
public:
    // Place 1 to 10; the first three wear a medal of their colour.
    void Show(int place, const LeaderboardEntry* entry);

    Ref<TextLabel> place, score, date;
    Ref<SpriteRenderer> medal;
    std::vector<Color> medalColors;
};

class LeaderboardState : public WKGameState {
public:
    // Opens the screen over the top state; the local board calls it on a later frame.
    static void Open();
    // The day of an instant in the device's time zone, as "2025-03-01".
    static std::string LocalDate(std::chrono::system_clock::time_point instant);

    void Init() override;
    void OnAndroidBackTouch() override;
    void Close();

    Ref<WKGuiObject> buttonClose;
    Ref<SceneObject> rows;
    PrefabRef rowTemplate;
    float rowStep = 88;
    bool closing = false;
};

}  // namespace stackora
