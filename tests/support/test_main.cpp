#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep the test output readable: only warnings and errors reach stderr.
    stackora::Log::SetMinLevel(stackora::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
