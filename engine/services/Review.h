#pragma once
// The store's in-app review prompt, in its two steps: ask for a review flow, and when
// that answer (on a later frame) carries no error, launch the flow it gave.

#include <functional>
#include <optional>
#include <string>

namespace stackora {

struct ReviewFlow {
    std::string token;  // what the store needs to launch this flow
};

struct ReviewFlowAnswer {
    std::optional<ReviewFlow> flow;
    std::string error;  // set when there is no flow
};

class IReview {
public:
    virtual ~IReview() = default;
    // `done` is kept until it is called, on a later frame.
    virtual void RequestReviewFlow(std::function<void(const ReviewFlowAnswer&)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewFlow& flow) = 0;
};

}  // namespace stackora
