// The button kinds on a real screen (tests/assets/prefabs/states/test_button_kinds.json):
// touches go through the state's dispatch, sounds through the sound manager,
// settings through the saved data, fades through the tween manager.
// The screen's pictures are 100 x 100 squares unless they are scaled.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/ComponentTweens.h"
#include "game/gui/WKButtonLight.h"
#include "game/gui/WKButtonSound.h"
#include "game/gui/WKButtonText.h"
#include "game/gui/WKButtonUpDownColoredSprite.h"
#include "game/gui/WKButtonUpDownContainer.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/gui/WKButtonUpDownText.h"
#include "game/gui/WKButtonVibration.h"
#include "game/gui/WKCheckBox.h"
#include "game/gui/WKFadeButton.h"
#include "game/gui/WKFlatButton.h"
#include "game/gui/WKFlatRoundButton.h"
#include "game/text_sound/WKSoundManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Drives each kind of button on one prefab screen by handing touches straight to the state, then
// checks what fired, what sounded and how the button looks. SetUp pushes the screen by day, and
// the helpers find buttons by object name. Bind installs a counting callback and returns a live
// reference to its count. Clicked reads and empties the sound manager's list, so tests call it
// once before acting to drop older clicks. Fades are advanced by calling the tween manager with a
// time step; only the last test runs frames itself.
class ButtonsTest : public GameTest {
protected:
    // Day mode is set before the push because the light button picks its icon when the screen is
    // built. A failed assertion in SetUp keeps the test body from running, so tests may use state
    // unchecked.
    void SetUp() override {
        StartGame();
        GameData::GetInstance().SetNightMode(false);
        state = Manager().PushState("prefabs/states/test_button_kinds");
        ASSERT_NE(state, nullptr);
    }

    // Throws when the name is unknown or the button is of another kind, which fails the test with
    // the name in the message instead of a null dereference. Without a type it finds a button of
    // whatever kind through WKButtonBase.
    template <class T = WKButtonBase>
    T& Get(const std::string& name) {
        SceneObject* object = state->Object().FindChild(name);
        T* button = object ? object->GetComponent<T>() : nullptr;
        if (!button) throw std::runtime_error("no button " + name);
        return *button;
    }
    // The button's own position, around which its box lies, and not the middle of its picture: the
    // icon's up picture sits 20 to the right of it.
    Vec2 Centre(const std::string& name) { return Get(name).GetTransform().GetPosition().XY(); }
    // Counts the calls of the button's callback.
    const int& Bind(const std::string& name) {
        // std::map does not move its elements when others are added, so the returned reference
        // stays valid and shows later calls. Binding again sets the count back to 0.
        calls[name] = 0;
        state->SetHandler(name, [this, name] { ++calls[name]; });
        return calls[name];
    }

    // Touches as the state manager hands them to the top state.
    bool TouchDown(Vec2 p) { return state->OnMouseDown(p); }
    void TouchMove(Vec2 p) { state->OnMouseMove(p); }
    bool TouchUp(Vec2 p) { return state->OnMouseUp(p); }
    // Whether "click" started since the last look.
    bool Clicked() {
        // Works on the manager's own list and empties it, so a call sees only what was played
        // since the last one; other sounds are dropped too.
        auto& played = WKSoundManager::GetInstance()->soundPlayedThisFrame;
        bool clicked = std::find(played.begin(), played.end(), "click") != played.end();
        played.clear();
        return clicked;
    }
    // The click is heard only while sound is on, and the on_up and on_down pictures belong to
    // switches that are on, so rounds start from this state.
    void SettingsOn() {
        WKSoundManager::GetInstance()->SetSoundEnabled(true);
        GameData::GetInstance().SetVibrationEnabled(true);
    }
    bool Shown(const Ref<SpriteRenderer>& sprite) { return sprite->Object().ActiveSelf(); }

    WKGameState* state = nullptr;
    std::map<std::string, int> calls;
};

// Below each button of the screen, free of any other box.
constexpr Vec2 AWAY{0, 140};

