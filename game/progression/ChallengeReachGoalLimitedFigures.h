#pragma once
// Reach the goal with at most `limit` shapes: the shape after the last one allowed
// fails the challenge as it comes to rest, before its goal would count.

#include "game/progression/ChallengeReachGoal.h"

namespace stackora {

class ChallengeReachGoalLimitedFigures : public ChallengeReachGoal {
public:
    ChallengeReachGoalLimitedFigures(float goal, int limit);

    ChallengeResult ReportAction(ChallengeAction action, int data) override;
    // A second chance allows three more shapes.
    void Resurrect() override { limit = 3; }
    const char* ClassName() const override { return "ChallengeReachGoalLimitedFigures"; }

    int limit;  // shapes that may still come to rest
};

}  // namespace stackora
