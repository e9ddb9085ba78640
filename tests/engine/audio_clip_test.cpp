/*
 * Checks how AudioSystem turns a path without extension into a clip: its length, its name, the
 * cache, the choice between .ogg and .wav, and the refusal of bad files. Each test first writes
 * its files into the fixture's folder and then builds AssetPaths and AudioSystem from that
 * folder's config, so tests share no cached clips or remembered failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/audio_test_folder.h"

using namespace stackora;
using stackora::testing::AudioTestFolder;

namespace {

struct WavCase {
    const char* name;
    // A frame holds one sample for every channel, so the length is frames / sampleRate: 36000 /
    // 48000 = 0.75 s for stereo24, whatever its channels and bits.
    int sampleRate, channels, bits, frames;
    double seconds;
};

class AudioClipLoading : public ::testing::Test {
protected:
    AudioTestFolder folder;
};

}  // namespace

TEST_F(AudioClipLoading, DurationComesFromTheWavWhateverItsFormat) {
    const WavCase cases[] = {
        {"mono16", 44100, 1, 16, 4410, 0.1},
        {"stereo16", 22050, 2, 16, 22050, 1.0},
        {"mono8", 8000, 1, 8, 2000, 0.25},
        {"stereo24", 48000, 2, 24, 36000, 0.75},
        {"empty", 44100, 1, 16, 0, 0.0},
    };
    for (const auto& c : cases) folder.WriteWav(c.name, c.sampleRate, c.channels, c.bits, c.frames);

    AssetPaths paths(folder.Config().assetDirs);
    AudioSystem audio(folder.Config(), paths);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = audio.LoadClip(std::string("sound/") + c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), std::string("sound/") + c.name);
        // One frame too many or too few at 48000 Hz would shift the length by about 0.00002 s, far
        // beyond this tolerance. The empty case must still be a real clip, of length 0.
        EXPECT_NEAR(clip->Duration(), c.seconds, 1e-9);
    }
}

TEST_F(AudioClipLoading, ClipsAreCachedByPath) {
    folder.WriteWav("click", 44100, 1, 16, 441);
    AssetPaths paths(folder.Config().assetDirs);
    AudioSystem audio(folder.Config(), paths);
    auto first = audio.LoadClip("sound/click");
    ASSERT_TRUE(first);
    // Compares the shared pointers, so a second clip with equal content would fail here.
    EXPECT_EQ(audio.LoadClip("sound/click"), first);
}

TEST_F(AudioClipLoading, MissingOrDamagedClipIsNullAndLoggedOnce) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the string; as a plain C string it would end right
    // after \x10.
    folder.WriteFile("sound/broken.wav", "RIFF\x10\0\0\0WAVEjunk that is not audio"s);
    AssetPaths paths(folder.Config().assetDirs);
    AudioSystem audio(folder.Config(), paths);

    LogCapture log;
    // One file that does not exist, one with a damaged body, and one path that climbs out of the
    // sound folder with "..".
    for (const char* path : {"sound/nothing_here", "sound/broken", "../sound/broken"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(audio.LoadClip(path));
        EXPECT_FALSE(audio.LoadClip(path));  // the second request stays quiet
        // Counted inside the loop because "sound/broken" is also part of "../sound/broken", whose
        // own line comes only in the next round.
        EXPECT_EQ(log.Count(path), 1) << log.Joined();
    }
    // Catches extra lines that do not mention the path and so escape the counts above.
    EXPECT_EQ(log.Lines().size(), 3u) << log.Joined();
}

// The web build ships its sounds as Ogg Vorbis: the length is read from the stream's
// pages (16538 samples at 22050 Hz), an .ogg beside a .wav wins, and a cut file is refused.
TEST_F(AudioClipLoading, OggVorbisClipsKnowTheirLengthAndComeBeforeWavs) {
    std::ifstream in(std::string(STACKORA_TEST_ASSETS_DIR) + "/sound/tone.ogg", std::ios::binary);
    std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stops here if the asset could not be read; with an empty string the size minus 100 below
    // would wrap round to a huge number.
    ASSERT_GT(ogg.size(), 1000u);
    folder.WriteFile("sound/tone.ogg", ogg);
    // Lasts 441 / 44100 = 0.01 s against about 0.75 s for the .ogg, so the duration also shows
    // which of the two was loaded.
    folder.WriteWav("tone", 44100, 1, 16, 441);
    // Without its last 100 bytes the file still begins like a good one, so only a reader that
    // looks at its end can refuse it.
    folder.WriteFile("sound/cut.ogg", ogg.substr(0, ogg.size() - 100));
    folder.WriteFile("sound/fake.ogg", "OggS but nothing more");

    AssetPaths paths(folder.Config().assetDirs);
    AudioSystem audio(folder.Config(), paths);
    auto tone = audio.LoadClip("sound/tone");
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->Duration(), 16538.0 / 22050.0, 1e-9);
    EXPECT_EQ(std::filesystem::path(tone->FilePath()).filename(), "tone.ogg");

    LogCapture log;
    EXPECT_FALSE(audio.LoadClip("sound/cut"));
    EXPECT_FALSE(audio.LoadClip("sound/fake"));
    EXPECT_EQ(log.Count("not an Ogg Vorbis file"), 2) << log.Joined();
}
