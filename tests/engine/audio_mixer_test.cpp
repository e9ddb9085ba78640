/*
 * Plays real WAV files through an engine in Mixer mode and checks both ways its start can end:
 * with a device, overlapping sounds play and are counted; without one, the engine switches to Null
 * mode and logs one line. Each test starts its LogCapture before building its Engine, because the
 * fallback line is written during construction. Sources are made through MakeSource, then played,
 * and frames are run before the counts that depend on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/audio_test_folder.h"

using namespace stackora;
using stackora::testing::AudioTestFolder;

namespace {

class MixerAudio : public ::testing::Test {
protected:
    // "note" lasts 88200 / 44100 = 2 s and "chirp" 2205 / 22050 = 0.1 s.
    MixerAudio() {
        folder.WriteWav("note", 44100, 1, 16, 44100 * 2);  // long enough to outlast the test
        folder.WriteWav("chirp", 22050, 2, 16, 2205);
    }

    AudioSource* MakeSource(Engine& engine, const char* clip, float volume = 1, bool loop = false) {
        auto* source = engine.GetScene().CreateObject(clip)->AddComponent<AudioSource>();
        source->SetClip(engine.Audio().LoadClip(std::string("sound/") + clip));
        source->SetVolume(volume);
        source->SetLoop(loop);
        return source;
    }

    AudioTestFolder folder;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Keeps the name's pointer, not a copy, so the name must outlive this object; string literals
    // do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

// SDL's dummy driver needs no hardware, so when it is requested a fallback to Null is a failure
// rather than a reason to skip.
bool DummyDriverRequested() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string(driver) == "dummy";
}

}  // namespace

TEST_F(MixerAudio, OpensAndPlaysOverlappingSoundsOrFallsBackWithOneLine) {
    LogCapture log;
    Engine engine(folder.Config(AudioMode::Mixer));
    AudioSystem& audio = engine.Audio();
    if (audio.Mode() == AudioMode::Null) {
        ASSERT_FALSE(DummyDriverRequested()) << "the dummy driver always opens: " << log.Joined();
        EXPECT_EQ(log.Count("sounds are silent"), 1) << log.Joined();
        GTEST_SKIP() << "no audio device here: " << log.Joined();
    }

    // More overlapping sounds than the mixer starts with channels for: all of them play.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) sources.push_back(MakeSource(engine, "note", 0.5f));
    for (AudioSource* s : sources) s->Play();
    engine.RunFrame(Time::HEADLESS_FRAME, false);
    for (AudioSource* s : sources) EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 40);

    AudioSource* loop = MakeSource(engine, "chirp", 0.8f, true);
    loop->Play();
    loop->SetVolume(0.3f);
    EXPECT_TRUE(loop->IsPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());

    // Destroying the sounding objects silences them at once.
    for (AudioSource* s : sources) engine.GetScene().Destroy(&s->Object());
    // Destruction is completed by running the frame, so the count is read after it.
    engine.RunFrame(Time::HEADLESS_FRAME, false);
    EXPECT_EQ(audio.PlayingCount(), 0);

    // 40 notes and one chirp. The chirp's record keeps the volume it had at Play, 0.8, though it
    // was later set to 0.3.
    ASSERT_EQ(audio.RecentPlays().size(), 41u);
    EXPECT_EQ(audio.RecentPlays().back().clip, "sound/chirp");
    EXPECT_FLOAT_EQ(audio.RecentPlays().back().volume, 0.8f);
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

TEST_F(MixerAudio, NoDeviceFallsBackToSilentPlaybackWithOneLine) {
    // Set before the engine opens audio, and declared first so that the old value returns only
    // after the engine is gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
    LogCapture log;
    Engine engine(folder.Config(AudioMode::Mixer));
    EXPECT_EQ(engine.Audio().Mode(), AudioMode::Null);
    EXPECT_EQ(log.Count("sounds are silent"), 1) << log.Joined();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();

    // The silent backend still keeps time, as in any headless run.
    AudioSource* chirp = MakeSource(engine, "chirp");
    chirp->Play();
    EXPECT_TRUE(chirp->IsPlaying());
    // Six frames of 1/60 s add up to the chirp's 0.1 s.
    for (int i = 0; i < 6; ++i) engine.RunFrame(Time::HEADLESS_FRAME, false);
    EXPECT_FALSE(chirp->IsPlaying());
}
