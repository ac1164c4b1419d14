#pragma once

namespace orvante {

// The name and version the application reports: "ORVANTE", "1.00".
void SetApplicationIdentity();

} // namespace orvante
