#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace stackora {

namespace {
constexpr int FIRST_CHANNELS = 32;
// Far more than the game ever overlaps; past this a start is refused rather than
// letting a runaway caller eat memory.
constexpr int MAX_CHANNELS = 1024;
// About 23 ms at 44.1 kHz: short enough for taps and landings, long enough not to stutter.
constexpr int BUFFER_FRAMES = 1024;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio device, sounds are silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) != 0) {
        Log::Warning(std::string("can't open the audio device, sounds are silent: ") + Mix_GetError());
        // The subsystem stays up: taking it down waits for the driver's device-watching
        // thread (a tenth of a second at start-up), and the process ends it anyway.
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Log::Info("audio open: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ", " +
              std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend() {
    channelVoice_.assign(Mix_AllocateChannels(FIRST_CHANNELS), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.FilePath());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.FilePath().c_str());
    if (!chunk) Log::Warning("audio clip " + clip.Name() + " can't be decoded for playing: " + Mix_GetError());
    chunks_.emplace(clip.FilePath(), chunk);
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    int count = static_cast<int>(channelVoice_.size());
    if (count >= MAX_CHANNELS) return -1;
    // Growing keeps the busy channels playing; only shrinking would cut them.
    channelVoice_.resize(Mix_AllocateChannels(std::min(count * 2, MAX_CHANNELS)), 0);
    return Mix_GroupAvailable(-1);
}

bool MixerAudioBackend::Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return false;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("audio clip " + clip.Name() + " not played: all " + std::to_string(channelVoice_.size()) +
                     " channels are busy");
        return false;
    }
    // Volume before the start, so the first mixed buffer is already at the right level.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio clip " + clip.Name() + " not played: " + Mix_GetError());
        return false;
    }
    channelVoice_[channel] = voice;
    voiceChannel_[voice] = channel;
    return true;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    int channel = it->second;
    // A channel is only handed out again once its sound has ended, so a voice that
    // still owns its channel and the channel is busy is still sounding.
    if (channelVoice_[channel] != voice || !Mix_Playing(channel)) return -1;
    return channel;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voiceChannel_.erase(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

int MixerAudioBackend::PlayingCount() const { return Mix_Playing(-1); }

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::Update(float) {
    // Forget finished voices so the table stays as small as what is sounding.
    for (auto it = voiceChannel_.begin(); it != voiceChannel_.end();) {
        if (ChannelOf(it->first) < 0)
            it = voiceChannel_.erase(it);
        else
            ++it;
    }
}

}  // namespace stackora
