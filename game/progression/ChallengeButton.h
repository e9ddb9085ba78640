#pragma once
// A round numbered button of the challenge list: a disc in its colour group's colour
// (paler once the challenge is completed), the number, a check mark when completed and
// a lock while it can't be played. It fires on a release near where the finger went
// down, so a drag of the list scrolls past it without opening the challenge.

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;
class WKBitmapText;

class ChallengeButton : public WKButtonBase {
public:
    // A finger that moves this far from where it went down is scrolling, not pressing.
    static constexpr float PRESS_SLOP = 30;
    // One colour group every 12 challenges, seven groups, then the colours come round again.
    static constexpr int GROUP_SIZE = 12;
    static const std::array<Color, 7> NOT_COMPLETED_COLORS;
    static const std::array<Color, 7> COMPLETED_COLORS;

    void Init() override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    bool OnMouseMove(Vec2 pos) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;
    bool HitTestSmart(Vec2 pos) override;
    std::optional<WKHitBox> GetHitBox() const override;

    // Challenge `number` (0-based; shown from 1) of the list, or daily slot `number`.
    void SetNumber(int number, bool dayly);
    void SetLocked(bool locked);
    void SetCompletedStatus(bool isCompleted);
    void Select(bool isSelected);
    // Touches count only between these world heights (the list's bands cover the rest).
    void SetTouchArea(float bottomY, float topY);

    Ref<SpriteRenderer> icon;
    Ref<WKBitmapText> numberLabel;
    Ref<SpriteRenderer> completeMark;
    Ref<SpriteRenderer> lockIcon;
    Vec2 mouseDownPos;
    bool selected = false;
    Color notCompletedColor = Color::White();
    Color completedColor = Color::White();
    bool completed = false;
    // The number's colour on the dailies' white discs. Open discs carry white digits;
    // completed ones too pale for them take a darker shade of the group's colour.
    Color numberColorOnWhite{0.57f, 0.46f, 0.85f, 1};

private:
    Color NumberColorOn(Color disc) const;

    float touchBottom = -1e9f, touchTop = 1e9f;
};

}  // namespace stackora
