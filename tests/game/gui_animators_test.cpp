/*
 * Puts one or more animator components on a fresh test element, sets their fields, calls Run and
 * compares position, rotation, scale, colour or log lines with worked-out values. Tweening
 * animators are checked twice, right after Run and again once RunFor has let their time pass,
 * while stickers, stretchers and the scale organizer are expected to have done their work when Run
 * returns. Two tables of cases drive the same steps over many animators, one for normal use and
 * one for elements that lack the needed component. The edge sticker test also changes the static
 * screen values that stretching depends on, and puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/gui/WKAnimatorEdgeSticker.h"
#include "game/gui/WKAnimatorFullscreenStretcher.h"
#include "game/gui/WKAnimatorHalfEdgeSticker.h"
#include "game/gui/WKAnimatorHideButtonAlpha.h"
#include "game/gui/WKAnimatorHidePosition.h"
#include "game/gui/WKAnimatorHideRotation.h"
#include "game/gui/WKAnimatorHideScale.h"
#include "game/gui/WKAnimatorHideScaleY.h"
#include "game/gui/WKAnimatorHideSpriteAlpha.h"
#include "game/gui/WKAnimatorHideTextAlpha.h"
#include "game/gui/WKAnimatorShowButtonAlpha.h"
#include "game/gui/WKAnimatorShowPosition.h"
#include "game/gui/WKAnimatorShowRotation.h"
#include "game/gui/WKAnimatorShowScale.h"
#include "game/gui/WKAnimatorShowScaleY.h"
#include "game/gui/WKAnimatorShowSpriteAlpha.h"
#include "game/gui/WKAnimatorShowTextAlpha.h"
#include "game/gui/WKAnimatorShowTextColorBlinking.h"
#include "game/gui/WKAnimatorSizeStretcher.h"
#include "game/gui/WKAnimatorStretcher.h"
#include "game/gui/WKAnimatorTextAlphaBlinker.h"
#include "game/gui/WKAnimatorTextScaleOrganizer.h"
#include "game/gui/WKGuiObject.h"
#include "gui_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// A GUI object that writes down how it is asked to fade.
struct FadeProbe : WKGuiObject {
    // Kept in call order, so a test can compare the order of the fades as well as their delays.
    std::vector<std::string> calls;
    // std::to_string writes a float with six decimals, so a delay of 0.25 is recorded as
    // "0.250000".
    void RunShowWithAlphaAnim(float delay) override { calls.push_back("show " + std::to_string(delay)); }
    void RunHideWithAlphaAnim(float delay) override { calls.push_back("hide " + std::to_string(delay)); }
};

class AnimatorTest : public GuiTest {};

// The delay counts from Run: 0.45 s is still inside the 0.5 s wait, 0.6 s is a third of the way
// through the slide, and 0.9 s is past its end at 0.8 s.
TEST_F(AnimatorTest, AShowPositionWaitsAtItsStartUntilItsDelayHasPassed) {
    SceneObject* o = Element();
    auto* show = o->AddComponent<WKAnimatorShowPosition>();
    show->delay = 0.5f;
    show->startPositionX = -700;
    show->startPositionY = 100;
    show->endPositionX = 0;
    show->endPositionY = 100;
    // Run moves the element to the start before the delay begins; otherwise it would stay visible
    // at its laid-out place, (10, 20), until the slide. Only x and y have fields, and z keeps the
    // element's 3.
    show->Run();
    ExpectNear(o->transform.GetLocalPosition(), {-700, 100, 3});
    RunFor(0.45f);
    ExpectNear(o->transform.GetLocalPosition(), {-700, 100, 3});
    RunFor(0.15f);  // 0.1 s into the 0.3 s slide, eased out
    float x = o->transform.GetLocalPosition().x;
    // A linear slide would be at about -467 after a third of its time, so being past -350 already
    // shows the ease out.
    EXPECT_GT(x, -700 * 0.5f);
    EXPECT_LT(x, 0);
    RunFor(0.3f);
    ExpectNear(o->transform.GetLocalPosition(), {0, 100, 3});
}

// Each animator on an element at (10, 20, 3), scale 2, white picture, label: what it
// sets at once and where it ends after its 0.3 s.
TEST_F(AnimatorTest, TweeningAnimatorsSetTheirStartAtOnceAndEndWhereTheySay) {
    // atOnce is called before another frame runs, so it sees only what Run itself wrote; atEnd
    // sees the finished tween.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> run;
        std::function<void(SceneObject&)> atOnce, atEnd;
    };
    // Both readers use the component without a null check, so they suit only elements that have a
    // picture and a label. The cases capture them by reference, which holds because they live in
    // the same scope as the table.
    auto sprite = [](SceneObject& o) { return o.GetComponent<SpriteRenderer>()->GetColor(); };
    auto text = [](SceneObject& o) { return o.GetComponent<TextLabel>()->GetColor(); };
    const Case cases[] = {
        {"hide position",
         [](SceneObject& o) {
             // There is no start to set: the slide leaves from wherever the element stands, here
             // (10, 20).
             auto* a = o.AddComponent<WKAnimatorHidePosition>();
             a->endPositionX = 300;
             a->endPositionY = -50;
             a->Run();
         },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalPosition(), {10, 20, 3}); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalPosition(), {300, -50, 3}); }},
        {"show rotation, one full turn by default",
         [](SceneObject& o) {
             // The end is expected as 390, not 30: the rotation must not be wrapped to 0..360, or
             // a full turn could not be told from no turn.
             auto* a = o.AddComponent<WKAnimatorShowRotation>();
             a->startRotation = 30;
             a->Run();
         },
         [](SceneObject& o) { EXPECT_FLOAT_EQ(o.transform.GetRotation(), 30); },
         [](SceneObject& o) { EXPECT_FLOAT_EQ(o.transform.GetRotation(), 30 + 360); }},
        {"hide rotation",
         [](SceneObject& o) {
             // A start other than zero shows that endRotation is added to the current angle: 10 +
             // 90 gives 100.
             o.transform.SetLocalRotation(10);
             auto* a = o.AddComponent<WKAnimatorHideRotation>();
             a->endRotation = 90;
             a->Run();
         },
         [](SceneObject& o) { EXPECT_FLOAT_EQ(o.transform.GetRotation(), 10); },
         [](SceneObject& o) { EXPECT_FLOAT_EQ(o.transform.GetRotation(), 100); }},
        {"show scale",
         [](SceneObject& o) {
             // The start value goes to x and y only, so z is still 2 at first, while the tween
             // ends at 1 on all three axes.
             auto* a = o.AddComponent<WKAnimatorShowScale>();
             a->startScale = 0.5f;
             a->Run();
         },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {0.5f, 0.5f, 2}); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {1, 1, 1}); }},
        {"hide scale",
         [](SceneObject& o) { o.AddComponent<WKAnimatorHideScale>()->Run(); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {2, 2, 2}); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {0, 0, 0}); }},
        {"show scale y",
         [](SceneObject& o) { o.AddComponent<WKAnimatorShowScaleY>()->Run(); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {2, 0, 2}); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {2, 1, 2}); }},
        {"hide scale y",
         [](SceneObject& o) {
             // Only y is animated; x and z must still be 2 at the end.
             auto* a = o.AddComponent<WKAnimatorHideScaleY>();
             a->endScaleY = 0.5f;
             a->Run();
         },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {2, 2, 2}); },
         [](SceneObject& o) { ExpectNear(o.transform.GetLocalScale(), {2, 0.5f, 2}); }},
        {"show sprite alpha keeps the colour",
         [](SceneObject& o) {
             // Red instead of white makes it visible if the fade writes more than alpha.
             o.GetComponent<SpriteRenderer>()->SetColor({1, 0, 0, 1});
             auto* a = o.AddComponent<WKAnimatorShowSpriteAlpha>();
             a->startAlpha = 0.2f;
             a->endAlpha = 0.9f;
             a->Run();
         },
         [&](SceneObject& o) { EXPECT_EQ(sprite(o), Color(1, 0, 0, 0.2f)); },
         [&](SceneObject& o) { EXPECT_EQ(sprite(o), Color(1, 0, 0, 0.9f)); }},
        {"hide sprite alpha",
         [](SceneObject& o) {
             // The fade starts from the alpha the sprite already has, 1 here, so nothing changes
             // until time passes.
             auto* a = o.AddComponent<WKAnimatorHideSpriteAlpha>();
             a->endValue = 0.4f;
             a->Run();
         },
         [&](SceneObject& o) { EXPECT_FLOAT_EQ(sprite(o).a, 1); },
         [&](SceneObject& o) { EXPECT_FLOAT_EQ(sprite(o).a, 0.4f); }},
        {"show text alpha",
         [](SceneObject& o) { o.AddComponent<WKAnimatorShowTextAlpha>()->Run(); },
         [&](SceneObject& o) { EXPECT_FLOAT_EQ(text(o).a, 0); },
         [&](SceneObject& o) { EXPECT_FLOAT_EQ(text(o).a, 1); }},
        {"hide text alpha",
         [](SceneObject& o) { o.AddComponent<WKAnimatorHideTextAlpha>()->Run(); },
         [&](SceneObject& o) { EXPECT_FLOAT_EQ(text(o).a, 1); },
         [&](SceneObject& o) { EXPECT_FLOAT_EQ(text(o).a, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new element for each case keeps one animator's tween from writing to the transform or
        // colour that the next case checks.
        SceneObject* o = Element();
        c.run(*o);
        c.atOnce(*o);
        // 0.05 s more than the tween needs, so the end value has been written when atEnd looks.
        RunFor(0.35f);
        c.atEnd(*o);
    }
}

// No frame runs between Run and the check: each animator hands its delay on at once and the GUI
// object does the waiting. The two delays differ so that a swapped or shared value would show.
TEST_F(AnimatorTest, ButtonAlphaAnimatorsLeaveTheFadeToTheGuiObject) {
    SceneObject* o = Element();
    auto* button = o->AddComponent<FadeProbe>();
    auto* show = o->AddComponent<WKAnimatorShowButtonAlpha>();
    show->delay = 0.25f;
    show->Run();
    auto* hide = o->AddComponent<WKAnimatorHideButtonAlpha>();
    hide->delay = 0.5f;
    hide->Run();
    EXPECT_EQ(button->calls, (std::vector<std::string>{"show 0.250000", "hide 0.500000"}));
}

// An animator on an object without what it works on: one error line, nothing moves.
TEST_F(AnimatorTest, AnAnimatorWithoutItsTargetLogsAndDoesNothing) {
    // sprite and text say what the element is built with, and each case leaves out what its
    // animator needs. The button cases have both, yet still lack a WKGuiObject.
    struct Case {
        const char* name;
        bool sprite, text;
        std::function<void(SceneObject&)> run;
        const char* message;
    };
    const char* nonsprite = "script attached to nonsprite object";
    const char* nontext = "script attached to nontext object";
    const char* nongui = "it can be attached only to WKGuiObject";
    const Case cases[] = {
        {"show sprite alpha", false, true, [](SceneObject& o) { o.AddComponent<WKAnimatorShowSpriteAlpha>()->Run(); }, nonsprite},
        {"hide sprite alpha", false, true, [](SceneObject& o) { o.AddComponent<WKAnimatorHideSpriteAlpha>()->Run(); }, nonsprite},
        {"fullscreen stretcher", false, true, [](SceneObject& o) { o.AddComponent<WKAnimatorFullscreenStretcher>()->Run(); }, nonsprite},
        {"fullscreen stretcher on a polygon",  false, true,
         [](SceneObject& o) {
             // A SpriteRenderer alone is not enough: once it draws a mesh, the stretcher must
             // treat the object as one without a sprite.
             o.AddComponent<SpriteRenderer>()->SetMesh({{0, 0}, {50, 0}, {0, 50}});
             o.AddComponent<WKAnimatorFullscreenStretcher>()->Run();
         }, nonsprite},
        {"stretcher", false, true, [](SceneObject& o) { o.AddComponent<WKAnimatorStretcher>()->Run(); }, nonsprite},
        {"size stretcher, when it first becomes active", false, true,
         [](SceneObject& o) { o.AddComponent<WKAnimatorSizeStretcher>(); }, nonsprite},
        {"show text alpha", true, false, [](SceneObject& o) { o.AddComponent<WKAnimatorShowTextAlpha>()->Run(); }, nontext},
        {"hide text alpha", true, false, [](SceneObject& o) { o.AddComponent<WKAnimatorHideTextAlpha>()->Run(); }, nontext},
        {"show button alpha", true, true, [](SceneObject& o) { o.AddComponent<WKAnimatorShowButtonAlpha>()->Run(); }, nongui},
        {"hide button alpha", true, true, [](SceneObject& o) { o.AddComponent<WKAnimatorHideButtonAlpha>()->Run(); }, nongui},
        {"text alpha blinker", true, false, [](SceneObject& o) { o.AddComponent<WKAnimatorTextAlphaBlinker>()->Run(); },
         "component attached to non text object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Element(c.sprite, c.text);
        // Created anew for each case, after the element is built, so the count covers only the
        // animator's own lines.
        LogCapture log;
        c.run(*o);
        // Running on for longer than a normal tween catches an error repeated on later frames, or
        // a tween that started in spite of the missing target.
        RunFor(0.35f);
        EXPECT_EQ(log.Count(c.message), 1) << log.Joined();
        ExpectNear(o->transform.GetLocalPosition(), {10, 20, 3});
        ExpectNear(o->transform.GetLocalScale(), {2, 2, 2});
        // Only cases with a picture, or the polygon's renderer, get here; the label-only ones have
        // no sprite colour to compare.
        if (SpriteRenderer* s = o->GetComponent<SpriteRenderer>()) {
            EXPECT_EQ(s->GetColor(), Color::White());
        }
    }
}

TEST_F(AnimatorTest, EdgeStickersMoveToTheRealEdges) {
    // Expected heights follow from a virtual width of 1000. At 1080 x 1920 the screen is 1000 *
    // 1920 / 1080 = 1777.78 high, 444.78 more than the artwork's 1333, so each edge lies 222.39
    // further out. Half stickers move by half of that, 111.19.
    struct Case {
        int pixelWidth, pixelHeight;
        float top, bottom, halfTop, halfBottom;  // y of an element laid out at 500
    };
    const Case cases[] = {
        {1000, 1333, 500, 500, 500, 500},  // the screen the artwork is drawn for: nothing moves
        {1080, 1920, 500 + 222.38889f, 500 - 222.38889f, 500 + 111.19444f, 500 - 111.19444f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelHeight);
        WKConstants::ComputeScreenValues(c.pixelWidth, c.pixelHeight);
        // Takes either sticker type, as both have top and Run. The height is set to 500 first
        // because the sticker shifts the element from where it stands: up for top, down otherwise.
        // The result is read without running a frame.
        auto place = [&](auto* sticker, bool top) {
            sticker->GetTransform().SetLocalPosition({0, 500, 1});
            sticker->top = top;
            sticker->Run();
            return sticker->GetTransform().GetLocalPosition().y;
        };
        EXPECT_NEAR(place(Element()->AddComponent<WKAnimatorEdgeSticker>(), true), c.top, 1e-2f);
        EXPECT_NEAR(place(Element()->AddComponent<WKAnimatorEdgeSticker>(), false), c.bottom, 1e-2f);
        EXPECT_NEAR(place(Element()->AddComponent<WKAnimatorHalfEdgeSticker>(), true), c.halfTop, 1e-2f);
        EXPECT_NEAR(place(Element()->AddComponent<WKAnimatorHalfEdgeSticker>(), false), c.halfBottom, 1e-2f);
    }
    // The screen values are static and outlast the loop; without this, later code would go on with
    // those of 1080 x 1920. Failed EXPECT checks do not leave the test early, so the line is still
    // reached.
    WKConstants::ComputeScreenValues(engine->GetRenderer().PixelWidth(), engine->GetRenderer().PixelHeight());
}

// The picture "white" is 100 x 100 units; the screen 1000 x 1777.78.
TEST_F(AnimatorTest, StretchersCentreThePictureAndCoverTheirSize) {
    // The new scale replaces the old 2 rather than multiplying it: 1000 / 100 = 10 across and
    // about 17.78 up. The scale's z becomes 0, but the position keeps its z of 3.
    SceneObject* full = Element();
    full->AddComponent<WKAnimatorFullscreenStretcher>()->Run();
    ExpectNear(full->transform.GetLocalPosition(), {0, 0, 3});
    ExpectNear(full->transform.GetLocalScale(), {10, WKConstants::SCREEN_HEIGHT / 100, 0});
    // Checks the area really covered, not just the scale that should lead to it.
    Rect covered = full->GetComponent<SpriteRenderer>()->GetBounds();
    EXPECT_NEAR(covered.Width(), 1000, 1e-2f);
    EXPECT_NEAR(covered.Height(), WKConstants::SCREEN_HEIGHT, 1e-2f);

    // Same rule with a chosen size: 500 / 100 = 5 and 40 / 100 = 0.4.
    SceneObject* sized = Element();
    auto* stretcher = sized->AddComponent<WKAnimatorStretcher>();
    stretcher->width = 500;
    stretcher->height = 40;
    stretcher->Run();
    ExpectNear(sized->transform.GetLocalPosition(), {0, 0, 3});
    ExpectNear(sized->transform.GetLocalScale(), {5, 0.4f, 0});

    // The size stretcher waits for its object to become active; Run does nothing.
    SceneObject* later = Element();
    // Has to come before AddComponent, so that the component cannot become active until width and
    // height are set.
    later->SetActive(false);
    auto* onActive = later->AddComponent<WKAnimatorSizeStretcher>();
    onActive->width = 200;
    onActive->height = 300;
    onActive->Run();
    Frame();
    ExpectNear(later->transform.GetLocalScale(), {2, 2, 2});
    // The x scale is 2 before and after (200 / 100), so it is y going to 3, z going to 0 and the
    // move to the centre that prove the stretch.
    later->SetActive(true);
    Frame();
    ExpectNear(later->transform.GetLocalPosition(), {0, 0, 3});
    ExpectNear(later->transform.GetLocalScale(), {2, 3, 0});
}

TEST_F(AnimatorTest, TheTextScaleOrganizerGivesEveryLabelTheSmallestScale) {
    SceneObject* group = Element(false, false);
    auto* organizer = group->AddComponent<WKAnimatorTextScaleOrganizer>();
    std::vector<SceneObject*> labels;
    // The smallest scale is in the middle, so an organizer that took the first or last label's
    // scale would fail.
    for (float scale : {0.8f, 0.6f, 1.0f}) {
        SceneObject* label = Element(false, true);
        label->transform.SetLocalScale({scale, scale, 1});
        organizer->allTexts.push_back(Ref<TextLabel>(label->GetComponent<TextLabel>()));
        labels.push_back(label);
    }
    organizer->Run();
    // All three labels are changed within Run itself, and the z scale ends at 0, not the 1 it was
    // given.
    for (SceneObject* label : labels) ExpectNear(label->transform.GetLocalScale(), {0.6f, 0.6f, 0});
}

// A blinking label keeps the colour it had when it starts to hide, and only fades.
TEST_F(AnimatorTest, HidingATextStopsItsBlinkersAndFadesIt) {
    // Both blinkers write to the label's colour, so the hide animator has to remove them before
    // its own fade can hold.
    SceneObject* o = Element(false, true);
    TextLabel* label = o->GetComponent<TextLabel>();
    auto* colours = o->AddComponent<WKAnimatorShowTextColorBlinking>();
    colours->color1 = {1, 0, 0, 1};
    colours->color2 = {0, 0, 1, 1};
    colours->frequencyTime = 0.1f;
    colours->Run();
    o->AddComponent<WKAnimatorTextAlphaBlinker>()->Run();
    RunFor(0.5f);
    // No frame runs between this reading and the hide, so it is the very colour the fade starts
    // from.
    Color before = label->GetColor();
    // An untouched white label has equal red and blue, and so has the midpoint between the two
    // colours. Unequal values show that the blinker has worked, without which the checks below
    // would prove little.
    ASSERT_NE(before.r, before.b) << "blinking by now";

    auto* hide = o->AddComponent<WKAnimatorHideTextAlpha>();
    hide->duration = 0.5f;
    hide->Run();
    RunFor(0.25f);
    // Red and blue are compared exactly, since one more blink after the snapshot would alter them.
    EXPECT_EQ(o->GetComponent<WKAnimatorShowTextColorBlinking>(), nullptr);
    EXPECT_EQ(o->GetComponent<WKAnimatorTextAlphaBlinker>(), nullptr);
    EXPECT_EQ(label->GetColor().r, before.r);
    EXPECT_EQ(label->GetColor().b, before.b);
    // The fade runs from the alpha the blinker left, not from 1: a label caught at 0.8 should be
    // near 0.4 here.
    EXPECT_NEAR(label->GetColor().a, before.a * 0.5f, 0.02f);  // halfway, linear
    RunFor(0.3f);
    EXPECT_EQ(label->GetColor(), before.WithAlpha(0));

    // Without a label the blinkers go all the same.
    SceneObject* bare = Element(false, false);
    // These two are never run; being attached is enough for the hide animator to remove them.
    bare->AddComponent<WKAnimatorTextAlphaBlinker>();
    bare->AddComponent<WKAnimatorShowTextColorBlinking>();
    LogCapture log;
    // With no label, Run logs the same error as in the table of missing targets, and the capture
    // takes it in. The removal is looked for one frame later.
    bare->AddComponent<WKAnimatorHideTextAlpha>()->Run();
    Frame();
    EXPECT_EQ(bare->GetComponent<WKAnimatorTextAlphaBlinker>(), nullptr);
    EXPECT_EQ(bare->GetComponent<WKAnimatorShowTextColorBlinking>(), nullptr);
}

}  // namespace
