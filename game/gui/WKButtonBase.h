#pragma once
// A touchable button: a hit box, a parameterless callback and a click sound name.
// The kinds differ in the picture their box is measured on, in what the box
// requires (input enabled, active) and in whether they fire on touch down or on
// release; the shared pieces live here.

#include <functional>
#include <optional>
#include <string>

#include "game/gui/WKGuiObject.h"
#include "game/gui/WKHitBox.h"

namespace stackora {

class SpriteRenderer;

class WKButtonBase : public WKGuiObject {
public:
    // Whether a touch at `pos` hits the button now. The base takes every touch while
    // input is enabled; each kind checks its box.
    virtual bool HitTestSmart(Vec2) { return inputEnabled; }

    void SetHandler(std::function<void()> action) override { callback = std::move(action); }
    void IncreaceHitZone(float scaleX, float scaleY) {
        hitZoneScaleX = scaleX;
        hitZoneScaleY = scaleY;
    }
    void IncreaceHitZone(float scale) { IncreaceHitZone(scale, scale); }
    // Only stored: every button that sounds plays "click".
    void SetClickSound(std::string sound) { clickSound = std::move(sound); }

    std::string clickSound;
    float picWidth = 0, picHeight = 0;
    float hitZoneScaleX = 1, hitZoneScaleY = 1;
    std::function<void()> callback;

protected:
    // What the picture's bounds are multiplied by on top of the hit zone scales.
    enum class BoxScale { One, PictureLocalScale };
    // The box of the picture's world bounds times the hit zone scales, `scale` and
    // `factor` (half-sizes), centred on the button's own position, not the picture's.
    std::optional<WKHitBox> PictureBox(const SpriteRenderer* picture, BoxScale scale, float factor = 0.5f) const;
    bool InsideHitBox(Vec2 pos) const;
    // The pressed look of the up/down kinds: the down picture instead of the up one.
    static void ShowUpOrDown(SpriteRenderer* up, SpriteRenderer* down, bool pressed);
    // Active, enabled and accepting input.
    bool Usable() const;
    // "click" through the sound manager, at full volume.
    static void PlayClick();
    // The callback, when one is set.
    void InvokeCallback();
    // "click", then the callback; nothing without a callback.
    void ClickAndCall();

    // The press cycle of the buttons that fire on release. A touch down inside shows
    // the pressed look (`select(true)`) and takes the touch. A release while pressed
    // restores the normal look; inside, it first clicks and calls the callback and
    // then runs `afterFire` (the toggles flip their setting there).
    bool PressDown(Vec2 pos, const std::function<void(bool)>& select);
    bool PressUp(Vec2 pos, bool selected, const std::function<void(bool)>& select,
                 const std::function<void()>& afterFire = {});
};

}  // namespace stackora
