#pragma once
// The sound switch of the options screen: shows whether sound is on and flips it
// when released inside.

#include "game/gui/WKButtonToggleBase.h"

namespace stackora {

class WKButtonSound : public WKButtonToggleBase {
public:
    // Through the sound manager, which also keeps the setting in the saved data.
    void ToggleSound();

protected:
    bool IsOn() const override;
    void Toggle() override { ToggleSound(); }
};

}  // namespace stackora
