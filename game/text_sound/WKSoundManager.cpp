/*
 * Plays each sound through a source of its own on a child object, and music through a single
 * source kept on the manager's object. PlaySound checks the switch and the names already started,
 * loads the clip, builds the child and records its source in the list that CleanSoundObjects later
 * sweeps. Both lists rely on UpdateSoundsData being called every frame: without it a name would
 * play once and then stay silent.
 */
#include "game/text_sound/WKSoundManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/frame/AssetNames.h"
#include "game/frame/WKUtils.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(WKSoundManager, Component, FIELD(soundEnabled));

WKSoundManager* WKSoundManager::GetInstance() {
    // An empty result is not remembered as final: a call made before the SoundManager object
    // exists returns null, and the next call searches again.
    if (!instance && Engine::HasCurrent()) {
        SceneObject* holder = Engine::Current().GetScene().Find("SoundManager");
        instance = holder ? holder->GetComponent<WKSoundManager>() : nullptr;
    }
    return instance.Get();
}

std::shared_ptr<const AudioClip> WKSoundManager::LoadClip(const std::string& soundName) {
    std::string path = "sound/" + soundName;
    // Checked first so a missing clip gives this one warning, not the loader's too.
    if (Engine::Current().Audio().ClipFile(path).empty()) {
        Log::Warning("sound \"" + soundName + "\": its clip " + path + " was not found among the resources");
        return nullptr;
    }
    return Engine::Current().Audio().LoadClip(path);
}

std::shared_ptr<const AudioClip> WKSoundManager::PlaySound(const std::string& soundName, float volume) {
    // The switch is read only when something starts, so turning sound off does not stop a source
    // that is already playing.
    if (!soundEnabled || soundName.empty()) return nullptr;
    if (std::find(soundPlayedThisFrame.begin(), soundPlayedThisFrame.end(), soundName) != soundPlayedThisFrame.end())
        return nullptr;
    // Noted before the clip is loaded, so a name whose clip is missing also warns only once per
    // frame, however often it is asked for.
    soundPlayedThisFrame.push_back(soundName);
    auto clip = LoadClip(soundName);
    if (!clip) return nullptr;
    SceneObject* holder = WKUtils::CreateResource(AssetNames::EMPTY_OBJECT);
    if (!holder) return nullptr;
    holder->transform.SetParent(&GetTransform());
    auto* source = holder->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(false);
    source->Play();
    sounds.push_back(Ref<AudioSource>(source));
    return clip;
}

// Does not consult the names of this frame: a repeated call sets up the same source again instead
// of adding a second one.
std::shared_ptr<const AudioClip> WKSoundManager::PlayMusic(const std::string& soundName, float volume) {
    if (soundName.empty() || !soundEnabled) return nullptr;
    auto clip = LoadClip(soundName);
    if (!clip) return nullptr;
    // Made on the first music and reused after that, so new music takes the place of the old
    // instead of sounding over it.
    if (!musicSource) musicSource = Object().AddComponent<AudioSource>();
    musicSource->SetClip(clip);
    musicSource->SetVolume(volume);
    musicSource->SetLoop(true);
    musicSource->Play();
    return clip;
}

void WKSoundManager::CleanSoundObjects() {
    // The index moves only past entries that stay. With A, B, C and A finished, erasing A puts B
    // at index 0, which is looked at next; stepping on would skip it.
    for (size_t i = 0; i < sounds.size();) {
        AudioSource* source = sounds[i].Get();
        if (source && !source->IsPlaying()) {
            // The whole child object goes, not just its source, since PlaySound created one for
            // this sound alone.
            GetScene().Destroy(&source->Object());
            sounds.erase(sounds.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
}

void WKSoundManager::UpdateSoundsData() {
    soundPlayedThisFrame.clear();
    CleanSoundObjects();
}

void WKSoundManager::SetSoundEnabled(bool enabled) {
    GameData::GetInstance().SetSound(enabled);
    soundEnabled = enabled;
}

}  // namespace stackora
