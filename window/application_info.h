#pragma once

#include <string_view>

namespace orvante {

// The title of the application and of every message box it shows.
inline constexpr std::u16string_view kApplicationTitle = u"ORVANTE";
inline constexpr std::string_view kApplicationName = "ORVANTE";
inline constexpr std::string_view kApplicationVersion = "1.00";
inline constexpr std::string_view kWindowsFileName = "ORVANTE.exe";

} // namespace orvante
