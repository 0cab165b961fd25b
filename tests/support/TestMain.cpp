// Binds the fake program's callbacks, as the real program does at start-up, then runs the tests.
#include "platform/DynamicLinking.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::string bound = SetExeHandle(Platform_ns::OwnModule());
    if (!bound.empty()) {
        std::fprintf(stderr, "%s\n", bound.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
