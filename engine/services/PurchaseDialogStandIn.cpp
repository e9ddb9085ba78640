/*
 * Builds the purchase sheet as scene objects and turns touches on its two buttons into a choice.
 * Create places everything from the bottom edge and stores the button rectangles that ChoiceAt
 * later tests. A touch down remembers the button under it, and a touch up on the same button sets
 * chosen_. TakeChoice hands that over and clears it, so the owner has to poll. A second tap before
 * the poll replaces the first.
 */
#include "engine/services/PurchaseDialogStandIn.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

// Layout in virtual units, upwards from the bottom edge of the screen: the sheet
// keeps to the lower part, where a thumb reaches, on every phone shape.
constexpr float SHEET_HEIGHT = 660;
constexpr float HEADING_Y = 585;
constexpr float TITLE_Y = 470;
constexpr float PRICE_Y = 365;
constexpr float BUY_Y = 225;
constexpr Vec2 BUY_SIZE{820, 120};
constexpr float CANCEL_Y = 90;
constexpr Vec2 CANCEL_SIZE{500, 100};
constexpr float TEXT_WIDTH = 860;
// The picture "white" is 100 units square.
constexpr float WHITE_SIZE = 100;

constexpr Color DIM{0, 0, 0, 0.5f};
constexpr Color INK{0.18f, 0.23f, 0.28f};
constexpr Color QUIET{0.49f, 0.55f, 0.6f};
constexpr Color BUY_GREEN{0.18f, 0.71f, 0.42f};

SceneObject* AddChild(Scene& scene, SceneObject& parent, const char* name, Vec2 at) {
    SceneObject* object = scene.CreateObject(name, &parent);
    object->transform.SetLocalPosition({at.x, at.y, 0});
    return object;
}

SpriteRenderer* AddSprite(Scene& scene, SceneObject& parent, const char* name, const char* picture, Vec2 at,
                          Color color = Color::White()) {
    auto* sprite = AddChild(scene, parent, name, at)->AddComponent<SpriteRenderer>();
    sprite->SetPicture(picture);
    sprite->SetColor(color);
    return sprite;
}

void AddText(Scene& scene, SceneObject& parent, const char* name, const std::string& text, Vec2 at, float size,
             Color color) {
    auto* label = AddChild(scene, parent, name, at)->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAlignment::Center);
    // A long product name or a long word of some language still fits the sheet.
    float width = label->GetPreferredWidth();
    // Both axes shrink by the same factor, so letters keep their shape: a 1000 unit text is scaled
    // by 0.86 to 860. The width has to be read after the text and size are set.
    if (width > TEXT_WIDTH) label->GetTransform().SetLocalScale({TEXT_WIDTH / width, TEXT_WIDTH / width, 1});
}

// Gives left, bottom, right, top. For the buy button with halfHeight 900 the centre is (0, -675),
// so the result is -410, -735, 410, -615.
Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

}  // namespace

PurchaseDialogStandIn* PurchaseDialogStandIn::Create(Scene& scene, float halfHeight, const Texts& texts) {
    SceneObject* root = scene.CreateObject("PurchaseDialogStandIn");
    auto* dialog = root->AddComponent<PurchaseDialogStandIn>();
    const float bottom = -halfHeight;

    SpriteRenderer* dim = AddSprite(scene, *root, "dim", "white", {0, 0}, DIM);
    // Scales are target size over picture size: 1000 / 100 = 10 across and, for halfHeight 900,
    // 1800 / 100 = 18 up.
    dim->GetTransform().SetLocalScale({1000 / WHITE_SIZE, 2 * halfHeight / WHITE_SIZE, 1});
    AddSprite(scene, *root, "sheet", "services/store_sheet", {0, bottom + SHEET_HEIGHT / 2});

    // The origin is the screen's centre, so with halfHeight 900 the bottom is -900 and the heading
    // sits at -900 + 585 = -315.
    AddText(scene, *root, "heading", texts.confirm, {0, bottom + HEADING_Y}, 40, QUIET);
    AddText(scene, *root, "title", texts.title, {0, bottom + TITLE_Y}, 64, INK);
    AddText(scene, *root, "price", texts.price, {0, bottom + PRICE_Y}, 76, BUY_GREEN);

    // The rectangle is the touch area and also gives the picture and caption their centre. The
    // picture is not scaled to it, so changing BUY_SIZE alone moves only the edges of the touch
    // area.
    dialog->buy_ = Around({0, bottom + BUY_Y}, BUY_SIZE);
    AddSprite(scene, *root, "buy", "services/store_button", dialog->buy_.Center(), BUY_GREEN);
    AddText(scene, *root, "buy_text", texts.buy, dialog->buy_.Center(), 56, Color::White());

    dialog->cancel_ = Around({0, bottom + CANCEL_Y}, CANCEL_SIZE);
    AddText(scene, *root, "cancel", texts.cancel, dialog->cancel_.Center(), 48, QUIET);
    return dialog;
}

// The order of the tests doesn't matter while the areas stay apart: buy ends 165 units above the
// bottom edge and cancel starts at 140.
PurchaseDialogStandIn::Choice PurchaseDialogStandIn::ChoiceAt(Vec2 pos) const {
    if (buy_.Contains(pos)) return Choice::Buy;
    if (cancel_.Contains(pos)) return Choice::Cancel;
    return Choice::None;
}

void PurchaseDialogStandIn::OnOverlayTouchDown(Vec2 pos) { pressed_ = ChoiceAt(pos); }

void PurchaseDialogStandIn::OnOverlayTouchUp(Vec2 pos) {
    // A tap counts where it began and ended on the same button.
    if (Choice released = ChoiceAt(pos); released == pressed_ && released != Choice::None) chosen_ = released;
    // Cleared after every release, so a touch up without its own touch down can't match an old
    // press.
    pressed_ = Choice::None;
}

PurchaseDialogStandIn::Choice PurchaseDialogStandIn::TakeChoice() { return std::exchange(chosen_, Choice::None); }

}  // namespace stackora
