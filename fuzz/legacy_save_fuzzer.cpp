// libFuzzer entry point: any bytes given to the legacy save reader must end in a record
// or an error message (undecodable, or not a saved game), never in a crash, a hang or a
// huge allocation.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "game/progression/LegacySaveFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Members of the wrong type are logged; keep the fuzzer's output readable.
    stackora::Log::SetSink([](stackora::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const stackora::LegacySaveRead read = stackora::LegacySaveFile::Decode(std::span(data, size));
    using Outcome = stackora::LegacySaveRead::Outcome;
    const bool consistent = read.outcome == Outcome::Loaded
                                ? read.error.empty()
                                : (read.outcome == Outcome::Undecodable || read.outcome == Outcome::WrongRecord) &&
                                      !read.error.empty();
    if (!consistent) std::abort();
    return 0;
}
