#pragma once
// The text a challenge describes itself with, in the current language.

#include <initializer_list>
#include <string>

namespace stackora {

// One line of a description: a string key and the number its "%" marks stand for.
struct ChallengeCondition {
    const char* key;
    int number = 0;
};

// "Reach the height of <score>." and then each condition on a line of its own.
std::string DescribeChallenge(float goalHeight, std::initializer_list<ChallengeCondition> conditions);

}  // namespace stackora
