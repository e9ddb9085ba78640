#pragma once
// The engine's sound: a cache of clips by resource path, voices started from
// them on the backend the configuration asks for, and a record of recent plays
// (what a headless test checks to know what was heard).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/app/EngineConfig.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/AssetPaths.h"

namespace stackora {

// One start of a clip.
struct AudioPlay {
    std::string clip;  // the clip's resource name, e.g. "sound/click"
    float volume;
    bool loop;
    int64_t frame;  // the engine's frame count when it started
};

class AudioSystem {
public:
    static constexpr size_t MAX_RECORDED_PLAYS = 256;

    // Mixer mode falls back to silence, with one log line, when no device opens.
    AudioSystem(const EngineConfig& config, const AssetPaths& paths);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // "sound/click" is sound/click.ogg or else sound/click.wav in the asset folders
    // (the web build ships compressed sounds). Shared and cached; null if missing or
    // unreadable, logged the first time only.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    // The file LoadClip reads for `path`; empty when there is none.
    std::string ClipFile(std::string_view path) const;

    // Starts a clip at a volume of 0..1; 0 if nothing started.
    VoiceId Play(const AudioClip& clip, float volume, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    // How many voices are sounding now.
    int PlayingCount() const { return backend_->PlayingCount(); }

    // Once per frame: advances the silent backend's clock and drops finished voices.
    void Update(float dt);

    // The backend really in use (Null after a failed mixer open).
    AudioMode Mode() const { return mode_; }
    // The latest plays, oldest first, at most MAX_RECORDED_PLAYS.
    const std::deque<AudioPlay>& RecentPlays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

private:
    const AssetPaths& paths_;
    AudioMode mode_;
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: known missing
    // ClipFile's answers: the asset folders do not change while the game runs, and a
    // sound played on every landing should not cost two file-system lookups each time.
    mutable std::unordered_map<std::string, std::string> clipFiles_;
    std::deque<AudioPlay> plays_;
    VoiceId nextVoice_ = 1;
};

}  // namespace stackora
