#pragma once
// A component that plays one clip: volume 0..1, looping or once. It falls silent
// when it is disabled or destroyed, like any sound that belongs to an object.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace stackora {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy has the clip and settings of the original, silent until played.
    AudioSource(const AudioSource& other)
        : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

    // A new clip stops what the old one was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Out of range is clamped with a log line; heard at once if playing.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    // Starts the clip from its beginning (restarting it if it plays). Without a
    // clip it does nothing; on a disabled source it logs and does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    VoiceId voice_ = 0;
};

}  // namespace stackora
