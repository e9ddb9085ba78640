#pragma once
// The desktop has no store to rate the game in: a launched review prompt is logged,
// counted, and reported to analytics as the design event "review prompt".

#include "engine/services/Review.h"

namespace stackora {

class IAnalytics;
class MainThreadQueue;

class DesktopReview : public IReview {
public:
    static constexpr const char* PROMPT_EVENT = "review prompt";
    // `analytics` is asked for the service of the moment it reports; both it and the
    // queue must outlive this service (the engine owns all three).
    DesktopReview(MainThreadQueue& mainThread, std::function<IAnalytics&()> analytics)
        : mainThread_(mainThread), analytics_(std::move(analytics)) {}

    void RequestReviewFlow(std::function<void(const ReviewFlowAnswer&)> done) override;
    void LaunchReviewFlow(const ReviewFlow& flow) override;

    int PromptsShown() const { return promptsShown_; }

private:
    MainThreadQueue& mainThread_;
    std::function<IAnalytics&()> analytics_;
    int promptsShown_ = 0;
};

}  // namespace stackora
