// Callbacks for a later frame: never inside the call that posts them, in the next
// frame before the components update, on the main thread, and never at shutdown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"

using namespace stackora;

namespace {

constexpr float FRAME = 1.0f / 60;

// Writes down its updates and posts from the first one, as a service call made in play would.
struct Player : Component {
    std::vector<std::string>* journal = nullptr;
    int updates = 0;
    void Update(float) override {
        journal->push_back("update " + std::to_string(++updates));
        if (updates == 1)
            GetScene().GetEngine()->MainThread().Post([j = journal] { j->push_back("answer to update 1"); });
    }
};

TEST(MainThreadQueue, CallbacksRunInTheNextFrameBeforeTheUpdates) {
    Engine engine;
    std::vector<std::string> journal;
    engine.GetScene().CreateObject("player")->AddComponent<Player>()->journal = &journal;
    MainThreadQueue& queue = engine.MainThread();
    queue.Post([&] {
        journal.push_back("first");
        queue.Post([&] { journal.push_back("posted while running"); });
    });
    queue.Post([&] { journal.push_back("second"); });
    EXPECT_TRUE(journal.empty()) << "never inside the call";

    engine.RunFrame(FRAME);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "update 1"}));
    engine.RunFrame(FRAME);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "update 1", "posted while running",
                                                 "answer to update 1", "update 2"}));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueue, AnotherThreadsCallbackRunsOnTheMainThread) {
    Engine engine;
    std::thread::id ranOn;
    std::thread([&] { engine.MainThread().Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    engine.RunFrame(FRAME);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainThreadQueue, CallbacksLeftAtShutdownAreDroppedUnrun) {
    auto captured = std::make_shared<int>(0);
    bool ran = false;
    {
        Engine engine;
        engine.MainThread().Post([captured, &ran] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(captured.use_count(), 1) << "what it held is released";
}

}  // namespace
