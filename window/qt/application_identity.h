#pragma once

namespace orvante {

// The name and version the application reports ("ORVANTE", "1.00"), its desktop entry and
// its icon.
void SetApplicationIdentity();

} // namespace orvante
