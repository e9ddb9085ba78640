/*
 * Answers a review request through the main-thread queue with a fixed "desktop" flow, and turns a
 * launch into a count, a log line and an analytics event.
 */
#include "engine/services/DesktopReview.h"

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

namespace stackora {

void DesktopReview::RequestReviewFlow(std::function<void(const ReviewFlowAnswer&)> done) {
    // An empty std::function would throw when the queue called it.
    if (!done) return;
    mainThread_.Post([done = std::move(done)] { done(ReviewFlowAnswer{ReviewFlow{"desktop"}, ""}); });
}

void DesktopReview::LaunchReviewFlow(const ReviewFlow&) {
    ++promptsShown_;
    Log::Info("review: the store's rating prompt would open now");
    analytics_().SendDesignEvent({PROMPT_EVENT, std::nullopt});
}

}  // namespace stackora
