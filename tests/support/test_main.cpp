// Entry point of every test executable: one QApplication (offscreen unless a
// display is asked for) so that logic and form tests share one event loop, and
// a time limit for each case.
//
//   test_<suite> --build-fixture-template <folder>
// builds the standard installation that the run's PayrollFixtures copy (the
// test run's setup, see tests/CMakeLists.txt) and runs no test.
#include "support/case_time_limit.h"
#include "support/payroll_fixture.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--build-fixture-template") == 0) {
        try {
            velder::PayrollFixture::buildTemplate(QString::fromLocal8Bit(argv[2]));
            return 0;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "The fixture's template was not built: %s\n", error.what());
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new velder::CaseTimeLimit(velder::CaseTimeLimit::fromEnvironment()));
    return RUN_ALL_TESTS();
}
