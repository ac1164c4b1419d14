#pragma once

namespace orvante {

// "MS Sans Serif" is rarely installed off Windows. Left to fontconfig it becomes a much wider
// face and the label's text no longer fits its box, so name faces of close metrics first.
void RegisterFontSubstitutes();

} // namespace orvante
