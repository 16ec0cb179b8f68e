/*
 * Converts text between Windows-1252 and UTF-8 and checks UTF-8. Bytes below 80h and A0h..FFh
 * equal their code points, and only 80h..9Fh go through kHigh, in both directions. DecodeOne is
 * the one UTF-8 reader behind both validation and the reverse conversion.
 */
#include "TextCodec.h"

#include <cstdint>

namespace zoviv {
namespace {

// Code points of the bytes 80h..9Fh; the unassigned ones keep their C1 value.
// clang-format off
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

void AppendUtf8(std::string& out, char32_t cp) {
  // Writes one to three bytes, which covers every value passed here: kHigh entries and bytes up to
  // FFh. For example, E9h becomes C3 A9.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one sequence at `i`; returns its length, or 0 when it is not valid UTF-8.
std::size_t DecodeOne(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<std::uint8_t>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  // The lead byte fixes the length and the payload bits, and min is the smallest code point that
  // needs that length. An overlong form such as C0 80, which decodes to 0, is therefore rejected
  // below.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<std::uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    // Plain ASCII runs are the common case; skip them eight bytes at a time.
    while (i + 8 <= n) {
      std::uint64_t w = 0;
      for (int k = 0; k < 8; ++k) w |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[i + k])) << (8 * k);
      // Any set high bit ends the fast loop. The bytes from i are then decoded one sequence at a
      // time, and the outer loop comes back here after each one.
      if (w & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= n) break;
    char32_t cp;
    const std::size_t len = DecodeOne(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  AppendCp1252AsUtf8(out, cp1252);
  return out;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252) {
  for (char c : cp1252) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80)
      out += c;
    else if (b < 0xA0)
      AppendUtf8(out, kHigh[b - 0x80]);
    else
      AppendUtf8(out, b);
  }
}

int CodePointToCp1252(char32_t cp) {
  // Only 80h..9Fh differ from their code points, so only those bytes need the table search.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == cp) return 0x80 + k;
  return -1;
}

std::size_t Utf8ToCp1252(std::string_view utf8, std::string& out) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp;
    std::size_t len = DecodeOne(utf8, i, cp);
    // On failure this returns the offset of the offending sequence, and out keeps what was
    // converted before it. For example, 'A' followed by U+2192 appends 'A' and returns 1.
    if (len == 0) return i;
    const int b = CodePointToCp1252(cp);
    if (b < 0) return i;
    out += static_cast<char>(b);
    i += len;
  }
  return std::string_view::npos;
}

}  // namespace zoviv
