#pragma once

namespace orvante {

// The name and version the application reports (from application_info.h), its desktop entry
// and its icon.
void SetApplicationIdentity();

} // namespace orvante
