#pragma once
// A touchable button: a hit box, a parameterless callback and a click sound name.

#include <functional>
#include <string>

#include "game/gui/WKGuiObject.h"

namespace stackora {

class SpriteRenderer;

class WKButtonBase : public WKGuiObject {
public:
    virtual bool HitTestSmart(Vec2) { return inputEnabled; }
    void SetHandler(std::function<void()> action) override { callback = std::move(action); }
    void IncreaceHitZone(float scaleX, float scaleY) {
        hitZoneScaleX = scaleX;
        hitZoneScaleY = scaleY;
    }
    void IncreaceHitZone(float scale) { IncreaceHitZone(scale, scale); }
    void SetClickSound(std::string sound) { clickSound = std::move(sound); }

    std::string clickSound;
    float picWidth = 0, picHeight = 0;
    float hitZoneScaleX = 1, hitZoneScaleY = 1;
    std::function<void()> callback;

protected:
    // The box of the picture's bounds (scaled by the hit zone, `extra` and `factor`;
    // its half-size is bounds × scales × factor) centred on the button's own position.
    Rect BoxAround(const SpriteRenderer& picture, Vec2 extra, float factor) const;
    // Strictly inside that box: edges are outside.
    bool InsideBox(Vec2 pos, const SpriteRenderer& picture, Vec2 extra, float factor) const;
    // Active, enabled and accepting input.
    bool Usable() const;
    // "click" through the sound manager, then the callback.
    void ClickAndCall();
};

}  // namespace stackora
