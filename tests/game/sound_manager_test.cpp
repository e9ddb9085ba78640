/*
 * Drives the sound manager inside a running game and judges it by the list of recent plays that
 * the engine's audio system keeps. The fixture starts a run and empties that list, so the counts
 * in its tests start from zero. Requests go through PlaySound, the state manager's frame or the
 * game's own landings, and many checks depend on how many frames have passed since the request.
 * Haptics are checked the same way through their delivered list. A last case builds the engine by
 * hand and plays on with no sound manager to be found.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Haptics.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class SoundManagerTest : public GameTest {
protected:
    // StartRun comes first because getting into a run may itself play sounds; clearing afterwards
    // keeps them out of the counts.
    void SetUp() override {
        StartRun();
        engine->Audio().ClearPlays();
    }
    WKSoundManager& Sound() { return *WKSoundManager::GetInstance(); }
    size_t Plays() { return engine->Audio().RecentPlays().size(); }
};

TEST_F(SoundManagerTest, ASoundStartsOncePerFrameAndDifferentOnesPlayTogether) {
    EXPECT_NE(Sound().PlaySound(Sounds::CLICK, 1), nullptr);
    // A refused repeat returns null and adds nothing to the play list, which is why the total
    // below is 4: one click and three notes.
    EXPECT_EQ(Sound().PlaySound(Sounds::CLICK, 1), nullptr);
    // A chord: three different notes in the same frame.
    for (int note : {1, 3, 5}) EXPECT_NE(Sound().PlaySound("correct_" + std::to_string(note), 0.6f), nullptr);
    EXPECT_EQ(Plays(), 4u);
    Frame();  // the state manager clears the frame's list
    EXPECT_NE(Sound().PlaySound(Sounds::CLICK, 1), nullptr);
    EXPECT_EQ(Plays(), 5u);
    EXPECT_EQ(engine->Audio().RecentPlays().back().volume, 1);
    // An empty name is refused with null, like a repeat.
    EXPECT_EQ(Sound().PlaySound("", 1), nullptr);
}

TEST_F(SoundManagerTest, SoundOffStartsNothingNewAndLetsThePlayingOneFinish) {
    Sound().PlaySound(Sounds::FALLING, 0.2f);
    // The newest sound is at the back of the list. The raw pointer is used again after a frame,
    // which works because this clip is still playing then.
    AudioSource* falling = Sound().sounds.back().Get();
    ASSERT_TRUE(falling && falling->IsPlaying());
    Sound().SetSoundEnabled(false);
    EXPECT_FALSE(GameData::GetInstance().IsSoundOn());
    Frame();
    EXPECT_EQ(Sound().PlaySound(Sounds::CLICK, 1), nullptr);
    EXPECT_TRUE(falling->IsPlaying());
    // Toggling changes what plays but not what is saved.
    Sound().ToggleSound();
    EXPECT_TRUE(Sound().IsSoundEnabled());
    EXPECT_FALSE(GameData::GetInstance().IsSoundOn());
    EXPECT_NE(Sound().PlaySound(Sounds::CLICK, 1), nullptr);
    // Sound is already on here through the toggle, yet the saved value is still off.
    // SetSoundEnabled therefore has to save even when the playing state does not change.
    Sound().SetSoundEnabled(true);
    EXPECT_TRUE(GameData::GetInstance().IsSoundOn());
}

TEST_F(SoundManagerTest, AMissingClipIsNamedInTheLogAndPlaysNothing) {
    LogCapture log;
    EXPECT_EQ(Sound().PlaySound("trumpet", 1), nullptr);
    EXPECT_EQ(log.Count("sound \"trumpet\": its clip sound/trumpet was not found among the resources"), 1);
    // The whole log is one line, so a missing clip must not cause a second message further down.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(Plays(), 0u);
}

TEST_F(SoundManagerTest, FinishedSoundObjectsAreCleanedAway) {
    Sound().PlaySound(Sounds::CLICK, 1);
    EXPECT_EQ(Sound().sounds.size(), 1u);
    Frames(60);  // the click is far shorter than a second
    Sound().CleanSoundObjects();
    EXPECT_TRUE(Sound().sounds.empty());
}

TEST_F(SoundManagerTest, EachFrameTakesAwayTheObjectsOfFinishedSounds) {
    Sound().PlaySound(Sounds::FALLING, 0.2f);
    // The reference reads as false once its object is destroyed, so the test can tell leaving the
    // list from being destroyed.
    Ref<SceneObject> holder(&Sound().sounds.back()->Object());
    Frame();
    EXPECT_EQ(Sound().sounds.size(), 1u) << "still playing";
    // The list empties first; the scene object goes later, so one more frame is needed before the
    // holder is checked.
    EXPECT_TRUE(RunUntil([&] { return Sound().sounds.empty(); }, 600));
    Frame();  // destroyed at the end of the frame's phase
    EXPECT_FALSE(holder);
    EXPECT_TRUE(Sound().Object().Children().empty());
}

TEST_F(SoundManagerTest, SequencesPlayFromTimersOfTheTopState) {
    WKUtils::PlaySounds({"correct_1", "correct_2", "correct_3"}, 0.24f, 0.5f);
    Frame();
    EXPECT_EQ(Plays(), 1u);
    // At sixty frames a second this is 0.5 s, enough for two more gaps of 0.24 s, 0.48 s together.
    Frames(30);
    EXPECT_EQ(Plays(), 3u);
}

TEST_F(SoundManagerTest, VibrationOffSilencesLaterHaptics) {
    auto& haptics = static_cast<DesktopHaptics&>(engine->Haptics());
    haptics.ClearDelivered();
    engine->Haptics().Request(HapticKind::Selection);
    GameData::GetInstance().SetVibrationEnabled(false);
    engine->Haptics().Request(HapticKind::Success);
    Drop(0);  // play asks for feedback as always; nothing is delivered
    Frames(120);
    EXPECT_EQ(haptics.Delivered(), std::vector<HapticKind>{HapticKind::Selection});
    GameData::GetInstance().SetVibrationEnabled(true);
    engine->Haptics().Request(HapticKind::HeavyImpact);
    // Selection and HeavyImpact make two. The Success asked for while vibration was off is
    // dropped, not kept for later.
    EXPECT_EQ(haptics.Delivered().size(), 2u);
}

TEST_F(SoundManagerTest, StackingPlaysKnocksAndRisingNotes) {
    for (int i = 0; i < 3; ++i) {  // three perfect landings, below the first goal
        ShapeController* shape = Play().spawnedShape.Get();
        Drop(0);
        // The spawned shape can be empty between two drops, so it is tested before it is compared.
        // Waiting for a different pointer makes sure the next drop acts on a new shape.
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != shape; }));
    }
    std::vector<std::string> notes;
    int knocks = 0;
    for (const auto& play : engine->Audio().RecentPlays()) {
        // rfind with position 0 matches only at the start of the name. Cutting six characters
        // removes "sound/", so "sound/correct_1" becomes "correct_1".
        if (play.clip.rfind("sound/correct_", 0) == 0) notes.push_back(play.clip.substr(6));
        if (play.clip.rfind("sound/collision_", 0) == 0) ++knocks;
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"correct_1", "correct_2", "correct_3"}));
    EXPECT_GE(knocks, 3);
}

// Start-up without the "SoundManager" object: one log line, and play goes on silent.
class SoundManagerMissing : public GameTest {};

TEST_F(SoundManagerMissing, TheGameStartsAndPlaysWithoutSound) {
    GameData::ResetInstance();
    engine = std::make_unique<Engine>(GameConfig());
    ASSERT_NE(engine->GetResources().Instantiate("prefabs/startup"), nullptr);
    // The rename must fall between creating the start-up prefab and the first frame; the log
    // capture that follows then sees the message that the object is missing.
    engine->GetScene().Find("SoundManager")->SetName("SomethingElse");
    LogCapture log;
    Frame();
    TapToPlay();
    ShapeController* shape = Play().spawnedShape.Get();
    ASSERT_NE(shape, nullptr);
    Drop(0);  // a landing knocks and plays a note
    EXPECT_TRUE(RunUntil([&] { return shape->IsConvertedToStatic(); }));
    // Exactly one line, although the landing asks for sounds after start-up as well.
    EXPECT_EQ(log.Count("no \"SoundManager\" object"), 1) << log.Joined();
    EXPECT_TRUE(engine->Audio().RecentPlays().empty());
}

}  // namespace
