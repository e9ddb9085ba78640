// From the challenge list into a challenge run and back: the description's play button
// fades into the run, and the run's end fades back to the list with what comes next on
// top (the next challenge, the same one again, the daily reward, or nothing). The daily
// reward, its guard and its boosters saved at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/ChallengeRunStarter.h"
#include "game/frame/ScriptedPlay.h"
#include "game/menus/MainMenuState.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/progression/ChallengeButton.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/Challenges.h"
#include "game/progression/DailyChallengeRewardState.h"
#include "game/progression/GameData.h"
#include "game/text_sound/StringTable.h"
#include "game/text_sound/WKStringManager.h"
#include "challenge_screens_support.h"

using namespace stackora;
using namespace stackora::testing;
namespace keys = stackora::game_data_keys;

namespace {

// Entries of the daily tables: a plain goal in each, and perfect landings in the third.
constexpr int DAILY_GOAL = 5, DAILY_PERFECT_LANDINGS = 0;

class ChallengeRoundTripTest : public ChallengeScreensTest {
protected:
    // A player past the first launch whose characters are all unlocked already, so no
    // character screen comes between a run and what the list offers next.
    void StartPlayer() {
        StartOnMenu();
        std::vector<int32_t>& unlocked = GameData::GetInstance().data.unlockedFigures;
        unlocked.resize(30);
        std::iota(unlocked.begin(), unlocked.end(), 0);
        GameData::GetInstance().data.dailyChallengesIDs = {DAILY_GOAL, DAILY_GOAL, DAILY_GOAL};
    }
    // The challenge as --challenge N and --daily K start it: through the list and its description.
    PlayState* StartChallenge(int number, bool daily) {
        auto* starter = engine->GetScene().CreateObject("starter")->AddComponent<ChallengeRunStarter>();
        starter->number = number;
        starter->daily = daily;
        return WaitFor<PlayState>(120);
    }
    // What a landing reports when the tower reaches the goal: the end of a plain goal
    // challenge, a failure of one that wanted perfect landings first.
    void ReachGoal() { Play().ReportChallengeAction(ChallengeAction::goalReached); }
    // Runs until the run has handed over to the list (the shade is still on it).
    bool BackOnTheList() {
        return RunUntil([this] { return Manager().GetStatesCount() > 0 && StateClassNames()[0] == "SelectChallengeState"; },
                        400);
    }
};

TEST_F(ChallengeRoundTripTest, ACompletedChallengeReturnsToTheListOfferingTheNextOne) {
    StartPlayer();
    ASSERT_NE(OpenList(), nullptr);
    Press("challenge_5");
    ASSERT_NE(WaitFor<ChallengeDescriptionState>(), nullptr);
    const float scroll = SelectChallengeState::lastBallsY;
    Press("play");
    PlayState* play = WaitFor<PlayState>(120);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState"}));
    ASSERT_NE(play->challenge, nullptr);
    EXPECT_EQ(play->challenge->GetNumber(), 5);
    EXPECT_TRUE(play->bigShapesMode) << "the rules of challenge 5 are on";
    ASSERT_NE(play->spawnedShape, nullptr);

    ReachGoal();
    EXPECT_TRUE(GameData::GetInstance().IsChallengeCompleted(5, ChallengeType::normal));
    RunFor(2.9f);
    EXPECT_EQ(Top<PlayState>(), play) << "the completed run shows for 3 s";
    ASSERT_TRUE(BackOnTheList());
    // Under the shade already: the list where it was, the next challenge fully shown.
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"SelectChallengeState", "ChallengeDescriptionState",
                                                            "ShadeOutState"}));
    SelectChallengeState* list = SelectChallengeState::GetInstance();
    EXPECT_FLOAT_EQ(list->GetScroll(), scroll);
    EXPECT_TRUE(list->allButtons[5]->completeMark->Object().ActiveSelf());
    auto* next = dynamic_cast<ChallengeDescriptionState*>(Manager().states[1].Get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->number, 6);
    EXPECT_EQ(next->header->GetText(), "Challenge 7");
    EXPECT_FLOAT_EQ(next->Object().FindChild("panel")->transform.GetLocalScale().x, 1);
    EXPECT_EQ(WaitFor<ChallengeDescriptionState>(), next);
}

