// The desktop's analytics: one JSON object a line, appended to the file, with the
// event's kind, name, fields and time; a file that can't be written costs one log
// line and nothing else.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "prefs_test_support.h"

using namespace stackora;
using stackora::prefs_test::TempDir;

namespace {

// Reads the file as the writer left it, one string a line without the newline. A missing file
// gives an empty vector, and a last line with no newline still counts.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsFileTest : public ::testing::Test {
protected:
    AnalyticsFileTest() {
        // 2025-03-01 09:30:05.250 UTC
        Clock::SetFixed(Clock::TimePoint(std::chrono::milliseconds(1740821405250)));
    }
    // The fixed time is shared by the whole process, so it is lifted here to keep later tests off
    // it.
    ~AnalyticsFileTest() override { Clock::SetFixed(std::nullopt); }
    TempDir dir;
    // Declared after dir because members are initialized in that order and this needs the folder.
    std::string path = dir.File("analytics.jsonl");
};

TEST_F(AnalyticsFileTest, EachEventIsOneLineWithItsNameFieldsAndTime) {
    {
        // The block ends this writer's life before the next one opens the same file.
        JsonLinesAnalytics analytics(path);
        analytics.Initialize();
        analytics.SendDesignEvent({"end game", 42});
        analytics.SendProgressionEvent({ProgressionStatus::Complete, "game_in_endless_mode", std::nullopt, 42});
    }
    // 61 s turns 09:30:05.250 into 09:31:06.250, the time the second writer's lines must carry.
    Clock::Advance(std::chrono::seconds(61));
    JsonLinesAnalytics later(path);  // the next session appends
    later.SendDesignEvent({"booster_drop", std::nullopt});
    later.SendProgressionEvent({ProgressionStatus::Fail, "game_in_challenge_mode", "12", std::nullopt});

    // Whole lines are compared, so field order and number form count too: the design value 42 is
    // written 42.0, the score 42. Optional fields passed as nullopt are absent, not null.
    EXPECT_EQ(Lines(path),
              (std::vector<std::string>{
                  R"({"time":"2025-03-01T09:30:05.250Z","kind":"design","name":"end game","value":42.0})",
                  R"({"time":"2025-03-01T09:30:05.250Z","kind":"progression","name":"game_in_endless_mode","status":"complete","score":42})",
                  R"({"time":"2025-03-01T09:31:06.250Z","kind":"design","name":"booster_drop"})",
                  R"({"time":"2025-03-01T09:31:06.250Z","kind":"progression","name":"game_in_challenge_mode","status":"fail","subProgression":"12"})"}));
}

TEST_F(AnalyticsFileTest, ALineCutShortByACrashStaysAloneAndTheNextStartsClean) {
    // The temporary stream closes at the end of the statement, leaving half a line with no
    // newline. The writer must end that line first, or the new event would be glued to it.
    std::ofstream(path) << R"({"time":"2025-03-01T09:30:05.250Z","kind":"desi)";
    JsonLinesAnalytics analytics(path);
    analytics.SendDesignEvent({"set night mode", std::nullopt});
    std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "set night mode");
}

TEST_F(AnalyticsFileTest, AFileThatCantBeWrittenIsLoggedOnceAndPlayGoesOn) {
    // Set up before the writer, so it catches the message whether it comes on construction or on a
    // send.
    LogCapture log;
    JsonLinesAnalytics analytics(dir.File("missing-folder/analytics.jsonl"));
    for (int i = 0; i < 5; ++i) analytics.SendDesignEvent({"end game", double(i)});
    EXPECT_EQ(log.Count("analytics: can't write"), 1) << log.Joined();
    EXPECT_TRUE(log.Contains("missing-folder/analytics.jsonl"));
}

}  // namespace
