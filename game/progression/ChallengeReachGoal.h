/*
 * Holds a goal height and judges the run by it, with subclasses that each add a rule of play
 * through one hook. Public constructors take the goal, and the protected one also takes the rule's
 * lines for the description. When a run starts, OnRun calls SwitchOnModifiers, the step a subclass
 * replaces to change play. After that, ReportAction receives what happens in the run and answers
 * with a result. IsUnstableFigures, ClassName and GoalHeight can be asked through the base class.
 */
#pragma once
// Challenges won by reaching the goal height: the plain one and those that change one
// rule of play for the run (gravity, materials, size, wind, turning, rocking, no time
// to aim). Each switches its modifiers on in the play state when the run starts.

#include <initializer_list>

#include "game/progression/ChallengeBase.h"
#include "game/progression/ChallengeDescription.h"

namespace stackora {

// Used directly for the plain challenge and as the base of the others. A new rule passes its
// condition lines to the protected constructor and overrides SwitchOnModifiers. OnRun is final, so
// a subclass cannot lose the goal by replacing it.
class ChallengeReachGoal : public ChallengeBase {
public:
    // The empty condition list leaves the description with the goal's line alone.
    explicit ChallengeReachGoal(float goal) : ChallengeReachGoal(goal, {}) {}

    // Completed by the first goal reached; every other action changes nothing.
    ChallengeResult ReportAction(ChallengeAction action, int data) override;
    // The turning and rocking subclasses override this with true; one that does not counts as
    // stable.
    bool IsUnstableFigures() override { return false; }
    // Sets the goal, then the rule's modifiers.
    void OnRun(PlayState& playState) final;
    const char* ClassName() const override { return "ChallengeReachGoal"; }
    float GoalHeight() const override { return goalHeight; }

    // The same value GoalHeight() returns, in the units of the challenge tables, for example 700.
    float goalHeight;

protected:
    // `conditions` are the description's lines after the goal's.
    ChallengeReachGoal(float goal, std::initializer_list<ChallengeCondition> conditions);
    // Empty because the plain challenge changes no rule; a subclass that only counts actions can
    // leave it so.
    virtual void SwitchOnModifiers(PlayState&) {}
};

// Like the other subclasses built from a goal alone, this stores nothing of its own, so two such
// challenges differ only in height.
class ChallengeReachGoalBig : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalBig(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalBig"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalSmall : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalSmall(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalSmall"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalHighGravity : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalHighGravity(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalHighGravity"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalLowGravity : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalLowGravity(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalLowGravity"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalRebound : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalRebound(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalRebound"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

// Derives from the plain goal challenge and not from ChallengeReachGoalRebound, so it has to
// switch on everything it needs itself.
class ChallengeReachGoalSuperRebound : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalSuperRebound(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalSuperRebound"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalSlick : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalSlick(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalSlick"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalWind : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalWind(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalWind"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalNoTimeToAim : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalNoTimeToAim(float goal);
    const char* ClassName() const override { return "ChallengeReachGoalNoTimeToAim"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalRotate : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalRotate(float goal);
    bool IsUnstableFigures() override { return true; }
    const char* ClassName() const override { return "ChallengeReachGoalRotate"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

class ChallengeReachGoalRandomRotation : public ChallengeReachGoal {
public:
    explicit ChallengeReachGoalRandomRotation(float goal);
    bool IsUnstableFigures() override { return true; }
    const char* ClassName() const override { return "ChallengeReachGoalRandomRotation"; }

protected:
    void SwitchOnModifiers(PlayState& playState) override;
};

// Takes its strength from the table entry: {ReachGoalRock, 700, 8.5} gives a goal of 700 and a
// rock value of 8.5.
class ChallengeReachGoalRock : public ChallengeReachGoal {
public:
    ChallengeReachGoalRock(float goal, float rockValue);
    bool IsUnstableFigures() override { return true; }
    const char* ClassName() const override { return "ChallengeReachGoalRock"; }

    float rockValue;  // degrees either way

protected:
    // Lets a rocking subclass supply its own condition lines. The list does not own its elements,
    // so they must be used or copied before the constructor call ends.
    ChallengeReachGoalRock(float goal, float rockValue, std::initializer_list<ChallengeCondition> conditions);
    void SwitchOnModifiers(PlayState& playState) override;
};

// Rocking and bouncing shapes.
class ChallengeReachGoalRockRebound : public ChallengeReachGoalRock {
public:
    ChallengeReachGoalRockRebound(float goal, float rockValue);
    const char* ClassName() const override { return "ChallengeReachGoalRockRebound"; }

protected:
    // Replaces the rocking override, so rocking has to be switched on from here as well as the
    // bounce.
    void SwitchOnModifiers(PlayState& playState) override;
};

}  // namespace stackora
