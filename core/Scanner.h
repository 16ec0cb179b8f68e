// Source scanner: blanks, tokens, number and character literals, raw operand text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "AsmState.h"

namespace zoviv {

/// True for the characters below 21h.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) < 0x21; }

/// True for 0-9.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

namespace detail {
inline constexpr std::uint8_t kStart = 1, kCont = 2;

constexpr std::array<std::uint8_t, 256> MakeTokenClasses() {
  std::array<std::uint8_t, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = kStart | kCont;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kStart | kCont;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = kStart | kCont;
  for (int c : {int{'_'}, 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC}) t[c] = kStart | kCont;
  t['.'] = kCont;
  t[0xDF] = kCont;
  return t;
}
inline constexpr auto kTokenClasses = MakeTokenClasses();
}  // namespace detail

/// True for characters that may begin a token: digits, letters, underscore, Ä Ö Ü ä ö ü.
inline bool IsTokenStart(char c) { return detail::kTokenClasses[static_cast<unsigned char>(c)] & detail::kStart; }

/// True for characters that may continue a token: start characters, point and ß.
inline bool IsTokenContinue(char c) { return detail::kTokenClasses[static_cast<unsigned char>(c)] & detail::kCont; }

/// Advances Pos over blanks.
void SkipBlanks(TAsmState& s);

/// The first non-blank character at or after Pos, or 0 at the end of the line; Pos stays.
char PeekChar(const TAsmState& s);

/// The character at Pos (blank or not), advancing Pos; 0 at the end of the line.
char NextChar(TAsmState& s);

/// Moves Pos past the next `ch`, or two columns past the end of the line when there is none.
void SkipPast(TAsmState& s, char ch);

/// Takes the comma at the next non-blank; false (Pos unchanged, no error) when another character is there.
inline bool TakeComma(TAsmState& s) {
  if (PeekChar(s) != ',') return false;
  SkipPast(s, ',');
  return true;
}

/// Takes the comma that must follow; without one the line fails with `missing`.
bool ExpectComma(TAsmState& s, std::string_view missing);

/// Reads the next token into Token (empty at the end of the line) and sets TokenStart.
void ScanToken(TAsmState& s);

/// True when Token equals the upper-case keyword, letters a-z folded.
bool TokenIs(const TAsmState& s, std::string_view keyword);

/// Upper-cases the letters a-z in place; umlauts and everything else stay.
void UpperCaseText(std::string& text);

/// Reads raw operand text from Pos up to a comma, semicolon or the end of the line.
std::string ReadOperandText(TAsmState& s, std::size_t maxLen);

/// Converts Token (and for B'...' the text after it) as a number literal, then reads the next token.
/// Sets ErrorText on failure.
void ReadNumber(TAsmState& s, TValue& v);

/// With Token an apostrophe: reads the character literal after it, then the next token.
void ReadCharLiteral(TAsmState& s, TValue& v);

}  // namespace zoviv
