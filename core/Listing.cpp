/*
 * Builds the listing text for each source line and for the symbol list, and hands every text to
 * s.Host->WriteList. A line starts with a 31-column field, followed by the line number and the
 * source text. For code the field holds the segment, address and the word in binary; for EQU and
 * BIT lines it holds a value; otherwise it is blank. Code lines with several words add one shorter
 * line per extra word. Emit cuts texts that are too long, and an error text follows the line it
 * belongs to.
 */
#include "Listing.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CoreInfo.h"
#include "HexText.h"

namespace zoviv {
namespace {

// The four binary digits of each nibble.
constexpr char kNibbles[16][4] = {
    {'0', '0', '0', '0'}, {'0', '0', '0', '1'}, {'0', '0', '1', '0'}, {'0', '0', '1', '1'},
    {'0', '1', '0', '0'}, {'0', '1', '0', '1'}, {'0', '1', '1', '0'}, {'0', '1', '1', '1'},
    {'1', '0', '0', '0'}, {'1', '0', '0', '1'}, {'1', '0', '1', '0'}, {'1', '0', '1', '1'},
    {'1', '1', '0', '0'}, {'1', '1', '0', '1'}, {'1', '1', '1', '0'}, {'1', '1', '1', '1'},
};

// "CODE 0012", "RAM  0020", or the address alone when there is no segment.
void AppendSegAddr(std::string& out, const TAsmState& s, std::uint32_t offset) {
  // Five characters of name plus four hex digits, appended by length, so no terminator is needed.
  char field[9];
  const char* name = s.Segment == SegCode ? "CODE " : s.Segment == SegRam ? "RAM  " : "     ";
  const std::uint32_t v = s.Segment == SegCode ? s.CodePC + offset : s.Segment == SegRam ? s.RamPC + offset : 0;
  std::memcpy(field, name, 5);
  field[5] = kHexDigits[(v >> 12) & 15];
  field[6] = kHexDigits[(v >> 8) & 15];
  field[7] = kHexDigits[(v >> 4) & 15];
  field[8] = kHexDigits[v & 15];
  out.append(field, sizeof field);
}

// "00" to "99".
constexpr auto kDigitPairs = [] {
  // Built at compile time: entry i holds the two decimal digits of i, so the line number is
  // written two digits per step.
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[2 * i] = static_cast<char>('0' + i / 10);
    t[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// The line number right-aligned in 7 columns (more when it is longer), "+" first inside include files.
void AppendLineField(std::string& out, const TAsmState& s) {
  char field[16];
  char* const end = field + sizeof field;
  char* p = end;
  const bool negative = s.LineNo < 0;
  // Negating in unsigned arithmetic gives the magnitude even for the most negative int.
  auto n = static_cast<std::uint32_t>(negative ? 0u - static_cast<std::uint32_t>(s.LineNo) : s.LineNo);
  // Digits are written right to left in pairs: 1234 writes 34, then 12.
  while (n >= 100) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * (n % 100)], 2);
    n /= 100;
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * n], 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  if (negative) *--p = '-';
  while (end - p < 7) *--p = ' ';
  // The marker takes the leftmost column of the field.
  if (s.IncludeDepth > 0) *p = '+';
  out.append(p, static_cast<std::size_t>(end - p));
}

// "0000 0000 0000 0000", the digits above the core's word blanked.
void AppendBinary(std::string& out, std::uint16_t value, std::uint8_t core) {
  char field[19];
  for (int i = 0; i < 4; ++i) {
    std::memcpy(field + 5 * i, kNibbles[(value >> (12 - 4 * i)) & 15], 4);
    if (i < 3) field[5 * i + 4] = ' ';
  }
  // ListBlankDigits counts characters from the left, group blanks included, so cores narrower than
  // 16 bits show only their own digits.
  std::memset(field, ' ', CoreInfo(core).ListBlankDigits);
  out.append(field, sizeof field);
}

// Cuts a listing text to its limit and hands it to the host. A cut line keeps its line end,
// so that long source lines do not run into the next listing line.
void Emit(TAsmState& s, std::string& text) {
  // Cut to 126 characters so that the added CR LF keeps the text at the 128-character limit.
  if (text.size() > kMaxListLine) {
    text.resize(kMaxListLine - 2);
    text += "\r\n";
  }
  s.Host->WriteList(text);
}

void WriteCodeLines(TAsmState& s, std::string& text) {
  AppendSegAddr(text, s, 0);
  text += "  ";
  AppendBinary(text, s.LineWords[0], s.Core);
  text += ' ';
  AppendLineField(text, s);
  text += "  ";
  text += s.Line;
  text += "\r\n";
  Emit(s, text);
  // Words after the first get their own lines at CodePC + k without the source text, bounded by
  // both the word count and the buffer size.
  for (std::uint32_t k = 1; k < s.LineCodeWords && k < s.LineWords.size(); ++k) {
    text.clear();
    AppendSegAddr(text, s, k);
    text += "  ";
    AppendBinary(text, s.LineWords[k], s.Core);
    text += ' ';
    AppendLineField(text, s);
    text += "\r\n";
    Emit(s, text);
  }
}

}  // namespace

