#pragma once
// Reach the goal with at least `figuresCount` shapes at rest; reaching it with fewer
// fails the challenge. No second chance is offered.

#include <string>

#include "game/progression/ChallengeBase.h"

namespace stackora {

class ChallengeUseAtLeastShapes : public ChallengeBase {
public:
    ChallengeUseAtLeastShapes(int figuresCount, float height);

    ChallengeResult ReportAction(ChallengeAction action, int data) override;
    // "<shapes at rest so far>/<figuresCount>".
    std::string GetProgressString() override;
    bool IsUnstableFigures() override { return false; }
    void OnRun(PlayState& playState) override;
    bool CanResurrect() override { return false; }
    const char* ClassName() const override { return "ChallengeUseAtLeastShapes"; }
    float GoalHeight() const override { return height; }

    int figuresCount;  // shapes needed
    int value = 0;     // shapes at rest so far
    float height;
};

}  // namespace stackora
