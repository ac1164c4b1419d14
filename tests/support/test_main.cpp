#include "calc/prepare_process.h"

#include <gmock/gmock.h>

// The test programs' entry: the process prepared by the same call the applications' entries
// make, then every test.
int main(int argc, char** argv) {
    orvante::PrepareProcess();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
