#pragma once
// Plays the game for scripts and demos through the same input a player gives:
// --drops X1,X2,... drops one shape per offset (touch down at (0, 0), drag to (X, 0),
// release), --autoplay keeps stacking by aiming at the top of the tower and taps
// through the end of each run: it declines the second chance (or, with
// acceptSecondChance, watches the video to its end and closes it) and leaves the lose
// screen for the next run. Offered the forced first purchase, it buys, watches the
// show and taps to continue. A new character's announcement (after a lost run or on
// the menu) it closes. Each run is started as a player starts it, by a tap
// on the play area of the main menu. A touch that a screen over the play state kept (the
// tutorial in its first seconds) is tried again. Where a challenge run leads (the
// challenge list and its dialogs), it plays the challenge offered, takes the daily
// reward and otherwise goes back to the menu.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class WKGameState;

class ScriptedPlay : public Component {
public:
    // How long the bot looks at a screen at the end of a run before it taps.
    static constexpr float END_SCREEN_SECONDS = 1;

    void Update(float dt) override;

    std::vector<float> drops;
    bool autoplay = false;
    bool acceptSecondChance = false;
    int dropsDone = 0;

private:
    enum class Step { WaitForShape, Drag, Release };
    void Inject(int kind, Vec2 virtualPos);
    void Tap(Vec2 virtualPos);
    // The autoplay's taps on the second-chance and lose screens and on the video's
    // stand-in; true while one of them is showing (no shape is dropped then).
    bool TapThroughEndOfRun();
    // The autoplay's taps on the forced first purchase's button and, after the show, on
    // the tap-to-continue screen; true while one of them is showing.
    bool TapThroughFirstPurchase();
    // The same for the challenge list, the challenge's description and the daily reward.
    bool TapThroughChallengeScreens();
    void TapButton(WKGameState& screen, const char* name);
    // The autoplay's tap on the close button of a new character's announcement; true
    // while one is showing.
    bool CloseCharacterAnnouncement();

    bool WantsMoreDrops() const;
    // Taps the middle of the main menu when it is on top and waits for a tap; true while
    // the tap is under way (its release is the next frame).
    bool TapToPlayOnMainMenu();

    Step step_ = Step::WaitForShape;
    float offset_ = 0;
    Ref<WKGameState> tapped_;  // the screen already tapped
    bool pickedUp_ = false;
    bool menuTapDown_ = false;
};

}  // namespace stackora
