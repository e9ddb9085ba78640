#pragma once
// Where started sounds go. The audio system numbers every start (a voice); a
// backend turns voices into sound, or, when silent, only keeps their time.

#include <cstdint>

namespace stackora {

class AudioClip;

using VoiceId = uint64_t;  // 0 means "nothing is playing"

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` as `voice`; false if it could not start. Volume is 0..1.
    virtual bool Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual int PlayingCount() const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Once per frame, after the frame's plays.
    virtual void Update(float dt) = 0;
};

}  // namespace stackora
