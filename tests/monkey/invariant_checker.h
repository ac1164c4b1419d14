#pragma once

#include "tests/monkey/event_log.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvante::monkey {

// Replays one event's log against the calculation rules, worked out afresh from the core's
// conversions and formulas, and returns every broken invariant in words (empty when all hold):
// - every message is "error" or a failure message, and is the one the rules call for;
// - txtNum2_Change shows "error" exactly when both boxes read as zero, the failure when one
//   of them is out of range, and nothing otherwise;
// - an operation that succeeds writes what the core computes from the two boxes and shows
//   nothing; one that fails shows its failure and leaves all three boxes as they were;
// - only an operation or Clear changes the result box, and Clear leaves all three empty;
// - the log accounts for every change between the boxes before and after the event.
std::vector<std::string> CheckEvent(const Boxes& before, const EventLog& log, const Boxes& after,
                                    std::u16string_view decimalSeparator);

// Operations, Clear and Exit: the buttons whose presses the log records.
bool IsLoggedButton(ControlId control);

} // namespace orvante::monkey
