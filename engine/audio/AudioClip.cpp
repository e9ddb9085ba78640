/*
 * Finds out how long a sound file lasts and wraps its name, path and length in a shared clip that
 * holds no samples. Load picks one of two readers by the file's extension; on failure each logs a
 * warning and returns null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "engine/audio/OggVorbisLength.h"
#include "engine/core/Log.h"

namespace stackora {

AudioClip::AudioClip(std::string name, std::string filePath, double duration)
    : name_(std::move(name)), filePath_(std::move(filePath)), duration_(duration) {}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(std::string name, const std::string& filePath) {
    // SDL decodes every WAV flavour it supports (PCM, float, ADPCM) to plain samples,
    // so the length comes out right whatever the file's encoding.
    SDL_AudioSpec wavFormat;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(filePath.c_str(), &wavFormat, &samples, &bytes)) {
        Log::Warning("audio clip " + name + " can't be read from " + filePath + ": " + SDL_GetError());
        return nullptr;
    }
    // Only the byte count and the format are needed from here on, so the decoded samples are
    // released before any return.
    SDL_FreeWAV(samples);
    // One frame is a sample for every channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or 1 second.
    int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    // Both values are divisors below.
    if (wavFormat.freq <= 0 || frameBytes <= 0) {
        Log::Warning("audio clip " + name + " in " + filePath + " has no usable sample format");
        return nullptr;
    }
    double duration = static_cast<double>(bytes / frameBytes) / wavFormat.freq;
    return std::make_shared<const AudioClip>(std::move(name), filePath, duration);
}

std::shared_ptr<const AudioClip> AudioClip::LoadOgg(std::string name, const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::optional<double> duration = in ? OggVorbisLength(bytes.str()) : std::nullopt;
    if (!duration) {
        Log::Warning("audio clip " + name + " can't be read from " + filePath + ": not an Ogg Vorbis file");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), filePath, *duration);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string name, const std::string& filePath) {
    // The size test keeps the subtraction from wrapping on short paths. The match is
    // case-sensitive, so a name ending in .OGG goes to LoadWav.
    bool ogg = filePath.size() >= 4 && filePath.compare(filePath.size() - 4, 4, ".ogg") == 0;
    return ogg ? LoadOgg(std::move(name), filePath) : LoadWav(std::move(name), filePath);
}

}  // namespace stackora
