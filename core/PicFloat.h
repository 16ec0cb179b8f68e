// The PIC floating-point byte format: one exponent byte, then six mantissa bytes with the sign on top.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zoviv {

/// A number in the PIC floating-point format.
struct TPicFloat {
  std::array<std::uint8_t, 7> Bytes{};  ///< Exp, then M1 (sign and the top 7 fraction bits) to M6
  std::string Text;                     ///< "Exp: 7D Mant: 4C CC CC CC CC CC"
};

/// A byte as two upper-case hexadecimal digits.
std::string FormatHex2(std::uint8_t b);

/// The PIC bytes of `text` when it is a decimal number, else nothing.
std::optional<TPicFloat> EncodePicFloat(std::string_view text);

/// The bytes as a source line the assembler reads back: "DATA 7Dh, 4Ch, 0CCh, ...".
std::string PicFloatDataLine(const TPicFloat& number);

}  // namespace zoviv