// One sequence of touches is run on every kind that fires on release; the table holds what
// differs. The count is 1 after the plain press, still 1 after the cancelled one and 2 after
// dragging back, where only the container stays at 1.
TEST_F(ButtonsTest, ReleaseKindsFireOnlyOnAReleaseInsideTheirBox) {
    struct Case {
        const char* name;
        bool clicks;
        bool firesAfterDraggingBack;
        std::function<bool()> pressedLook;
    };
    // The pressed picture shows instead of the normal one.
    auto swapped = [&](const char* button, const char* down, const char* up) {
        SceneObject& o = Get(button).Object();
        return o.FindChild(down)->ActiveSelf() && !o.FindChild(up)->ActiveSelf();
    };
    const std::vector<Case> cases = {
        {"icon", true, true, [&] { return swapped("icon", "down", "up"); }},
        {"container", true, false, [&] { return swapped("container", "down", "up"); }},
        {"colored", true, true,
         [&] { auto& b = Get<WKButtonUpDownColoredSprite>("colored"); return b.icon->GetColor() == b.selectedColor; }},
        {"updown_text", true, true, [&] { return swapped("updown_text", "down", "up"); }},
        {"text", true, true, [&] { return Get<WKButtonText>("text").selected; }},
        {"sound", true, true, [&] { return swapped("sound", "on_down", "on_up"); }},
        {"vibration", true, true, [&] { return swapped("vibration", "on_down", "on_up"); }},
        {"fade", false, true,
         [&] { return Get<WKFadeButton>("fade").picture->GetMaterialColor() == WKFadeButton::PRESSED_COLOR; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsOn();
        const int& fired = Bind(c.name);
        Vec2 centre = Centre(c.name);
        Clicked();

        // A press and a release inside fire once, the click first.
        ASSERT_TRUE(TouchDown(centre));
        EXPECT_TRUE(c.pressedLook());
        EXPECT_EQ(fired, 0) << "nothing fires on the way down";
        EXPECT_FALSE(Clicked());
        EXPECT_TRUE(TouchUp(centre));
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(Clicked(), c.clicks);
        EXPECT_FALSE(c.pressedLook());
        SettingsOn();  // the switches flipped theirs

        // Dragged off and released outside: cancelled, the normal look back.
        ASSERT_TRUE(TouchDown(centre));
        // 140 units clear every box in the table, the largest reaching 112.5 from its centre, and
        // also exceed the 50 at which the container gives up.
        TouchMove(centre + AWAY);
        EXPECT_FALSE(TouchUp(centre + AWAY));
        EXPECT_EQ(fired, 1);
        EXPECT_FALSE(c.pressedLook());

        // Dragged off and back: only the container has let go.
        ASSERT_TRUE(TouchDown(centre));
        TouchMove(centre + AWAY);
        // 10 from the centre is inside each box, so a button that still holds the press fires.
        TouchMove(centre + Vec2{10, 0});
        EXPECT_EQ(TouchUp(centre + Vec2{10, 0}), c.firesAfterDraggingBack);
        EXPECT_EQ(fired, c.firesAfterDraggingBack ? 2 : 1);
        SettingsOn();

        // A release without a press is not this button's.
        EXPECT_FALSE(TouchUp(centre));
        EXPECT_EQ(fired, c.firesAfterDraggingBack ? 2 : 1);

        // Without a callback: the pressed look, then silence.
        state->SetHandler(c.name, {});
        Clicked();
        ASSERT_TRUE(TouchDown(centre));
        EXPECT_TRUE(c.pressedLook());
        // The release still counts as taken; only the click and the call are missing.
        EXPECT_TRUE(TouchUp(centre));
        EXPECT_FALSE(Clicked());
    }
}

// These kinds act at once on the way down, so the release is not theirs and returns false. Light
// and round click even with no callback, checkbox and flat stay silent either way.
TEST_F(ButtonsTest, DownKindsFireOnTheTouchDownAndIgnoreTheRelease) {
    struct Case {
        const char* name;
        bool clicks;  // also without a callback
    };
    for (const Case& c : {Case{"light", true}, Case{"checkbox", false}, Case{"flat", false}, Case{"round", true}}) {
        SCOPED_TRACE(c.name);
        const int& fired = Bind(c.name);
        Vec2 centre = Centre(c.name);
        Clicked();
        EXPECT_TRUE(TouchDown(centre));
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(Clicked(), c.clicks);
        EXPECT_FALSE(TouchUp(centre));
        EXPECT_EQ(fired, 1);

        state->SetHandler(c.name, {});
        EXPECT_TRUE(TouchDown(centre));
        EXPECT_EQ(Clicked(), c.clicks);
    }
}

// Each switch is tried alone and restored before the next, and the first hit test shows that
// nothing else keeps the touch out.
TEST_F(ButtonsTest, SomeKindsRequireInputAndBeingShown) {
    // Whether a touch at the centre is taken with input disabled, and with the button
    // hidden (its object inactive, or the component disabled). The kinds that do not
    // ask measure the world bounds of their pictures, which do not depend on being shown.
    struct Case {
        const char* name;
        bool withoutInput, hidden;
    };
    // True means the touch gets through all the same. Flat sits in between: it refuses a touch
    // with input disabled but still hits while hidden.
    const std::vector<Case> cases = {
        {"icon", false, false},       {"container", false, false}, {"colored", false, false},
        {"updown_text", false, false}, {"text", false, false},      {"flat", false, true},
        {"light", true, true},        {"sound", true, true},       {"vibration", true, true},
        {"checkbox", true, true},     {"fade", true, true},        {"round", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WKButtonBase& button = Get(c.name);
        Vec2 centre = Centre(c.name);
        EXPECT_TRUE(button.HitTestSmart(centre));
        button.inputEnabled = false;
        EXPECT_EQ(TouchDown(centre), c.withoutInput);
        // Lets go outside the box so that a press taken above is cancelled and does not carry over
        // into the next check.
        TouchUp(centre + AWAY);
        button.inputEnabled = true;

        button.Object().SetActive(false);
        EXPECT_EQ(button.HitTestSmart(centre), c.hidden) << "inactive";
        button.Object().SetActive(true);
        button.SetEnabled(false);
        EXPECT_EQ(button.HitTestSmart(centre), c.hidden) << "disabled";
        button.SetEnabled(true);
    }
}

TEST_F(ButtonsTest, HitBoxesAreStrictRectanglesAndTheRoundOneIncludesItsRadius) {
    // Bounds of each box in screen units: the picture's bounds times the hit zone
    // scales (and the picture's own scale where the kind says so), halved, around the
    // button's own position.
    struct Case {
        const char* name;
        Rect bounds;
        bool round = false;
    };
    // Values are xMin, yMin, xMax, yMax. For updown_text the picture's 100 times its scale 1.5
    // times the measured 1.5 makes 225, so the box reaches 112.5 each way from -300: from -412.5
    // to -187.5.
    const std::vector<Case> cases = {
        {"icon", {-350, 650, -250, 750}},                  // its up picture sits 20 to the right
        {"container", {-50, 650, 50, 750}},
        {"colored", {250, 650, 350, 750}},
        {"updown_text", {-412.5f, 287.5f, -187.5f, 512.5f}},  // scaled 1.5 and measured times 1.5
        {"text", {100, 350, 500, 450}},                       // fixed, whatever its label and hit zone scales
        {"sound", {-412.5f, -12.5f, -187.5f, 212.5f}},
        {"vibration", {-50, 50, 50, 150}},
        {"light", {187.5f, -12.5f, 412.5f, 212.5f}},          // the day icon, by day
        {"checkbox", {-350, -250, -250, -150}},               // measured on the hidden check mark
        {"fade", {-100, -300, 100, -100}},                    // twice its picture
        {"flat", {250, -250, 350, -150}},
        {"round", {-380, -580, -220, -420}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WKButtonBase& button = Get(c.name);
        std::optional<WKHitBox> box = button.GetHitBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Bounds(), c.bounds);
        EXPECT_EQ(box->round, c.round);
        const Rect& r = c.bounds;
        Vec2 mid = r.Center();
        EXPECT_TRUE(button.HitTestSmart(mid));
        // A rectangle leaves its edge out, the round box takes a point exactly one radius away.
        for (Vec2 edge : {Vec2{r.xMin, mid.y}, Vec2{r.xMax, mid.y}, Vec2{mid.x, r.yMin}, Vec2{mid.x, r.yMax}}) {
            EXPECT_EQ(button.HitTestSmart(edge), c.round) << "on the edge " << edge.x << ", " << edge.y;
            Vec2 inward = mid + (edge - mid) * 0.999f;
            EXPECT_TRUE(button.HitTestSmart(inward)) << "just inside " << inward.x << ", " << inward.y;
        }
        // For the round button the corner is inside the bounds but about 113 from the centre, well
        // beyond its radius of 80.
        EXPECT_FALSE(button.HitTestSmart({r.xMax, r.yMax})) << "the corner";
    }
    WKButtonBase& round = Get("round");
    // 48 squared plus 64 squared is 6400, which is 80 squared, so the point lies exactly on the
    // circle; 64.01 puts the next one just outside.
    EXPECT_TRUE(round.HitTestSmart(Centre("round") + Vec2{48, 64})) << "80 away on a slant";
    EXPECT_FALSE(round.HitTestSmart(Centre("round") + Vec2{48, 64.01f}));

    // The hit zone scales grow a box, and the text button's not.
    Get("vibration").IncreaceHitZone(2, 3);
    // The 100 x 100 box around (0, 100) becomes 200 wide and 300 high: 100 to each side and 150 up
    // and down.
    EXPECT_EQ(Get("vibration").GetHitBox()->Bounds(), (Rect{-100, -50, 100, 250}));
    Get("text").IncreaceHitZone(5);
    EXPECT_EQ(Get("text").GetHitBox()->Bounds(), (Rect{100, 350, 500, 450}));
}

TEST_F(ButtonsTest, OnlyTheFirstOfTwoOverlappingButtonsTakesThePress) {
    const int& first = Bind("first");
    const int& second = Bind("second");
    // Inside both boxes; (270, -500) below is inside the second one's only.
    Vec2 overlap{215, -500};
    ASSERT_TRUE(TouchDown(overlap));
    EXPECT_TRUE(Get<WKButtonUpDownIcon>("first").selected);
    EXPECT_FALSE(Get<WKButtonUpDownIcon>("second").selected);
    EXPECT_TRUE(TouchUp(overlap));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Beyond the first one's box the second takes it.
    ASSERT_TRUE(TouchDown({270, -500}));
    EXPECT_TRUE(TouchUp(overlap));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonsTest, AContainerLetsGoOfAPressThatMovesMoreThan50Units) {
    auto& container = Get<WKButtonUpDownContainer>("container");
    const int& fired = Bind("container");
    Vec2 centre = Centre("container");
    // The second move is 50 long too, as 30 and 40 on the two axes make 50; the limit is on the
    // distance, not on each axis.
    for (Vec2 move : {Vec2{50, 0}, Vec2{30, -40}}) {
        ASSERT_TRUE(TouchDown(centre));
        TouchMove(centre + move);
        EXPECT_TRUE(container.selected) << "exactly 50 away still holds";
        EXPECT_FALSE(container.OnMouseMove(centre + move)) << "moves are never taken";
        // Released at the centre, since a point 50 to the side lies on the edge of the box, which
        // does not count as inside.
        EXPECT_TRUE(TouchUp(centre));
    }
    EXPECT_EQ(fired, 2);
    for (Vec2 move : {Vec2{50.01f, 0}, Vec2{36, 36}}) {  // the second is 51 away on a slant
        ASSERT_TRUE(TouchDown(centre));
        TouchMove(centre + move);
        EXPECT_FALSE(container.selected);
        EXPECT_TRUE(Shown(container.stateUp));
        // Coming back does not bring the press back, so the release is not taken.
        TouchMove(centre);
        EXPECT_FALSE(TouchUp(centre));
    }
    EXPECT_EQ(fired, 2);
}

TEST_F(ButtonsTest, TheVibrationButtonVibratesOnceWhenTurnedOn) {
    auto& button = Get<WKButtonVibration>("vibration");
    const int& fired = Bind("vibration");
    Platform& platform = engine->GetPlatform();
    GameData& data = GameData::GetInstance();
    ASSERT_TRUE(data.IsVibrationEnabled());
    int before = platform.VibrationCount();
    Vec2 centre = Centre("vibration");

    TouchDown(centre);
    TouchUp(centre);
    EXPECT_FALSE(data.IsVibrationEnabled());
    EXPECT_EQ(platform.VibrationCount(), before) << "turning it off is silent";
    EXPECT_TRUE(Shown(button.offUp));
    EXPECT_FALSE(Shown(button.onUp) || Shown(button.onDown) || Shown(button.offDown));

    TouchDown(centre);
    // While held it still shows an off picture: the setting flips on the release, not on the
    // press.
    EXPECT_TRUE(Shown(button.offDown));
    TouchUp(centre);
    EXPECT_TRUE(data.IsVibrationEnabled());
    EXPECT_EQ(platform.VibrationCount(), before + 1);
    EXPECT_TRUE(Shown(button.onUp));
    EXPECT_EQ(fired, 2);
}

TEST_F(ButtonsTest, TheSoundButtonClicksBeforeItTurnsSoundOff) {
    auto& button = Get<WKButtonSound>("sound");
    WKSoundManager& sound = *WKSoundManager::GetInstance();
    // Needed for the click: a release without a callback is silent.
    Bind("sound");
    Vec2 centre = Centre("sound");
    Clicked();

    TouchDown(centre);
    TouchUp(centre);
    // The click is played before the switch flips. The other way round it would be lost here and
    // heard on the second press, when the sound comes back.
    EXPECT_TRUE(Clicked());
    EXPECT_FALSE(sound.soundEnabled);
    EXPECT_FALSE(GameData::GetInstance().IsSoundOn());
    EXPECT_TRUE(Shown(button.offUp));

    TouchDown(centre);
    TouchUp(centre);
    EXPECT_FALSE(Clicked()) << "sound was off when it clicked";
    EXPECT_TRUE(sound.soundEnabled);
    EXPECT_TRUE(GameData::GetInstance().IsSoundOn());
    EXPECT_TRUE(Shown(button.onUp));
}

TEST_F(ButtonsTest, TheLightButtonTogglesNightModeAndSwapsItsIcon) {
    auto& light = Get<WKButtonLight>("light");
    EXPECT_TRUE(Shown(light.iconDayMode));
    EXPECT_FALSE(Shown(light.iconNightMode));
    EXPECT_FLOAT_EQ(light.iconDayMode->GetTransform().GetLocalPosition().z, -0.01f);

    bool nightWhenCalled = false;
    // Records the mode at the moment of the call, which proves that the toggle comes before the
    // callback.
    state->SetHandler("light", [&] { nightWhenCalled = GameData::GetInstance().IsNightMode(); });
    ASSERT_TRUE(TouchDown(Centre("light")));
    EXPECT_TRUE(nightWhenCalled) << "the callback repaints for the new mode";
    EXPECT_TRUE(Clicked());
    // The callback above paints nothing, so the press itself has changed the camera.
    EXPECT_EQ(engine->GetScene().Find("ClearCamera")->GetComponent<Camera>()->GetBackgroundColor(),
              WKConstants::NIGHT_COLOR);
    EXPECT_TRUE(Shown(light.iconNightMode));
    EXPECT_FALSE(Shown(light.iconDayMode));
    EXPECT_EQ(light.curIcon.Get(), light.iconNightMode.Get());
    // The box is measured on the icon shown, so it shrinks from 112.5 to 12.5 each way with the
    // swap.
    EXPECT_EQ(light.GetHitBox()->halfSize, (Vec2{12.5f, 12.5f})) << "the night icon's box";

    // 20 to the side would hit the day icon's box; a hit here would also flip the mode back and
    // upset the checks below.
    ASSERT_FALSE(TouchDown(Centre("light") + Vec2{20, 0})) << "outside the smaller icon";
    ASSERT_TRUE(TouchDown(Centre("light")));
    EXPECT_FALSE(GameData::GetInstance().IsNightMode());
    EXPECT_EQ(light.curIcon.Get(), light.iconDayMode.Get());

    // A screen built by night starts with the night icon.
    GameData::GetInstance().SetNightMode(true);
    WKGameState* night = Manager().PushState("prefabs/states/test_button_kinds");
    auto* nightLight = night->Object().FindChild("light")->GetComponent<WKButtonLight>();
    EXPECT_TRUE(Shown(nightLight->iconNightMode));
    EXPECT_FALSE(Shown(nightLight->iconDayMode));
    EXPECT_EQ(nightLight->curIcon.Get(), nightLight->iconNightMode.Get());
}

// The colour of a sprite or a text label.
Color ColorOf(Renderable* r) {
    // Expects a sprite or a label: the second cast is not checked, so the paths given in a test
    // must lead to one of the two.
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) return sprite->GetColor();
    return dynamic_cast<TextLabel*>(r)->GetColor();
}
void SetColorOf(Renderable* r, Color color) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) sprite->SetColor(color);
    else dynamic_cast<TextLabel*>(r)->SetColor(color);
}

