#pragma once
// Real sound through SDL_mixer: one chunk per clip file, one mixer channel per
// playing voice. Channels grow when every one is busy, so overlapping effects and
// chords all sound.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace stackora {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null after one log line if there is none to open.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    int PlayingCount() const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(float dt) override;

private:
    MixerAudioBackend();
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    // The channel `voice` plays on, or -1 once it has finished (its channel may be reused).
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null: could not be decoded
    std::vector<VoiceId> channelVoice_;                   // which voice last started on each channel
    std::unordered_map<VoiceId, int> voiceChannel_;
};

}  // namespace stackora
