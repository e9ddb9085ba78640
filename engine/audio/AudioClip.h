#pragma once
// A sound read from a WAV or Ogg Vorbis file: the resource name it was asked for, the
// file it came from and how long it lasts. Every backend knows the length, even the
// silent one.

#include <memory>
#include <string>

namespace stackora {

class AudioClip {
public:
    AudioClip(std::string name, std::string filePath, double duration);

    // Reads the file without an audio device; null after one log line if it is not a WAV we can read.
    static std::shared_ptr<const AudioClip> LoadWav(std::string name, const std::string& filePath);
    // The same for an Ogg Vorbis file.
    static std::shared_ptr<const AudioClip> LoadOgg(std::string name, const std::string& filePath);
    // LoadOgg for a file named .ogg, else LoadWav.
    static std::shared_ptr<const AudioClip> Load(std::string name, const std::string& filePath);

    const std::string& Name() const { return name_; }          // e.g. "sound/click"
    const std::string& FilePath() const { return filePath_; }  // the file on disk
    double Duration() const { return duration_; }              // seconds

private:
    std::string name_;
    std::string filePath_;
    double duration_;
};

}  // namespace stackora
