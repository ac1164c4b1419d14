#pragma once

#include <string>
#include <string_view>

namespace orvante {

// Reads the number at the front of a box's text, leniently: blanks, tabs and line feeds are
// ignored wherever they stand, "&H" and "&O" introduce hexadecimal and octal, and anything
// that is not a number reads as 0. Throws Failure(Overflow) for a value beyond a double.
double NumberFromText(std::u16string_view text);

// Writes a finite number with at most 15 significant digits, exact halves rounded away from
// zero, in fixed notation for decimal exponents -4 to 14 and as d.dddE+xx otherwise. Input
// always uses "." whatever the locale; the separator written here is the caller's, as long as
// the user set it (Windows allows three characters), so this code never reads a locale itself.
// An infinity or a not-a-number is no result to write: it throws std::domain_error, a bug of
// the caller, since the operation step reports such a result as an overflow before writing.
std::u16string TextFromNumber(double value, std::u16string_view decimalSeparator = u".");

} // namespace orvante