TEST_F(ButtonsTest, AlphaShowsAndHidesFollowEachKindsTimes) {
    struct Case {
        const char* name;
        std::vector<const char*> pictures;  // objects below the button; none: the kind has no fades
        bool linear = false;                // else the default ease-out
        bool whitens = false;               // the show starts from transparent white
        float hideDelayExtra = 0;           // on top of the delay given
        float hideDuration = 0.2f;
        bool hideAtOnce = false;            // the hide ignores the delay
    };
    // "." is the button's own object. Times from two rows: updown_text, hidden with a delay of
    // 0.5, starts at 0.6 and ends at 0.9; colored ignores the delay and ends at 0.2.
    const std::vector<Case> cases = {
        {"icon", {"up", "down", "icon"}, true},
        {"colored", {"."}, true, false, 0, 0.2f, true},
        {"updown_text", {"up", "down", "icon"}, false, false, 0.1f, 0.3f},
        {"light", {"day"}, false, true, 0.1f, 0.3f},  // the icon shown
        {"sound", {"on_up", "on_down", "off_up", "off_down"}, false, true},
        {"vibration", {"on_up", "on_down", "off_up", "off_down"}, false, true},
        {"container", {}}, {"text", {}}, {"checkbox", {}}, {"fade", {}}, {"flat", {}}, {"round", {}},
    };
    // Three different channels with full alpha, so that a fade that touches more than the alpha is
    // noticed.
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    TweenManager& tweens = engine->Tweens();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WKButtonBase& button = Get(c.name);
        // For these kinds both calls must do nothing, even after 2 s, when a fade with a delay of
        // 0.5 would be long over.
        if (c.pictures.empty()) {
            std::vector<SpriteRenderer*> all;
            button.Object().GetComponentsInChildren(all, true);
            for (SpriteRenderer* s : all) s->SetColor(tint);
            button.RunShowWithAlphaAnim(0.5f);
            button.RunHideWithAlphaAnim(0.5f);
            tweens.Update(2);
            for (SpriteRenderer* s : all) EXPECT_EQ(s->GetColor(), tint);
            continue;
        }
        std::vector<Renderable*> pictures;
        for (const char* path : c.pictures)
            pictures.push_back(button.Object().FindChild(path)->GetComponent<Renderable>());
        for (Renderable* p : pictures) SetColorOf(p, tint);
        float elapsed = 0;
        // Takes the time since the fade was asked for and turns it into a step for the tween
        // manager, so calls need rising times and elapsed goes back to 0 before the hide.
        auto alphasAt = [&](float t) {
            tweens.Update(t - elapsed);
            elapsed = t;
            std::vector<float> alphas;
            for (Renderable* p : pictures) alphas.push_back(ColorOf(p).a);
            return alphas;
        };
        auto all = [&](float a) { return std::vector<float>(pictures.size(), a); };
        auto near = [](const std::vector<float>& got, float want) {
            return std::all_of(got.begin(), got.end(), [want](float a) { return std::fabs(a - want) < 0.02f; });
        };

        button.RunShowWithAlphaAnim(0.5f);
        // The starting colour is set at once, before the delay, so the pictures do not show during
        // the wait.
        for (Renderable* p : pictures) EXPECT_EQ(ColorOf(p), c.whitens ? Color(1, 1, 1, 0) : tint.WithAlpha(0));
        EXPECT_EQ(alphasAt(0.49f), all(0)) << "waits for its delay";
        // The show lasts 0.3 after its delay of 0.5, so 0.65 is half way. Linear gives 0.5; the
        // ease-out gives 1 - 0.5 x 0.5 = 0.75.
        EXPECT_TRUE(near(alphasAt(0.65f), c.linear ? 0.5f : 0.75f)) << "half way";
        EXPECT_EQ(alphasAt(0.81f), all(1));

        elapsed = 0;
        button.RunHideWithAlphaAnim(0.5f);
        float start = c.hideAtOnce ? 0 : 0.5f + c.hideDelayExtra;
        if (start > 0) {
            EXPECT_EQ(alphasAt(start - 0.01f), all(1)) << "waits for its delay";
        }
        std::vector<float> late = alphasAt(start + c.hideDuration - 0.02f);
        // 0.02 before the end an ease-out of 0.3 has only (0.02 / 0.3) squared, about 0.004, left,
        // hence the low limit of 0.001.
        EXPECT_TRUE(std::all_of(late.begin(), late.end(), [](float a) { return a > 0.001f; })) << "still fading";
        EXPECT_EQ(alphasAt(start + c.hideDuration + 0.01f), all(0));
    }
}

