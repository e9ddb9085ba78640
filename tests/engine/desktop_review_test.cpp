// The desktop's review prompt and notifications: nothing to show, so they are logged,
// and a launched prompt is reported to analytics.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopReview.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"

using namespace stackora;

// The order is request, frame, launch: the answer is delivered by RunFrame, not inside
// RequestReviewFlow, and it carries the flow object that LaunchReviewFlow needs.
TEST(DesktopReview, AFlowAnswersOnALaterFrameAndItsLaunchIsLoggedAndReported) {
    Engine engine;
    Services& services = engine.GetServices();
    std::optional<ReviewFlowAnswer> answer;
    services.review->RequestReviewFlow([&](const ReviewFlowAnswer& a) { answer = a; });
    EXPECT_FALSE(answer);
    engine.RunFrame(1.0f / 60, false);
    ASSERT_TRUE(answer && answer->flow) << "no error on the desktop";

    LogCapture log;
    services.review->LaunchReviewFlow(*answer->flow);
    EXPECT_TRUE(log.Contains("review:")) << log.Joined();
    // The cast relies on a default desktop Engine using RecordingAnalytics. Comparing the whole
    // list also shows that requesting the flow reported nothing, only launching it.
    EXPECT_EQ(static_cast<RecordingAnalytics&>(*services.analytics).Events(),
              std::vector<std::string>{"design review prompt"});
}

TEST(DesktopNotifications, ScheduledOnesAreLoggedUntilCancelled) {
    DesktopNotifications notifications;
    LogCapture log;
    // Seconds since the Unix epoch, equal to 09:30:05 UTC on 1 March 2025; the log line below must
    // show it in UTC, whatever the machine's time zone.
    std::chrono::system_clock::time_point at{std::chrono::seconds(1740821405)};
    notifications.Schedule("Your daily reward is waiting", at);
    EXPECT_TRUE(log.Contains("notification for 2025-03-01T09:30:05.000Z: \"Your daily reward is waiting\""))
        << log.Joined();
    EXPECT_EQ(notifications.Pending().size(), 1u);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
}
