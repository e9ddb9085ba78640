/*
 * Connects the shared toggle looks to the vibration setting in the saved data, which it reads and
 * flips directly.
 */
#include "game/gui/WKButtonVibration.h"

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonVibration, WKButtonToggleBase);

bool WKButtonVibration::IsOn() const { return GameData::GetInstance().IsVibrationEnabled(); }

void WKButtonVibration::ToggleVibration() {
    GameData& data = GameData::GetInstance();
    data.SetVibrationEnabled(!data.IsVibrationEnabled());
    UpdateStates();
    // Reads the setting after the flip, so switching it off gives no vibration.
    if (data.IsVibrationEnabled()) Engine::Current().GetPlatform().Vibrate();
}

}  // namespace stackora
