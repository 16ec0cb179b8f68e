/*
 * Turns the current source line into tokens and literal values, with Pos a 1-based column into
 * Line that every routine reads and most advance. ScanToken moves Pos past blanks and one token,
 * PeekChar looks ahead without moving it, and SkipPast jumps beyond a given character. ReadNumber
 * converts the current Token by its last character (B, H), a point, or plain digits, after
 * rewriting the B'...' and 0x forms, and then scans the next token, as ReadCharLiteral also does.
 * Failures are reported through SetError into ErrorText.
 */
#include "Scanner.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "AsmError.h"
#include "Messages.h"

namespace zoviv {
namespace {

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
// Pos is 1-based, so a line of 3 characters is at its end once Pos reaches 4.
inline bool AtEnd(const TAsmState& s) { return s.Pos > static_cast<int>(s.Line.size()); }

bool ConvertBinary(std::string_view digits, std::uint32_t& out) {
  out = 0;
  for (char c : digits) {
    if (c != '0' && c != '1') return false;
    // Each digit shifts the value one place left: "101" gives 1, then 2, then 5.
    out = (out << 1) | static_cast<std::uint32_t>(c - '0');
  }
  return true;
}

bool ConvertHex(std::string_view digits, std::uint32_t& out) {
  out = 0;
  for (char c : digits) {
    int d;
    if (IsDigit(c))
      d = c - '0';
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      return false;
    out = (out << 4) | static_cast<std::uint32_t>(d);
  }
  return true;
}

// Values above 2^31-1 are rejected after each digit, so the 64-bit sum cannot overflow:
// "2147483648" fails at its last digit.
bool ConvertDecimal(std::string_view digits, std::int32_t& out) {
  if (digits.empty()) return false;
  std::int64_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 2147483647) return false;
  }
  out = static_cast<std::int32_t>(v);
  return true;
}

// A decimal float: digits, one point, optional digits, optional E/e and digits.
bool ConvertFloat(std::string_view text, double& out) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - from;
  };
  // At least one digit must come before the point: "1." and "1.5E3" pass, while ".5", "1E3" and
  // "1.5E-3" fail, because a sign after E is not a digit.
  if (digits() == 0 || i >= text.size() || text[i] != '.') return false;
  ++i;
  digits();
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (digits() == 0) return false;
  }
  if (i != text.size()) return false;
  // The syntax check above has already fixed the text's extent; from_chars must also consume all
  // of it.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

void SkipBlanks(TAsmState& s) {
  const int n = static_cast<int>(s.Line.size());
  while (s.Pos <= n && IsBlank(s.Line[s.Pos - 1])) ++s.Pos;
}

char PeekChar(const TAsmState& s) {
  const int n = static_cast<int>(s.Line.size());
  for (int p = s.Pos; p <= n; ++p)
    if (!IsBlank(s.Line[p - 1])) return s.Line[p - 1];
  return 0;
}

char NextChar(TAsmState& s) {
  if (AtEnd(s)) return 0;
  // Reads column Pos (index Pos-1), then moves on.
  return s.Line[s.Pos++ - 1];
}

void SkipPast(TAsmState& s, char ch) {
  const std::size_t from = static_cast<std::size_t>(s.Pos - 1);
  const std::size_t at = from < s.Line.size() ? s.Line.find(ch, from) : std::string::npos;
  // A found ch at index at sits at column at+1, so Pos becomes the column after it; when ch is
  // missing, Pos = length+2 lies beyond AtEnd's limit.
  s.Pos = at == std::string::npos ? static_cast<int>(s.Line.size()) + 2 : static_cast<int>(at) + 2;
}

bool ExpectComma(TAsmState& s, std::string_view missing) {
  if (TakeComma(s)) return true;
  SetError(s, missing);
  return false;
}

void ScanToken(TAsmState& s) {
  const char* const line = s.Line.data();
  const int n = static_cast<int>(s.Line.size());
  int pos = s.Pos;
  while (pos <= n && IsBlank(line[pos - 1])) ++pos;
  s.TokenStart = pos;
  // At the end of the line, Token is empty and Pos and TokenStart point past the end.
  if (pos > n) {
    s.Pos = pos;
    s.Token.clear();
    return;
  }
  const char first = line[pos - 1];
  ++pos;
  // Any other character, such as ',' or '(', is a one-character token.
  if (!IsTokenStart(first)) {
    s.Pos = pos;
    s.Token.assign(1, first);
    return;
  }
  // An identifier is known by its first 64 characters; the rest is consumed.
  const int start = pos - 1;
  while (pos <= n && IsTokenContinue(line[pos - 1])) ++pos;
  s.Pos = pos;
  const std::size_t len = static_cast<std::size_t>(pos - start);
  // Token keeps at most kMaxToken characters, while Pos has already passed the whole identifier.
  s.Token.assign(line + start - 1, len < kMaxToken ? len : kMaxToken);
}

