/*
 * Paints a numbered disc from its group and completion state, and turns touches into a click.
 * SetNumber picks a colour pair, and Select paints the disc and digits from that pair and the
 * completed flag, so the setters call it again to refresh the look. The same selected flag carries
 * a press: down sets it, a long move or the release clears it, and the callback runs only if it
 * survived until the release. Fades touch alpha alone, which Select leaves as it finds it.
 */
#include "game/progression/ChallengeButton.h"

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKUtils.h"
#include "game/gui/WKBitmapText.h"

namespace stackora {

STACKORA_COMPONENT(ChallengeButton, WKButtonBase, FIELD(icon), FIELD(numberLabel), FIELD(completeMark),
                   FIELD(lockIcon), FIELD(numberColorOnWhite));

// One group index picks from both palettes, so entry i here and entry i of COMPLETED_COLORS must
// stay a pair.
const std::array<Color, 7> ChallengeButton::NOT_COMPLETED_COLORS = {
    WKUtils::ToRgbColor(0x29E2B4), WKUtils::ToRgbColor(0x54B8FF), WKUtils::ToRgbColor(0x6284E5),
    WKUtils::ToRgbColor(0xFFCF5B), WKUtils::ToRgbColor(0xFF9D51), WKUtils::ToRgbColor(0xEC7070),
    WKUtils::ToRgbColor(0x9F0000)};
const std::array<Color, 7> ChallengeButton::COMPLETED_COLORS = {
    WKUtils::ToRgbColor(0x92F5DC), WKUtils::ToRgbColor(0x9AD5FF), WKUtils::ToRgbColor(0x9FB4F0),
    WKUtils::ToRgbColor(0xFFE6AD), WKUtils::ToRgbColor(0xFFCBA3), WKUtils::ToRgbColor(0xFAA7A7),
    WKUtils::ToRgbColor(0xCD2626)};

namespace {
constexpr float SELECTED_SHADE = 0.8f;
constexpr float FADE_TIME = 0.3f, HIDE_DELAY = 0.1f;
// Above this brightness white digits don't stand out from the disc.
constexpr float PALE_LUMINANCE = 0.6f;
constexpr float DARK_DIGITS_SHADE = 0.75f;

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

Color Rgb(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
}  // namespace

void ChallengeButton::Init() { Select(false); }

// Number 30 falls in group 30 / 12 = 2, the third colour; number 84 gives 7 % 7 = 0 and starts the
// colours again. A daily gets white for both states, which NumberColorOn uses to recognise it.
void ChallengeButton::SetNumber(int number, bool dayly) {
    if (dayly) {
        notCompletedColor = completedColor = Color::White();
    } else {
        int group = (number / GROUP_SIZE) % static_cast<int>(NOT_COMPLETED_COLORS.size());
        notCompletedColor = NOT_COMPLETED_COLORS[group];
        completedColor = COMPLETED_COLORS[group];
    }
    if (WKBitmapText* label = numberLabel.Get()) label->SetText(std::to_string(number + 1));
    Select(false);
}

void ChallengeButton::Select(bool isSelected) {
    selected = isSelected;
    Color disc = completed ? completedColor : notCompletedColor;
    // The alpha stays the picture's own, so a fade in or out carries on under a press.
    if (SpriteRenderer* picture = icon.Get())
        picture->SetColor(Rgb(isSelected ? disc * SELECTED_SHADE : disc, picture->GetColor().a));
    if (WKBitmapText* label = numberLabel.Get()) label->SetColor(NumberColorOn(disc));
}

// The white test comes first, so dailies get their own digit colour whether completed or not. The
// pale green 0x92F5DC has a luminance of about 0.87 and takes dark digits; the completed red
// 0xCD2626, at about 0.29, keeps white ones.
Color ChallengeButton::NumberColorOn(Color disc) const {
    if (disc == Color::White()) return numberColorOnWhite;
    if (!completed || Luminance(disc) < PALE_LUMINANCE) return Color::White();
    return Rgb(notCompletedColor * DARK_DIGITS_SHADE, 1);
}

void ChallengeButton::SetLocked(bool locked) {
    inputEnabled = !locked;
    if (SpriteRenderer* lock = lockIcon.Get()) lock->Object().SetActive(locked);
    if (WKBitmapText* label = numberLabel.Get()) label->Object().SetActive(!locked);
}

void ChallengeButton::SetCompletedStatus(bool isCompleted) {
    completed = isCompleted;
    if (SpriteRenderer* mark = completeMark.Get()) mark->Object().SetActive(isCompleted);
    // Repaints with the paler disc, since SetNumber may have painted before the flag was set.
    if (isCompleted) Select(false);
}

void ChallengeButton::SetTouchArea(float bottomY, float topY) {
    touchBottom = bottomY;
    touchTop = topY;
}

std::optional<WKHitBox> ChallengeButton::GetHitBox() const { return PictureBox(icon.Get(), BoxScale::PictureLocalScale); }

bool ChallengeButton::HitTestSmart(Vec2 pos) {
    if (!inputEnabled || !Object().ActiveInHierarchy()) return false;
    // Both limits are exclusive: a touch exactly on an edge misses.
    if (pos.y <= touchBottom || pos.y >= touchTop) return false;
    return InsideHitBox(pos);
}

bool ChallengeButton::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    mouseDownPos = pos;
    Select(true);
    return true;
}

bool ChallengeButton::OnMouseMove(Vec2 pos) {
    // Once dropped here a press stays dropped, even if the finger comes back, because only
    // OnMouseDown selects again.
    if (selected && Vec2::Distance(pos, mouseDownPos) > PRESS_SLOP) Select(false);
    return false;
}

bool ChallengeButton::OnMouseUp(Vec2 pos) {
    if (!selected) return false;
    // The finger must still be over the button as well as near its starting point. At exactly
    // PRESS_SLOP the move handler keeps the press, but this test refuses it.
    bool pressed = HitTestSmart(pos) && Vec2::Distance(pos, mouseDownPos) < PRESS_SLOP;
    if (pressed) {
        PlayClick();
        InvokeCallback();
    }
    Select(false);
    return pressed;
}

void ChallengeButton::RunShowWithAlphaAnim(float delay) {
    for (SpriteRenderer* s : {completeMark.Get(), icon.Get()}) {
        if (!s) continue;
        // Alpha goes to zero before the delay starts, so the sprite stays unseen until its fade
        // begins.
        SetAlpha(*s, 0);
        TweenAlpha(*s, 1, FADE_TIME).SetDelay(delay).SetEase(Ease::Linear);
    }
}

void ChallengeButton::RunHideWithAlphaAnim(float delay) {
    // Handled ahead of the icon check, so the mark fades even when there is no disc. With delay 0
    // the fade runs from 0.1 to 0.4 seconds.
    if (SpriteRenderer* mark = completeMark.Get()) TweenAlpha(*mark, 0, FADE_TIME).SetDelay(delay + HIDE_DELAY);
    SpriteRenderer* picture = icon.Get();
    if (!picture) return;
    std::vector<SpriteRenderer*> sprites;
    picture->Object().GetComponentsInChildren(sprites, true);  // the disc itself comes first
    for (SpriteRenderer* s : sprites) TweenAlpha(*s, 0, FADE_TIME).SetDelay(delay + HIDE_DELAY);
}

}  // namespace stackora
