/*
 * Checks the widgets that show text in the game: digits laid out as sprites, numbers that count
 * towards a target, and labels scaled down to fit. The fixture starts the game first, because the
 * widgets live on objects in its scene. Layout is read back from the positions and scales the
 * widgets leave on their objects. Counting is driven by hand-fed time steps, then by whole frames
 * with another screen pushed on top.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/gui/TextAnimator.h"
#include "game/gui/WKBitmapText.h"
#include "game/gui/WKTextFitter.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class TextWidgetsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    WKBitmapText* MakeBitmapText(float xDistance, float maxWidth, int maxDigits = 5) {
        SceneObject* o = engine->GetScene().CreateObject("digits");
        auto owned = std::make_unique<WKBitmapText>();
        // Taken before the move below empties the unique_ptr; afterwards the tests reach the
        // component only through this pointer.
        WKBitmapText* text = owned.get();
        text->charactersCodes = "0123456789";
        // Sprite d must stand at the same index as its character in charactersCodes, so that '4'
        // shows "digits/4".
        for (int d = 0; d <= 9; ++d) text->charactersSprites.push_back("digits/" + std::to_string(d));
        text->xDistance = xDistance;
        text->maxWidth = maxWidth;
        text->maxDigits = maxDigits;
        // Attached with its fields set, the way a prefab builds it, then woken.
        o->AttachComponent(std::move(owned), HooksOf<WKBitmapText>(), true);
        return text;
    }
    float GlyphX(WKBitmapText& t, int i) { return t.letterObjects[i]->GetTransform().GetLocalPosition().x; }
};

TEST_F(TextWidgetsTest, BitmapTextCentresItsGlyphsAndOnlyShrinks) {
    WKBitmapText* text = MakeBitmapText(60, 1000);
    text->SetText("42");
    EXPECT_FLOAT_EQ(GlyphX(*text, 0), -30);
    EXPECT_FLOAT_EQ(GlyphX(*text, 1), 30);
    EXPECT_EQ(text->letterObjects[0]->GetPicture(), "digits/4");
    EXPECT_EQ(text->letterObjects[2]->GetPicture(), "") << "unused positions show nothing";
    text->SetText("7");
    EXPECT_FLOAT_EQ(GlyphX(*text, 0), 0);

    WKBitmapText* narrow = MakeBitmapText(60, 100);
    narrow->SetText("12");
    // Two glyphs need 2 * 60 = 120 units against 100, hence the shrink. A single glyph needs 60,
    // and the scale goes back to 1 instead of growing to 100 / 60.
    EXPECT_FLOAT_EQ(narrow->proxy->transform.GetLocalScale().x, 100.0f / 120);
    narrow->SetText("1");
    EXPECT_FLOAT_EQ(narrow->proxy->transform.GetLocalScale().x, 1);

    // Six characters with room for five: five show, the fitting counts six.
    WKBitmapText* capped = MakeBitmapText(60, 300, 5);
    capped->SetText("123456");
    EXPECT_EQ(capped->letterObjects[4]->GetPicture(), "digits/5");
    // Six glyphs need 360 units; counting just the five shown would need 300 and leave the scale
    // at 1.
    EXPECT_FLOAT_EQ(capped->proxy->transform.GetLocalScale().x, 300.0f / 360);
    capped->SetColor({1, 0, 0, 1});
    EXPECT_EQ(capped->letterObjects[3]->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(TextWidgetsTest, TextAnimatorsCountAndForcedOnesKeepCountingUnderAnotherScreen) {
    TextLabel* label = engine->GetScene().CreateObject("label")->AddComponent<TextLabel>();
    // From 10 to 20 in 0.4 s, each 0.1 s step adds 2.5: 12.5, 15, 17.5, 20. The label drops the
    // fraction, and counting down shows 17.5 as 17 too.
    TextAnimator counter(10, 20, label, 0.4f);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        counter.UpdateLogic(0.1f);
        shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "15", "17", "20"}));
    EXPECT_TRUE(counter.IsDead());
    TextAnimator down(20, 10, label, 0.4f);
    down.UpdateLogic(0.1f);
    EXPECT_EQ(label->GetText(), "17");

    // Under a covering screen only the forced counter advances.
    Play().AddUpdatable(std::make_shared<TextAnimator>(0, 8, label, 0.8f));
    Play().AnimateCoinsTo(0, 8);
    Manager().PushState("prefabs/states/test_recorder");
    label->SetText("-");
    // One second, longer than both 0.8 s counts, so the plain animator would have overwritten the
    // "-" had it been running.
    Frames(60);
    EXPECT_EQ(label->GetText(), "-");
    EXPECT_EQ(Play().coinsText->GetText(), "8");
}

TEST_F(TextWidgetsTest, FittersShrinkTooWideLabels) {
    SceneObject* o = engine->GetScene().CreateObject("price");
    auto* label = o->AddComponent<TextLabel>();
    label->SetSize(50);
    label->SetText("1 000 000 coins");
    auto* fitter = o->AddComponent<WKTextFitter>();
    fitter->maxWidth = label->GetPreferredWidth() / 2;
    fitter->Fit();
    EXPECT_NEAR(o->transform.GetLocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(o->transform.GetLocalScale().y, 0.5f, 1e-4);
    fitter->maxWidth = 10000;
    o->transform.SetLocalScale({1, 1, 1});
    fitter->Fit();
    EXPECT_EQ(o->transform.GetLocalScale().x, 1);

    // Labels of short numbers: three characters 0.6, two 0.75, others unchanged.
    struct Case {
        const char* text;
        float scale;
    };
    for (const Case& c : std::vector<Case>{{"100", 0.6f}, {"10", 0.75f}, {"7", 1}, {"1000", 1}}) {
        // The cases share one object, so without the reset the 0.75 left by "10" could carry over
        // into "7".
        o->transform.SetLocalScale({1, 1, 1});
        label->SetText(c.text);
        WKUtils::FitText(*label);
        EXPECT_FLOAT_EQ(o->transform.GetLocalScale().x, c.scale) << c.text;
    }
}

}  // namespace
