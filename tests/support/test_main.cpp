#include "calc/x87_precision.h"

#include <gmock/gmock.h>

// The test programs' entry: the floating-point unit set up as the application's entry sets it,
// then every test.
int main(int argc, char** argv) {
    orvante::SetX87PrecisionToDouble();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
