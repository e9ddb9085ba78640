// While the overlay shows something, the pointer is the overlay's: its receivers get
// the touches in virtual screen units and the screens under it see none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/overlay/OverlayReceiver.h"
#include "engine/scene/Scene.h"

using namespace stackora;

namespace {

constexpr float FRAME = 1.0f / 60;

// What a screen would hear of the pointer this frame.
struct ScreenInput : Component {
    std::vector<std::string>* journal = nullptr;
    void Update(float) override {
        Input& input = GetScene().GetEngine()->GetInput();
        if (input.GetMouseButtonDown()) journal->push_back("screen down");
        if (input.GetMouseButtonUp()) journal->push_back("screen up");
        if (input.GetMouseButton() && input.PointerMovedThisFrame()) journal->push_back("screen move");
        if (input.GetKeyDown(Key::Escape)) journal->push_back("screen back");
    }
};

// A panel that writes down its touches; a release on it closes the overlay, like a close button.
struct Panel : OverlayReceiver {
    std::vector<std::string>* journal = nullptr;
    bool closeOnRelease = false;
    void Note(const char* what, Vec2 pos) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %s %.1f %.1f", Object().Name().c_str(), what, pos.x, pos.y);
        journal->push_back(text);
    }
    void OnOverlayTouchDown(Vec2 pos) override { Note("down", pos); }
    void OnOverlayTouchMove(Vec2 pos) override { Note("move", pos); }
    void OnOverlayBack() override { journal->push_back(Object().Name() + " back"); }
    void OnOverlayTouchUp(Vec2 pos) override {
        Note("up", pos);
        if (closeOnRelease) GetScene().GetEngine()->GetOverlay().Hide(Object());
    }
};

class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() {
        scene.CreateObject("screen")->AddComponent<ScreenInput>()->journal = &journal;
    }
    Panel* MakePanel(const char* name) {
        auto* panel = scene.CreateObject(name)->AddComponent<Panel>();
        panel->journal = &journal;
        return panel;
    }
    // Input pixels count from the bottom-left corner of the 540 x 960 screen.
    void Tap(Vec2 pixels) {
        input.InjectTouchDown(1, pixels);
        input.InjectTouchUp(1, pixels);
        engine.RunFrame(FRAME);
    }
    std::vector<std::string> Journal() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    Engine engine;
    Scene& scene = engine.GetScene();
    Input& input = engine.GetInput();
    Overlay& overlay = engine.GetOverlay();
    std::vector<std::string> journal;
};

TEST_F(OverlayTest, TouchesGoToTheShownObjectAndNotToTheScreens) {
    Tap({270, 480});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"screen down", "screen up"}));
    EXPECT_FALSE(overlay.IsShowing());

    Panel* video = MakePanel("video");
    overlay.Show(video->Object());
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_EQ(video->Object().Layer(), Overlay::LAYER);
    // 0.54 pixels a unit, origin at the centre, y up.
    input.InjectTouchDown(1, {405, 720});
    engine.RunFrame(FRAME);
    input.InjectTouchMove(1, {270, 480});
    engine.RunFrame(FRAME);
    input.InjectTouchUp(1, {270, 480});
    engine.RunFrame(FRAME);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"video down 250.0 444.4", "video move 0.0 0.0", "video up 0.0 0.0"}));

    // The newest shown object takes them; shown again, an older one is on top again.
    Panel* confirm = MakePanel("confirm");
    overlay.Show(confirm->Object());
    Tap({270, 480});
    overlay.Show(video->Object());
    Tap({270, 480});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"confirm down 0.0 0.0", "confirm up 0.0 0.0", "video down 0.0 0.0",
                                                   "video up 0.0 0.0"}));

    // Gone or hidden, they no longer hold the pointer.
    scene.Destroy(&video->Object());
    overlay.Hide(confirm->Object());
    EXPECT_FALSE(confirm->Object().ActiveSelf());
    engine.RunFrame(FRAME);
    EXPECT_FALSE(overlay.IsShowing());
    Tap({270, 480});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"screen down", "screen up"}));
}

TEST_F(OverlayTest, TheReleaseThatClosesItDoesNotFallThroughToTheScreens) {
    Panel* panel = MakePanel("panel");
    panel->closeOnRelease = true;
    overlay.Show(panel->Object());
    input.InjectTouchDown(1, {270, 480});
    engine.RunFrame(FRAME);
    input.InjectTouchUp(1, {270, 480});
    engine.RunFrame(FRAME);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"panel down 0.0 0.0", "panel up 0.0 0.0"}));
    Tap({270, 480});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"screen down", "screen up"}));
}

}  // namespace

// The back key is the shown object's too: a sheet or a video closes, the screen under it stays.
TEST_F(OverlayTest, TheBackKeyGoesToTheShownObject) {
    auto back = [this] {
        input.InjectKey(Key::Escape, true);
        input.InjectKey(Key::Escape, false);
        engine.RunFrame(FRAME);
    };
    back();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"screen back"}));
    Panel* sheet = MakePanel("sheet");
    overlay.Show(sheet->Object());
    back();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"sheet back"}));
    overlay.Hide(sheet->Object());
    back();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"screen back"}));
}
