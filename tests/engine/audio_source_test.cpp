/*
 * Checks AudioSource on the silent backend, where a sound's progress follows the frames a test
 * runs, so its end can be pinned to an exact frame. The fixture writes the clips, builds the
 * engine over them and hands out sources through MakeSource. Tests then call Play, advance with
 * RunFrames and read the result from IsPlaying, PlayingCount and the record of starts in
 * RecentPlays. Where messages matter, a LogCapture is opened just before the steps under test.
 */
#include <gtest/gtest.h>

#include <cmath>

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

// A headless engine with silent audio and two clips: "note" lasts exactly 0.1 s
// (six frames at 60 a second), "hum" half a second.
class SilentAudio : public ::testing::Test {
protected:
    // The last argument counts sample frames, not single samples, so stereo does not shorten a
    // clip: 11025 / 22050 = 0.5 s.
    SilentAudio() {
        folder.WriteWav("note", 44100, 1, 16, 4410);
        folder.WriteWav("hum", 22050, 2, 16, 11025);
    }

    AudioSystem& Audio() { return engine.Audio(); }
    // A clip that fails to load still gives a source, only without a clip; the missing-clip test
    // relies on this. The scene object holds the component, so the pointer is good only until that
    // object is destroyed.
    AudioSource* MakeSource(const char* clip, float volume = 1, bool loop = false) {
        SceneObject* object = engine.GetScene().CreateObject(std::string("source_") + clip);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(Audio().LoadClip(std::string("sound/") + clip));
        source->SetVolume(volume);
        source->SetLoop(loop);
        return source;
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(Time::HEADLESS_FRAME, false);
    }

    // Must stay above the engine: the engine's initializer calls folder.Config, and members are
    // destroyed in reverse, so the files outlive the engine.
    AudioTestFolder folder;
    Engine engine{folder.Config(AudioMode::Null)};
};

}  // namespace

TEST_F(SilentAudio, OneShotPlaysForExactlyItsLengthAndRestartsFromTheTop) {
    AudioSource* source = MakeSource("note");
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(5);
    EXPECT_TRUE(source->IsPlaying()) << "five frames are less than 0.1 s";
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying()) << "six frames are 0.1 s";

    // Playing again mid-sound starts it over: a full length from the new start.
    source->Play();
    // Three frames plus five make eight, more than the clip's six, so the source can still be
    // playing below only if the second Play reset its position.
    RunFrames(3);
    source->Play();
    RunFrames(5);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, LoopingSourcePlaysUntilStopped) {
    AudioSource* source = MakeSource("hum", 0.4f, true);
    source->Play();
    // 200 / 60 = 3.33 s, against 0.5 s a pass.
    RunFrames(200);  // more than six lengths of the clip
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // One more frame shows that the stopped loop does not start again by itself.
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, EveryStartIsRecordedWithClipVolumeAndFrame) {
    // Moves the frame count to 2, so the recorded frame numbers below (2 for the chord, 3 for the
    // loud source) cannot pass by being zero.
    RunFrames(2);
    // A chord: three sources started in the same frame all sound together.
    AudioSource* chord[] = {MakeSource("note", 0.6f), MakeSource("hum", 0.6f), MakeSource("note", 0.6f)};
    for (AudioSource* s : chord) s->Play();
    RunFrames(1);
    AudioSource* loud = MakeSource("hum", 0.8f, true);
    loud->Play();

    // A reference to the live record, not a snapshot: the checks after the extra plays and after
    // ClearPlays read the same variable.
    const auto& plays = Audio().RecentPlays();
    ASSERT_EQ(plays.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plays[i].clip, i == 1 ? "sound/hum" : "sound/note");
        EXPECT_FLOAT_EQ(plays[i].volume, 0.6f);
        EXPECT_FALSE(plays[i].loop);
        EXPECT_EQ(plays[i].frame, 2);
        EXPECT_TRUE(chord[i]->IsPlaying());
    }
    EXPECT_EQ(plays[3].clip, "sound/hum");
    EXPECT_FLOAT_EQ(plays[3].volume, 0.8f);
    EXPECT_TRUE(plays[3].loop);
    EXPECT_EQ(plays[3].frame, 3);

    // The record keeps only the latest plays.
    for (size_t i = 0; i < AudioSystem::MAX_RECORDED_PLAYS + 10; ++i) loud->Play();
    // Four plays plus MAX_RECORDED_PLAYS + 10 more were made, so at least fourteen old entries had
    // to be dropped.
    EXPECT_EQ(plays.size(), AudioSystem::MAX_RECORDED_PLAYS);
    Audio().ClearPlays();
    EXPECT_TRUE(plays.empty());
}

