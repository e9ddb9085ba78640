#pragma once
// The one sound player. A name starts at most once per frame (so a chord is three
// different notes, and many collisions in one step make one knock), and nothing new
// starts while sound is switched off.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class AudioClip;
class AudioSource;

class WKSoundManager : public Component {
public:
    static WKSoundManager* GetInstance();

    // The clip that started, or null.
    std::shared_ptr<const AudioClip> PlaySound(const std::string& soundName, float volume);
    std::shared_ptr<const AudioClip> PlayMusic(const std::string& soundName, float volume);
    // Removes the objects of sounds that have finished.
    void CleanSoundObjects();
    // Stores the setting in the saved data, then applies it.
    void SetSoundEnabled(bool enabled);
    // Applies without touching the saved data.
    void ToggleSound() { soundEnabled = !soundEnabled; }
    bool IsSoundEnabled() const { return soundEnabled; }
    // Once a frame, before the states update: a new frame's list, and the objects of
    // finished sounds go (else they pile up under the manager for the whole run).
    void UpdateSoundsData();

    Ref<AudioSource> musicSource;
    std::vector<std::string> soundPlayedThisFrame;
    std::vector<Ref<AudioSource>> sounds;
    bool soundEnabled = true;

private:
    std::shared_ptr<const AudioClip> LoadClip(const std::string& soundName);
    static inline Ref<WKSoundManager> instance;
};

}  // namespace stackora
