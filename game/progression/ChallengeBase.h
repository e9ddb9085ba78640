#pragma once
// A challenge's rules and the messages between it and the play state. The
// catalogue of challenges (Challenges.h) builds the concrete rules; the play state
// only talks to this base.

#include <cstdint>
#include <string>

namespace stackora {

class PlayState;

enum class ChallengeType : int32_t { normal = 0, special = 1 };
enum class ChallengeAction : int32_t { shapeSleep = 0, goalReached = 1, perfectLanding = 2, outOfShapes = 3 };
enum class ChallengeResult : int32_t { completed = 0, failed = 1, none = 2 };

class ChallengeBase {
public:
    virtual ~ChallengeBase() = default;
    virtual ChallengeResult ReportAction(ChallengeAction, int) { return ChallengeResult::none; }
    virtual std::string GetProgressString() { return "no progress string"; }
    virtual bool IsUnstableFigures() = 0;
    virtual void OnRun(PlayState&) {}
    virtual bool CanResurrect() { return true; }
    virtual void Resurrect() {}
    // The concrete class's name, for the catalogue listing and the state dump.
    virtual const char* ClassName() const { return "ChallengeBase"; }
    // The height to reach above the pedestal, in world units.
    virtual float GoalHeight() const { return 0; }

    bool IsDaily() const { return daily; }
    int GetNumber() const { return number; }
    void SetNumber(int n, bool dayly) {
        number = n;
        daily = dayly;
    }
    const std::string& GetDescription() const { return descriptionText; }
    void Complete() { completed = true; }
    bool IsCompleted() const { return completed; }
    void Fail() { failed = true; }
    bool IsFailed() const { return failed; }
    void Unfail() { failed = false; }

    int32_t number = 0;
    std::string descriptionText;
    bool completed = false;
    bool failed = false;
    bool daily = false;
};

}  // namespace stackora
