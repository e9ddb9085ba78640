#pragma once
// Helpers for the menu screens' tests: a game whose preferences live in a real file,
// a fixed local wall clock, and presses of a screen's buttons by name.

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "engine/prefs_test_support.h"
#include "game/frame/ScreenContents.h"
#include "game/gui/WKGuiObject.h"
#include "game_fixture.h"

namespace stackora::testing {

// Day `day` after 2024-06-03 at hh:mm:ss local time (weeks away from any clock change).
inline Clock::TimePoint LocalTime(int day, int hour, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 3 + day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class ScreenTest : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        Clock::SetFixed(std::nullopt);
    }

    // The GUI object called `name` on the top state, or null.
    WKGuiObject* TopGui(const std::string& name) {
        WKGameState* top = Manager().GetTopState();
        if (!top) return nullptr;
        for (auto& g : top->gui)
            if (g && g->Object().Name() == name) return g.Get();
        return nullptr;
    }
    // Presses and releases the middle of that object's hit box: two frames.
    void Press(const std::string& name) {
        WKGuiObject* button = TopGui(name);
        ASSERT_NE(button, nullptr) << name << " on " << StateClassNames().back();
        ASSERT_TRUE(button->GetHitBox()) << name;
        Vec2 centre = button->GetHitBox()->centre;
        Down(centre);
        Frame();
        Up(centre);
        Frame();
    }
    void BackKey() {
        engine->GetInput().InjectKey(Key::Escape, true);
        Frame();
        engine->GetInput().InjectKey(Key::Escape, false);
        Frame();
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    prefs_test::TempDir folder;
};

}  // namespace stackora::testing
