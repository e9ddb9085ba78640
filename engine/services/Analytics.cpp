/*
 * Gives each progression status its lower-case word, and "?" for a value outside the enumerators.
 */
#include "engine/services/Analytics.h"

namespace stackora {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "?";
}

}  // namespace stackora
