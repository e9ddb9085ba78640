#pragma once
// The vibration switch of the options screen: shows whether vibration is on and
// flips it when released inside; turning it on vibrates the device once, so the
// player feels what was switched on.

#include "game/gui/WKButtonToggleBase.h"

namespace stackora {

class WKButtonVibration : public WKButtonToggleBase {
public:
    void ToggleVibration();

protected:
    bool IsOn() const override;
    void Toggle() override { ToggleVibration(); }
};

}  // namespace stackora
