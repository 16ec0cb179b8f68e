// Listing file: one text line per source line, and the symbol list.
#pragma once

#include <cstdint>
#include <string>

#include "AsmState.h"

namespace zoviv {

/// Maximum length of one listing text, its line end included.
inline constexpr std::size_t kMaxListLine = 128;

/// A 16-bit word as "0000 0000 0000 0000", the digits above the core's width blanked.
std::string BinaryWord(std::uint16_t value, std::uint8_t core);

/// A float as 23 characters: sign or blank, d.dddddddddddddd, E, exponent sign, four digits.
std::string ListFloat(double value);

/// Writes the listing line(s) of the current line, and the error text after a failure.
void WriteListingLine(TAsmState& s);

}  // namespace zoviv
