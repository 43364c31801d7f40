// A case that never ends, for the check that a hang is named and stopped at
// the case's limit (CaseTimeLimit.NamesTheCaseThatHangs in tests/CMakeLists.txt).
// Disabled, so that the suite's own run leaves it out.
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

TEST(CaseTimeLimitProbe, DISABLED_NeverEnds)
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