std::string BinaryWord(std::uint16_t value, std::uint8_t core) {
  std::string out;
  AppendBinary(out, value, core);
  return out;
}

std::string ListFloat(double value) {
  if (!std::isfinite(value)) return std::string(value < 0 ? "-" : " ") + (std::isnan(value) ? "NAN" : "INF");
  char buf[64];
  // The mantissa is printed from the magnitude, and the sign comes from signbit so that -0.0 shows
  // '-'. The exponent is reprinted with four digits, e.g. 1.5 gives " 1.50000000000000E+0000".
  std::snprintf(buf, sizeof buf, "%.14E", std::fabs(value));
  const char* e = std::strchr(buf, 'E');
  const int exponent = std::atoi(e + 1);
  std::string out(1, std::signbit(value) ? '-' : ' ');
  out.append(buf, static_cast<std::size_t>(e - buf));
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  out += exp;
  return out;
}

void WriteListingLine(TAsmState& s) {
  std::string& text = s.ListBuf;
  text.clear();
  if (s.ListMode == ListCode) {
    WriteCodeLines(s, text);
  } else {
    switch (s.ListMode) {
      case ListValue:
        if (s.NewSymbol.ValueType == VtFloat) {
          text += "       =";
          text += ListFloat(s.NewSymbol.FloatValue);
        } else {
          text += "       = ";
          AppendHex4(text, static_cast<std::uint32_t>(s.NewSymbol.IntValue) & 0xFFFF);
        }
        break;
      case ListAddress:
        AppendSegAddr(text, s, 0);
        text += "  ";
        break;
      case ListBit:
        text += "       = ";
        AppendHex4(text, static_cast<std::uint32_t>(s.NewSymbol.IntValue) & 0xFFFF);
        text += '.';
        text += kHexDigits[s.NewSymbol.BitNo & 15];
        break;
      default:
        text += ' ';
    }
    // Pads to column 31, where the code lines' address, blanks and binary field (9 + 2 + 19 + 1)
    // also end, so line numbers align.
    if (text.size() < 31) text.append(31 - text.size(), ' ');
    AppendLineField(text, s);
    text += "  ";
    text += s.Line;
    text += "\r\n";
    Emit(s, text);
  }
  if (!s.ErrorText.empty()) {
    text.assign("*** Fehler:          ");
    text += s.ErrorText;
    // The error line is capped at 101 characters and written directly, without Emit and without an
    // added line end.
    if (text.size() > 101) text.resize(101);
    s.Host->WriteList(text);
  }
}

void WriteSymbolList(TAsmState& s) {
  if (!s.AddressListRequested) return;
  static constexpr const char* kKinds[] = {"CSEG ", "RAM  ", "EQU  ", "BIT  "};
  s.Host->WriteList("Symbol-Liste:\r\n");
  std::string text;
  for (const TSymbol* sym = s.Symbols.Head; sym; sym = sym->Next) {
    text.assign(sym->Name);
    // Names are padded to the longest name length so the '=' signs line up.
    if (text.size() < static_cast<std::size_t>(s.MaxNameLen))
      text.append(static_cast<std::size_t>(s.MaxNameLen) - text.size(), ' ');
    text += " = ";
    // A kind beyond the four known ones prints no kind text.
    if (sym->Kind < 4) text += kKinds[sym->Kind];
    AppendHex4(text, static_cast<std::uint32_t>(sym->IntValue) & 0xFFFF);
    text += 'H';
    if (sym->ValueType == VtBit) {
      text += '.';
      text += kHexDigits[sym->BitNo & 15];
    }
    if (text.size() < 14) text.append(14 - text.size(), ' ');
    text += "\r\n";
    s.Host->WriteList(text);
  }
}

}  // namespace zoviv
