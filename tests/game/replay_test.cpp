#include <gtest/gtest.h>

#include "game/frame/ScriptedPlay.h"
#include "game/frame/StateDump.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class ReplayTest : public GameTest {
protected:
    std::string AutoplayDump(uint64_t seed, int frames) {
        StartGame(seed, [&] {
            engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->autoplay = true;
        });
        Frames(frames);
        std::string dump = DumpRunState();
        TearDown();
        return dump;
    }
};

TEST_F(ReplayTest, AnAutoplayRunRepeatsExactlyWithTheSameSeed) {
    std::string first = AutoplayDump(7, 20000);
    std::string second = AutoplayDump(7, 20000);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"landed\""), std::string::npos);
    EXPECT_NE(first, AutoplayDump(8, 20000)) << "another seed plays another game";
}

TEST_F(ReplayTest, ScriptedDropsLandSixShapes) {
    StartGame(1, [&] {
        engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->drops = {0, 0, 0, 0, 0, 0};
    });
    Frames(900);
    // Six dropped shapes landed (a goal reached on the way adds a bonus balk).
    int dropped = 0;
    for (const auto& landing : Play().landings)
        if (landing.shape && !landing.shape->GetComponent<ShapeController>()->IsBonus()) ++dropped;
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    EXPECT_GT(Play().score, 0);
}

}  // namespace
