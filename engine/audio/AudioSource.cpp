/*
 * Ties a component to at most one current voice of the audio system. Play replaces that voice,
 * Stop gives it up, and SetVolume passes changes on to it. Its number stays in voice_ after the
 * clip runs out, so IsPlaying has to ask the audio system.
 */
#include "engine/audio/AudioSource.h"

#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Negated so that NaN, which fails both comparisons, is caught here too.
    if (!(volume >= 0 && volume <= 1)) {
        float fallback = volume > 1 ? 1.0f : volume < 0 ? 0.0f : volume_;  // NaN keeps the old volume
        char line[160];
        std::snprintf(line, sizeof line, ": volume %g is outside 0..1, using %g", volume, fallback);
        Log::Warning("audio source on " + Object().Name() + line);
        volume = fallback;
    }
    volume_ = volume;
    if (voice_ && Engine::HasCurrent()) Engine::Current().Audio().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio source on " + Object().Name() + " can't play " + clip_->Name() + " while disabled");
        return;
    }
    AudioSystem& audio = Engine::Current().Audio();
    // Without this a second Play would leave the first voice sounding with its number lost.
    audio.Stop(voice_);
    voice_ = audio.Play(*clip_, volume_, loop_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    // The engine tears its scene down before its audio, so this only guards odd teardowns.
    if (Engine::HasCurrent()) Engine::Current().Audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && Engine::HasCurrent() && Engine::Current().Audio().IsPlaying(voice_); }

}  // namespace stackora
