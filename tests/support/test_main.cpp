#include "calc/prepare_process.h"

#include <cstdio>
#include <gmock/gmock.h>

// The test programs' entry: the process prepared by the same call the applications' entries
// make, then every test. GoogleTest passes a run whose filter matched nothing; here it fails, so
// that a renamed test cannot drop out of a filtered ctest test unseen.
int main(int argc, char** argv) {
    orvante::PrepareProcess();
    ::testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (!GTEST_FLAG_GET(list_tests) &&
        ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "no test ran: the filter \"%s\" matched none\n",
                     GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return status;
}