TEST_F(ButtonsTest, TheIconButtonHidesLocksAndFadesOverItsOwnShow) {
    auto& button = Get<WKButtonUpDownIcon>("icon");
    std::vector<SpriteRenderer*> pictures{button.stateUp.Get(), button.stateDown.Get(), button.icon.Get()};
    TweenManager& tweens = engine->Tweens();
    for (SpriteRenderer* p : pictures) p->SetColor({1, 0, 0, 1});
    button.SetZeroAlpha();
    for (SpriteRenderer* p : pictures) EXPECT_EQ(p->GetColor(), Color(1, 0, 0, 0));

    // A hide stops a show that is still running.
    button.RunShowWithAlphaAnim(0);
    tweens.Update(0.1f);
    button.RunHideWithAlphaAnim(0);
    tweens.Update(0.2f);
    // The show would have ended 0.3 after its start. Running on past that would bring the alpha
    // back if the hide had not stopped it.
    tweens.Update(0.5f);
    for (SpriteRenderer* p : pictures) EXPECT_EQ(p->GetColor().a, 0);

    // Locking ends the running fades and greys it out; without a callback it is mute.
    button.RunShowWithAlphaAnim(0);
    tweens.Update(0.1f);
    button.LockButton();
    tweens.Update(1);
    for (SpriteRenderer* p : pictures) EXPECT_EQ(p->GetColor(), Color(1, 0, 0, 0.3f));
    state->SetHandler("icon", {});
    Clicked();
    ASSERT_TRUE(TouchDown(Centre("icon")));
    // A locked button still takes the press and changes its look.
    EXPECT_TRUE(Shown(button.stateDown));
    TouchUp(Centre("icon"));
    EXPECT_FALSE(Clicked());
}

