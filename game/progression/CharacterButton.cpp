/*
 * Turns touches into taps on one cell of the character grid and redraws that cell from GameData. A
 * press inside the check mark's box arms the button, and the release runs the callback if the
 * finger has stayed close. The redraws form a chain: SetNumber ends in UpdateSelection, which ends
 * in InitUnlocked. SetNumber has to come first, because number and paid decide which character the
 * other two ask about.
 */
#include "game/progression/CharacterButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/gameplay/Shapes.h"
#include "game/gui/PictureFit.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(CharacterButton, WKButtonBase, FIELD(info), FIELD(price), FIELD(checkMark), FIELD(shapeSprite));

namespace {
constexpr float FIT_INSIDE_CHECK_MARK = 0.75f;
constexpr Color LOCKED_DAY{0.35f, 0.35f, 0.35f, 1};
constexpr Color LOCKED_NIGHT{0.1f, 0.1f, 0.1f, 1};
constexpr Color NO_CHARACTER_NIGHT{0.8f, 0.8f, 0.8f, 1};

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

bool CharacterButton::IsUnlocked(int characterNumber, bool isPaid) {
    // Only the free number 0 is answered here; paid number 0 is an ordinary character and is
    // looked up in GameData.
    return (!isPaid && characterNumber == 0) || GameData::GetInstance().IsCharacterUnlocked(characterNumber, isPaid);
}

bool CharacterButton::HitTestSmart(Vec2 pos) {
    return Usable() && pos.y < visibleTopY && pos.y > visibleBottomY && InsideHitBox(pos);
}

std::optional<WKHitBox> CharacterButton::GetHitBox() const {
    return PictureBox(checkMark.Get(), BoxScale::PictureLocalScale);
}

bool CharacterButton::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    mouseDownPos = pos;
    Select(true);
    return true;
}

bool CharacterButton::OnMouseMove(Vec2 pos) {
    // Once dropped, the selection doesn't come back when the finger returns to its start, so a
    // scroll can't end as a tap. A distance of exactly 30 keeps the selection here but fails the
    // test in OnMouseUp.
    if (selected && Vec2::Distance(pos, mouseDownPos) > TAP_DISTANCE) Select(false);
    return false;
}

bool CharacterButton::OnMouseUp(Vec2 pos) {
    // Worked out before Select(false), which clears the flag it reads.
    bool tap = selected && HitTestSmart(pos) && Vec2::Distance(pos, mouseDownPos) < TAP_DISTANCE;
    Select(false);
    if (!tap) return false;
    PlayClick();
    InvokeCallback();
    return true;
}

void CharacterButton::SetNumber(int characterNumber, bool isPaid) {
    number = characterNumber;
    paid = isPaid;
    SpriteRenderer* shape = shapeSprite.Get();
    const Shapes* shapes = Shapes::GetInstantce();
    if (shape && shapes) {
        shape->SetPicture(shapes->GetIconSpriteOfShape(number, paid));
        if (const SpriteRenderer* mark = checkMark.Get()) {
            Vec3 markScale = mark->GetTransform().GetLocalScale();
            Vec2 markSize = mark->GetSize();
            // The mark's size is multiplied by its own local scale first: a mark 200 wide at scale
            // 1.2 covers 240, so the picture gets a box 180 wide.
            FitPictureInto(*shape, Vec2{markSize.x * markScale.x, markSize.y * markScale.y} * FIT_INSIDE_CHECK_MARK);
        }
    }
    UpdateSelection();
}

void CharacterButton::UpdateSelection() {
    const GameData& data = GameData::GetInstance();
    // Free and paid characters are numbered separately, so free 3 and paid 3 differ only in the
    // second test.
    bool current = data.GetCurrentCharacterID() == number && data.IsPaidCharacter() == paid;
    if (SpriteRenderer* mark = checkMark.Get()) SetShown(&mark->Object(), current);
    InitUnlocked();
}

void CharacterButton::InitUnlocked() {
    const GameData& data = GameData::GetInstance();
    bool noCharacter = !paid && number == 0;
    bool unlocked = IsUnlocked(number, paid);
    // At most one of the two objects shows, and neither for free character 0, which counts as
    // unlocked.
    SetShown(price.Get(), paid && !unlocked);
    SetShown(info.Get(), !paid && !unlocked);
    SpriteRenderer* shape = shapeSprite.Get();
    if (!shape) return;
    bool night = data.IsNightMode();
    // Tested before unlocked, which is also true for free character 0 and would tint it white.
    if (noCharacter) shape->SetColor(night ? NO_CHARACTER_NIGHT : WKConstants::DAY_GRAY_COLOR);
    else if (unlocked) shape->SetColor(Color::White());
    else shape->SetColor(night ? LOCKED_NIGHT : LOCKED_DAY);
}

}  // namespace stackora
