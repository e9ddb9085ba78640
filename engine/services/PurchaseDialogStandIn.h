#pragma once
// The desktop's stand-in for the store's confirmation sheet: a calm card rising from
// the bottom of a dimmed screen, on the overlay, with the product's title and price
// and a "buy" and a "cancel" button, in the store's own words for the player's
// language. It only draws and collects the choice; DesktopStore decides what it means.

#include <string>

#include "engine/core/Math.h"
#include "engine/overlay/OverlayReceiver.h"

namespace stackora {

class Scene;

class PurchaseDialogStandIn : public OverlayReceiver {
public:
    struct Texts {
        std::string confirm;  // the sheet's heading
        std::string title;    // the product
        std::string price;
        std::string buy, cancel;
    };
    enum class Choice { None, Buy, Cancel };

    // Builds the sheet as a new root object of `scene`, laid out for a screen
    // `halfHeight` units tall from its centre. The scene owns it; the pointer is good
    // until the object is destroyed.
    static PurchaseDialogStandIn* Create(Scene& scene, float halfHeight, const Texts& texts);

    // What the player tapped since the last call.
    Choice TakeChoice();
    // The buttons' centres in virtual screen units (0, 0 the screen's centre, y up).
    Vec2 BuyButtonPosition() const { return buy_.Center(); }
    Vec2 CancelButtonPosition() const { return cancel_.Center(); }

    void OnOverlayTouchDown(Vec2 pos) override;
    void OnOverlayTouchUp(Vec2 pos) override;
    // The back key taps "cancel", as a player would.
    void OnOverlayBack() override {
        OnOverlayTouchDown(cancel_.Center());
        OnOverlayTouchUp(cancel_.Center());
    }

private:
    Choice ChoiceAt(Vec2 pos) const;

    Rect buy_, cancel_;
    Choice pressed_ = Choice::None;
    Choice chosen_ = Choice::None;
};

}  // namespace stackora
