#pragma once
// --dump-save FILE.json: the saved record as loaded, every field, dates as ISO text.

#include <string>

#include "game/progression/DotNetDateTime.h"
#include "game/progression/GameInfo.h"

namespace stackora {

// "2026-12-23T14:05:09.1234567+01:00" for a local value, "...Z" for UTC, no suffix
// for a date without time-zone marker.
std::string IsoText(const DotNetDateTime& date);
std::string DumpSaveRecord(const GameInfo& record);
bool WriteSaveRecord(const GameInfo& record, const std::string& path);

}  // namespace stackora