TEST_F(ChallengeRoundTripTest, EachEndingOpensWhatComesNext) {
    struct Case {
        const char* what;
        int number;
        bool daily;
        std::vector<bool> dailiesDone;  // before the run
        std::vector<std::string> states;  // once the shade has gone
        int offered = -1;                  // the description's challenge, if there is one
    };
    const std::vector<std::string> list = {"SelectChallengeState"};
    const std::vector<std::string> description = {"SelectChallengeState", "ChallengeDescriptionState"};
    const Case cases[] = {
        {"the last normal challenge done: nothing more to offer", 83, false, {false, false, false}, list},
        {"a normal challenge failed: try again", 13, false, {false, false, false}, description, 13},
        {"the first daily done", 0, true, {false, false, false}, list},
        {"a daily failed: try again", 2, true, {false, false, false}, description, 2},
        {"the third daily done: the reward", 1, true, {true, false, true},
         {"SelectChallengeState", "DailyChallengeRewardState"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartPlayer();
        GameData& data = GameData::GetInstance();
        data.data.dailyChallengesCompleted = c.dailiesDone;
        if (c.daily && c.offered >= 0) data.data.dailyChallengesIDs[c.number] = DAILY_PERFECT_LANDINGS;
        LogCapture log;
        ASSERT_NE(StartChallenge(c.number, c.daily), nullptr);
        EXPECT_EQ(Play().challenge->IsDaily(), c.daily);
        ReachGoal();
        const bool failed = Play().challenge->IsFailed();
        EXPECT_EQ(failed, c.offered >= 0);
        ASSERT_TRUE(BackOnTheList());
        EXPECT_EQ(log.Count(std::string(c.daily ? "daily challenge " : "challenge ") + std::to_string(c.number) +
                            (failed ? " not completed" : " completed")),
                  1)
            << log.Joined();
        RunFor(0.3f);
        EXPECT_EQ(StateClassNames(), c.states);
        if (auto* offered = Top<ChallengeDescriptionState>()) {
            EXPECT_EQ(offered->number, c.offered);
            EXPECT_EQ(offered->daily, c.daily);
        }
    }
}

TEST_F(ChallengeRoundTripTest, TheDailyRewardIsSavedTheMomentItIsGranted) {
    dataDir = folder.Path();
    StartPlayer();
    GameData::GetInstance().data.dailyChallengesCompleted = {true, true, false};
    ASSERT_NE(StartChallenge(2, true), nullptr);
    ReachGoal();
    ASSERT_TRUE(BackOnTheList());
    auto* reward = dynamic_cast<DailyChallengeRewardState*>(Manager().states[1].Get());
    ASSERT_NE(reward, nullptr);
    const int won[] = {reward->rainbowWon, reward->dropWon, reward->rotateWon};
    for (int n : won) EXPECT_TRUE(n == 1 || n == 2) << n;
    EXPECT_EQ(reward->boosterDropReward->GetText(), "+" + std::to_string(won[1]));
    EXPECT_EQ(reward->boosterRotate->GetText(), std::to_string(3 + won[2]));
    engine.reset();  // no quit, no save

    SqlitePreferencesStore store(folder.File("preferences.sqlite"));
    EXPECT_EQ(store.GetInt(keys::BOOSTER_RAINBOW), 3 + won[0]);
    EXPECT_EQ(store.GetInt(keys::BOOSTER_DROP), 3 + won[1]);
    EXPECT_EQ(store.GetInt(keys::BOOSTER_ROTATE), 3 + won[2]);
}

TEST_F(ChallengeRoundTripTest, TheRewardTakesNoCloseInItsFirstMomentAndPlaysItsFanfare) {
    StartPlayer();
    ASSERT_NE(OpenList(), nullptr);
    engine->Audio().ClearPlays();
    Manager().PushState(States::DAILY_CHALLENGE_REWARD_STATE);
    RunFor(0.4f);
    BackKey();
    Press("ok");
    Press("close");
    RunFor(0.3f);
    EXPECT_NE(Top<DailyChallengeRewardState>(), nullptr);
    RunFor(1.2f);
    std::vector<std::string> notes;
    for (const AudioPlay& play : engine->Audio().RecentPlays())
        if (play.clip.rfind("sound/correct_", 0) == 0) notes.push_back(play.clip);
    EXPECT_EQ(notes, (std::vector<std::string>{"sound/correct_1", "sound/correct_3", "sound/correct_5"}));
    Press("ok");
    RunFor(0.35f);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"SelectChallengeState"}));
}

