/*
 * Composes a challenge's text from localised lines, the goal's score first and then the extra
 * conditions.
 */
#include "game/progression/ChallengeDescription.h"

#include "game/gameplay/PlayState.h"
#include "game/text_sound/Strings.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

namespace {
// Each "%" becomes the number, with no escape for a literal percent sign. A condition given
// without a number has 0, so a "%" in its text would show as 0.
std::string Line(const ChallengeCondition& condition) {
    std::string text = WKStringManager::GetInstance().GetString(condition.key);
    const std::string digits = std::to_string(condition.number);
    std::string out;
    for (char c : text) {
        if (c == '%') out += digits;
        else out += c;
    }
    return out;
}
}  // namespace

std::string DescribeChallenge(float goalHeight, std::initializer_list<ChallengeCondition> conditions) {
    std::string text = Line({Strings::CHALLENGE_REACH_GOAL, PlayState::HeightToScore(goalHeight)});
    for (const ChallengeCondition& condition : conditions) text += "\n" + Line(condition);
    return text;
}

}  // namespace stackora
