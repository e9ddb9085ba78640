#pragma once
// Achievement conditions: each hears the game's achievement actions and completes
// itself once its threshold is met. The game defines none today (the lists of
// AchievementsManager are empty); the classes stay for when it does.

#include <string>

namespace stackora {

enum class AchievementActions { CHANGE_SCORE = 0, UNLOCK_CHARACTER = 1 };

class AchievementBase {
public:
    explicit AchievementBase(std::string name) : name(std::move(name)) {}
    virtual ~AchievementBase() = default;

    virtual void ReportAchievementAction(AchievementActions /*action_name*/, int /*data*/) {}
    const std::string& GetName() const { return name; }
    void Complete() { completed = true; }
    bool IsCompleted() const { return completed; }

    std::string name;
    bool completed = false;
};

// Completes at a score of at least `score`.
class AchievementScore : public AchievementBase {
public:
    AchievementScore(std::string name, int score) : AchievementBase(std::move(name)), score(score) {}
    void ReportAchievementAction(AchievementActions action_name, int data) override;
    int score;
};

// Completes once at least `count` characters are unlocked.
class AchievementUnlockCharacter : public AchievementBase {
public:
    AchievementUnlockCharacter(std::string name, int count) : AchievementBase(std::move(name)), count(count) {}
    void ReportAchievementAction(AchievementActions action_name, int data) override;
    int count;
};

}  // namespace stackora