bool TokenIs(const TAsmState& s, std::string_view keyword) {
  if (s.Token.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < keyword.size(); ++i)
    if (Upper(s.Token[i]) != keyword[i]) return false;
  return true;
}

void UpperCaseText(std::string& text) {
  // Branch-free, so the loop vectorises: 20h off exactly the letters a-z.
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Cast to unsigned char, u-'a' is below 26 only for a-z; for 'A' it wraps to 224, so the
    // character keeps its bits.
    c = static_cast<char>(u ^ (static_cast<unsigned char>(u - 'a') < 26 ? 0x20 : 0));
  }
}

std::string ReadOperandText(TAsmState& s, std::size_t maxLen) {
  std::string text;
  // counter numbers the characters consumed, from 1. Past 254 the operand fails, even though take
  // stops storing at maxLen.
  int counter = 1;
  auto take = [&](char c) {
    if (text.size() < maxLen) text.push_back(c);
  };
  for (;;) {
    if (counter > 254) {
      SetError(s, msg::AusdruckZuLang);
      return text;
    }
    if (AtEnd(s)) return text;
    const char c = s.Line[s.Pos - 1];
    // A comma or semicolon ends the operand only outside quotes.
    if (c == ',' || c == ';') return text;
    if (c != '"' && c != '\'') {
      take(c);
      ++counter;
      ++s.Pos;
      continue;
    }
    // A quoted part starts the text anew at its opening quote.
    text.clear();
    // The opening quote is stored too. The loop below ends after storing the closing quote of the
    // same kind, so a string opened with ' can contain ".
    take(c);
    ++s.Pos;
    for (;;) {
      if (AtEnd(s)) {
        SetError(s, msg::ZeichenketteOhneEnde);
        return text;
      }
      const char q = s.Line[s.Pos - 1];
      take(q);
      if (++counter > 254) {
        SetError(s, msg::ZeichenketteZuLang);
        return text;
      }
      ++s.Pos;
      if (q == c) break;
      if (AtEnd(s)) {
        SetError(s, msg::ZeichenketteOhneEnde);
        return text;
      }
    }
  }
}

void ReadNumber(TAsmState& s, TValue& v) {
  v = TValue{};
  std::string text = s.Token;
  // B'0101' is read as 0101B.
  if ((text == "B" || text == "b") && PeekChar(s) == '\'') {
    SkipPast(s, '\'');
    ScanToken(s);
    if (PeekChar(s) != '\'') {
      SetError(s, msg::Binaerzahl);
      return;
    }
    SkipPast(s, '\'');
    text = s.Token + "B";
  }
  // "0x1F" becomes "001FH" and is read as hexadecimal below. "0x" alone is left to the decimal
  // branch, where it fails.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text[1] = '0';
    text.push_back('H');
  }
  // The last character picks the radix, and body is everything before it: "1FH" gives body "1F".
  const char last = text.empty() ? '\0' : Upper(text.back());
  const std::string_view body = std::string_view(text).substr(0, text.empty() ? 0 : text.size() - 1);
  std::uint32_t bits = 0;
  if (last == 'B') {
    if (!ConvertBinary(body, bits)) return SetError(s, msg::Binaerzahl);
    v.IntValue = static_cast<std::int32_t>(bits);
  } else if (last == 'H') {
    if (!ConvertHex(body, bits)) return SetError(s, msg::FehlerImAusdruck);
    v.IntValue = static_cast<std::int32_t>(bits);
  } else if (text.find('.') != std::string::npos) {
    if (!ConvertFloat(text, v.FloatValue)) return SetError(s, msg::FehlerImAusdruck);
    v.IsFloat = true;
  } else if (!ConvertDecimal(text, v.IntValue)) {
    return SetError(s, msg::FehlerImAusdruck);
  }
  ScanToken(s);
}

void ReadCharLiteral(TAsmState& s, TValue& v) {
  v = TValue{};
  // The character is widened as unsigned, so bytes from 80h give 128 to 255. The closing
  // apostrophe must come directly after it, so 'ab' fails.
  v.IntValue = static_cast<unsigned char>(NextChar(s));
  if (NextChar(s) != '\'') return SetError(s, msg::ZeichenketteZuLang);
  ScanToken(s);
}

}  // namespace zoviv
