#include "PicFloat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

#include "HexText.h"
#include "Scanner.h"

namespace zoviv {
namespace {

constexpr int kExpBias = 894;  // IEEE bias 1023 less the format's 129
constexpr int kDroppedBits = 5;
constexpr int kExponentCap = 100000;  // far beyond any double; keeps the running value from overflowing

// Scans the digits at `pos`; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos - start;
}

// What the conversion needs to know of a number's text besides the text itself.
struct TDecimal {
  std::size_t Start = 0;  // where the number proper begins, at its sign if it has one
  bool Positive = true;
  int Order = 0;  // > 0 when the magnitude is at least 1; only its sign is used
};

// The syntax of a number: optional blanks and sign, digits with an optional point, an optional exponent
// (E or e, optional sign, digits). Nothing else is a number, whatever the locale's decimal separator.
std::optional<TDecimal> ScanDecimal(std::string_view text) {
  TDecimal d;
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return std::nullopt;
  d.Start = pos;
  if (text[pos] == '+' || text[pos] == '-') d.Positive = text[pos++] == '+';
  const std::size_t intStart = pos;
  const std::size_t intDigits = SkipDigits(text, pos);
  const std::string_view intPart = text.substr(intStart, intDigits);
  std::size_t fracDigits = 0;
  std::string_view fracPart;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fracStart = ++pos;
    fracDigits = SkipDigits(text, pos);
    fracPart = text.substr(fracStart, fracDigits);
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  int exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos == text.size() || !IsDigit(text[pos])) return std::nullopt;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
      exponent = std::min(exponent * 10 + (text[pos] - '0'), kExponentCap);
    if (negative) exponent = -exponent;
  }
  if (pos != text.size()) return std::nullopt;
  const std::size_t leadingZeros = std::min(intPart.find_first_not_of('0'), intPart.size());
  const int significantInt = static_cast<int>(intPart.size() - leadingZeros);
  const int fracZeros = static_cast<int>(std::min(fracPart.find_first_not_of('0'), fracPart.size()));
  d.Order = (significantInt > 0 ? significantInt : -fracZeros) + exponent;
  return d;
}

// The double nearest to the scanned number; beyond the double's range infinity, below it zero.
double ToDouble(std::string_view text, const TDecimal& d) {
  const std::size_t start = text[d.Start] == '+' ? d.Start + 1 : d.Start;
  double value = 0;
  if (std::from_chars(text.data() + start, text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
    value = d.Order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (!d.Positive) value = -value;
  }
  return value;
}

TPicFloat Encode(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = (bits >> 63) << 47 | fraction >> kDroppedBits;  // s, m51 .. m5: 48 bits
  TPicFloat number;
  number.Bytes[0] = static_cast<std::uint8_t>(std::clamp(biased - kExpBias, 0, 255));
  for (int i = 0; i < 6; ++i) number.Bytes[1 + i] = static_cast<std::uint8_t>(mantissa >> (40 - 8 * i));
  number.Text = "Exp: " + FormatHex2(number.Bytes[0]) + " Mant:";
  for (int i = 1; i < 7; ++i) number.Text += ' ' + FormatHex2(number.Bytes[i]);
  return number;
}

}  // namespace

std::string FormatHex2(std::uint8_t b) { return {HexDigit(b >> 4), HexDigit(b)}; }

std::optional<TPicFloat> EncodePicFloat(std::string_view text) {
  const std::optional<TDecimal> decimal = ScanDecimal(text);
  if (!decimal) return std::nullopt;
  return Encode(ToDouble(text, *decimal));
}

// A hexadecimal literal must begin with a digit, so bytes from A0h on get a leading 0.
std::string PicFloatDataLine(const TPicFloat& number) {
  std::string line = "DATA ";
  for (std::size_t i = 0; i < number.Bytes.size(); ++i) {
    if (i > 0) line += ", ";
    if (number.Bytes[i] >= 0xA0) line += '0';
    line += FormatHex2(number.Bytes[i]) + 'h';
  }
  return line;
}

}  // namespace zoviv