TEST_F(SilentAudio, VolumeOutsideTheRangeIsClampedWithALogLine) {
    AudioSource* source = MakeSource("note");
    struct Case {
        float given, kept;
    };
    LogCapture log;
    // The order matters: NAN is refused by keeping the previous volume, which is 0.25 only because
    // that case ran first. The others are clamped to the nearer end, 1.5 to 1 and -0.2 to 0.
    for (Case c : {Case{0.25f, 0.25f}, Case{NAN, 0.25f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(c.given);
        source->SetVolume(c.given);
        EXPECT_FLOAT_EQ(source->Volume(), c.kept);
        source->Play();
        EXPECT_FLOAT_EQ(Audio().RecentPlays().back().volume, c.kept);
    }
    // NAN, 1.5 and -0.2 are logged; 0.25 and the boundary value 1.0 are in range.
    EXPECT_EQ(log.Count("outside 0..1"), 3) << log.Joined();
}

TEST_F(SilentAudio, MissingClipLeavesASourceThatDoesNothing) {
    LogCapture log;
    AudioSource* source = MakeSource("not_there");
    EXPECT_FALSE(source->Clip());
    // Loading the same missing clip again adds no second line.
    MakeSource("not_there");
    EXPECT_EQ(log.Count("sound/not_there"), 1) << log.Joined();

    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Audio().RecentPlays().empty());
    EXPECT_EQ(log.Lines().size(), 1u) << "playing no clip is silent: " << log.Joined();
}

TEST_F(SilentAudio, SourceFallsSilentWhenDisabledOrDestroyedAndWontPlayDisabled) {
    AudioSource* disabled = MakeSource("hum", 1, true);
    AudioSource* hidden = MakeSource("hum", 1, true);
    AudioSource* destroyed = MakeSource("hum", 1, true);
    // The Ref turns false once the component is gone; the raw pointer must not be used after the
    // frame below.
    Ref<AudioSource> destroyedRef(destroyed);
    for (AudioSource* s : {disabled, hidden, destroyed}) s->Play();

    disabled->SetEnabled(false);
    hidden->Object().SetActive(false);
    engine.GetScene().Destroy(&destroyed->Object());
    EXPECT_EQ(Audio().PlayingCount(), 1);  // the destroyed one sounds until the end of the phase
    RunFrames(1);
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_FALSE(hidden->IsPlaying());
    EXPECT_FALSE(destroyedRef);
    EXPECT_EQ(Audio().PlayingCount(), 0);

    // Opened only now, so it holds just what the refused Play writes.
    LogCapture log;
    size_t playsBefore = Audio().RecentPlays().size();
    disabled->Play();
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_EQ(Audio().RecentPlays().size(), playsBefore);
    EXPECT_EQ(log.Count("while disabled"), 1) << log.Joined();

    disabled->SetEnabled(true);
    disabled->Play();
    EXPECT_TRUE(disabled->IsPlaying());
}

TEST_F(SilentAudio, ChangingTheClipStopsTheOldSound) {
    AudioSource* source = MakeSource("hum", 1, true);
    source->Play();
    // SetClip ends even a looping sound, and the new clip stays silent until the next Play.
    source->SetClip(Audio().LoadClip("sound/note"));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(Audio().RecentPlays().back().clip, "sound/note");
}