// --autoplay never starts a challenge, but one started by --challenge leads it onto these
// screens: it plays the challenge offered, takes the reward and leaves the bare list.
TEST_F(ChallengeRoundTripTest, TheBotTapsOnThroughTheChallengeScreens) {
    StartPlayer();
    ASSERT_NE(OpenList(), nullptr);
    Manager().PushState(States::DAILY_CHALLENGE_REWARD_STATE);
    engine->GetScene().CreateObject("bot")->AddComponent<ScriptedPlay>()->autoplay = true;
    EXPECT_NE(WaitFor<SelectChallengeState>(150), nullptr) << "the reward taken";
    EXPECT_NE(WaitFor<MainMenuState>(150), nullptr) << "the bare list left";
    EXPECT_NE(WaitFor<PlayState>(150), nullptr) << "an endless run started";

    Manager().ChangeState(States::SELECT_CHALLENGE_STATE);
    auto* description = dynamic_cast<ChallengeDescriptionState*>(Manager().PushState(States::CHALLENGE_DESCRIPTION_STATE));
    description->SetData(7, false, ChallengeType::normal);
    PlayState* play = WaitFor<PlayState>(150);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->challenge, nullptr);
    EXPECT_EQ(play->challenge->GetNumber(), 7);
}

TEST_F(ChallengeRoundTripTest, TheDescriptionsTitleAndRulesFitTheCardInEveryLanguage) {
    StartPlayer();
    ASSERT_NE(OpenList(), nullptr);
    auto shownWidth = [](TextLabel& label) { return label.GetPreferredWidth() * label.GetTransform().GetLocalScale().x; };
    for (Language language : StringTable::AllLanguages()) {
        SCOPED_TRACE(StringTable::Name(language));
        WKStringManager::GetInstance().UseLanguage(language);
        auto* description = dynamic_cast<ChallengeDescriptionState*>(Manager().PushState(States::CHALLENGE_DESCRIPTION_STATE));
        ASSERT_NE(description, nullptr);
        description->SetData(83, false, ChallengeType::normal);
        EXPECT_LE(shownWidth(*description->header), ChallengeDescriptionState::HEADER_MAX_WIDTH + 0.01f);
        // Every rule line of the list, the longest ("at least 4 perfect landings") among them,
        // and no word lost to the line breaks.
        for (int number = 0; number < 84; ++number) {
            description->SetData(number, false, ChallengeType::normal);
            TextLabel& rules = *description->descriptionText;
            EXPECT_LE(shownWidth(rules), ChallengeDescriptionState::DESCRIPTION_MAX_WIDTH + 0.01f) << number;
            std::string words = rules.GetText();
            std::replace(words.begin(), words.end(), '\n', ' ');
            std::string original = Challenges().all[number]->GetDescription();
            std::replace(original.begin(), original.end(), '\n', ' ');
            EXPECT_EQ(words, original) << number;
        }
        Manager().PopState();
    }
}

TEST_F(ChallengeRoundTripTest, TheScreensComeUpInTheLookOfTheSetting) {
    auto sprite = [this](const char* path) -> SpriteRenderer* {
        SceneObject* object = Manager().GetTopState()->Object().FindChild(path);
        return object ? object->GetComponent<SpriteRenderer>() : nullptr;
    };
    auto picture = [&](const char* path) { return sprite(path) ? sprite(path)->GetPicture() : std::string("none"); };
    auto light = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        StartPlayer();
        GameData::GetInstance().SetNightMode(night);
        SelectChallengeState* list = OpenList();
        ASSERT_NE(list, nullptr);
        Frames(30);
        Color gray = night ? Color::White() : WKConstants::DAY_GRAY_COLOR;
        EXPECT_EQ(list->challengesCounter->GetColor(), gray);
        EXPECT_EQ(list->coinsText->GetColor(), gray);

        auto* description = dynamic_cast<ChallengeDescriptionState*>(Manager().PushState(States::CHALLENGE_DESCRIPTION_STATE));
        ASSERT_NE(description, nullptr);
        description->SetData(0, false, ChallengeType::normal);
        EXPECT_EQ(picture("panel"), night ? "challenges/description_panel_night" : "challenges/description_panel");
        EXPECT_EQ(light(description->descriptionText->GetColor()), night);
        Manager().PopState();

        auto* reward = dynamic_cast<DailyChallengeRewardState*>(Manager().PushState(States::DAILY_CHALLENGE_REWARD_STATE));
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(picture("panel"), night ? "challenges/description_panel_night" : "challenges/description_panel");
        EXPECT_EQ(light(reward->boosterRainbow->GetColor()), night) << "the stock's count on its pill";
        ASSERT_NE(sprite("panel/rainbow/plate"), nullptr);
        EXPECT_EQ(light(sprite("panel/rainbow/plate")->GetColor()), !night) << "a pale plate by day, a dark one by night";
        Manager().PopState();

        ASSERT_NE(Manager().PushState(States::BOOSTERS_STATE), nullptr);
        EXPECT_EQ(picture("panel"), night ? "boosters/panel_night" : "boosters/panel");
        Manager().PopState();
    }
}

}  // namespace