TEST_F(ButtonsTest, TheTextButtonsSelectorSpansItsBox) {
    auto& button = Get<WKButtonText>("text");
    button.SetSelectedMode(true);
    EXPECT_TRUE(Shown(button.selector));
    button.SetSelectedMode(false);
    EXPECT_FALSE(Shown(button.selector));
    button.InitAllData();
    EXPECT_EQ(button.selector->GetTransform().GetLocalScale(), (Vec3{6.25f * 0.5f, 0.25f, 1}));
}

TEST_F(ButtonsTest, TheCheckBoxFlipsOnTouchDownAndShowsItsMarkWhileChecked) {
    auto& box = Get<WKCheckBox>("checkbox");
    EXPECT_FALSE(Shown(box.checkedPic));
    std::vector<bool> seen;
    // Reads isChecked inside the callback, so true then false shows that the flip comes first; two
    // downs without a release between them are two flips.
    state->SetHandler("checkbox", [&] { seen.push_back(box.isChecked); });
    TouchDown(Centre("checkbox"));
    TouchDown(Centre("checkbox"));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Shown(box.checkedPic));
    box.SetChecked(true);
    EXPECT_TRUE(Shown(box.checkedPic));
}

TEST_F(ButtonsTest, APlayersTapReachesTheButtonThroughTheStateManager) {
    const int& fired = Bind("icon");
    // Goes in through the fixture and not through TouchDown, so it takes a frame to reach the
    // button; the release gets a frame of its own.
    Down(Centre("icon"));
    Frame();
    EXPECT_TRUE(Get<WKButtonUpDownIcon>("icon").selected);
    Up(Centre("icon"));
    Frame();
    EXPECT_EQ(fired, 1);
}

}  // namespace
