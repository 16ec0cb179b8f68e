// Hexadecimal digits for the listing, the HEX records and the summary.
#pragma once

#include <cstdint>
#include <string>

namespace zoviv {

/// The digits 0-9, A-F.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

/// The upper-case hexadecimal digit of the low four bits of `n`.
inline char HexDigit(std::uint32_t n) { return kHexDigits[n & 15]; }

/// Appends the low 16 bits of `v` as four upper-case digits.
inline void AppendHex4(std::string& out, std::uint32_t v) {
  const char digits[4] = {kHexDigits[(v >> 12) & 15], kHexDigits[(v >> 8) & 15], kHexDigits[(v >> 4) & 15],
                          kHexDigits[v & 15]};
  out.append(digits, 4);
}

}  // namespace zoviv
