#pragma once
// One character on the character screen ("prefabs/character_button"): its picture in a
// round frame, the check mark while it is the selected character, and while it is
// locked a grey picture with a hint (a free one: touch to learn how to unlock it) or
// a price tag (a paid one). A tap fires it; a drag of 30 units or more scrolls the grid
// instead. There is no pressed look.

#include <limits>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;

class CharacterButton : public WKButtonBase {
public:
    // Moves shorter than this still count as a tap.
    static constexpr float TAP_DISTANCE = 30;
    // Whether the player has the character: free character 0 (no character) always.
    static bool IsUnlocked(int number, bool paid);

    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    bool OnMouseMove(Vec2 pos) override;
    // The check mark's box (it shows or not), while the button is usable and `pos` lies
    // within the visible part of the grid.
    bool HitTestSmart(Vec2 pos) override;
    std::optional<WKHitBox> GetHitBox() const override;

    // Shows character `number` of its kind, fitted into the check mark's circle.
    void SetNumber(int number, bool paid);
    // The hint or price tag and the tint, for whether the character is unlocked.
    void InitUnlocked();
    // The check mark on the selected character, then InitUnlocked.
    void UpdateSelection();
    void Select(bool isSelected) { selected = isSelected; }

    Vec2 mouseDownPos;
    Ref<SceneObject> info;
    Ref<SceneObject> price;
    bool selected = false;
    Ref<SpriteRenderer> checkMark;
    int number = -1;
    Ref<SpriteRenderer> shapeSprite;
    bool paid = false;
    // The band of screen y between which the grid is seen (the screen sets it): the parts
    // of the grid under the screen's top and bottom bands take no touches.
    float visibleTopY = std::numeric_limits<float>::infinity();
    float visibleBottomY = -std::numeric_limits<float>::infinity();
};

}  // namespace stackora
