#include <gtest/gtest.h>

#include <clocale>

#include "engine/host/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through listeners; keep the console quiet except for errors.
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return RUN_ALL_TESTS();
}
