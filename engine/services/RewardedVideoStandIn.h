#pragma once
// The desktop's stand-in for a rewarded video: a calm full-screen panel on the overlay
// with a "video" card, a countdown (a big number in a filling ring and a progress line
// under the card) and a close button. It only draws and collects taps;
// DesktopRewardedVideo keeps the time and decides what a tap means.

#include "engine/core/Math.h"
#include "engine/overlay/OverlayReceiver.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Scene;
class SpriteRenderer;
class TextLabel;

class RewardedVideoStandIn : public OverlayReceiver {
public:
    // Builds the panel as a new root object of `scene`, laid out for a screen
    // `halfHeight` units tall from its centre. The scene owns it; the pointer is good
    // until the object is destroyed.
    static RewardedVideoStandIn* Create(Scene& scene, float halfHeight);

    // Draws `remaining` of `total` seconds; at 0 the video has played to its end.
    void ShowRemaining(float remaining, float total);
    // Whether the close button, or the video itself, was tapped since the last call.
    bool TakeCloseTap();
    bool TakeVideoTap();
    // The close button's centre in virtual screen units (0, 0 the screen's centre, y up).
    Vec2 CloseButtonPosition() const { return closePosition_; }

    void OnOverlayTouchDown(Vec2 pos) override;
    void OnOverlayTouchUp(Vec2 pos) override;
    // The back key taps the close button, as a player would.
    void OnOverlayBack() override {
        OnOverlayTouchDown(closePosition_);
        OnOverlayTouchUp(closePosition_);
    }

private:
    enum class Target { None, Close, Video };
    Target TargetAt(Vec2 pos) const;

    Vec2 closePosition_;
    Rect videoRect_;
    Target pressed_ = Target::None;
    bool closeTapped_ = false;
    bool videoTapped_ = false;
    Ref<SpriteRenderer> ring_;
    Ref<SpriteRenderer> progressLine_;
    Ref<TextLabel> secondsLabel_;
    Ref<SpriteRenderer> doneMark_;
    Ref<SpriteRenderer> closeDisc_;
    Ref<SpriteRenderer> closeCross_;
};

}  // namespace stackora
