/*
 * Connects the shared toggle looks to the sound setting: the look is read from the saved data, the
 * flip goes through the sound manager.
 */
#include "game/gui/WKButtonSound.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonSound, WKButtonToggleBase);

bool WKButtonSound::IsOn() const { return GameData::GetInstance().IsSoundOn(); }

void WKButtonSound::ToggleSound() {
    // Without a sound manager the setting stays as it is.
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->SetSoundEnabled(!sound->soundEnabled);
    UpdateStates();
}

}  // namespace stackora
