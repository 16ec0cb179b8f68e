/*
 * Checks the scanner. Each test line is written in UTF-8 and converted with Cp first, and Pos
 * counts from 1. ScanToken sets Token and TokenStart and leaves Token empty at the end of the
 * line. The number, character and raw-text readers start from the current token and report
 * problems through ErrorText, which Cp1252ToUtf8 converts back for comparison.
 */
#include "Scanner.h"

#include <gtest/gtest.h>

#include "TestUtil.h"

namespace zoviv {
namespace {

using test::Cp;

TAsmState WithLine(std::string_view utf8) {
  TAsmState s;
  s.Line = Cp(utf8);
  s.Pos = 1;
  return s;
}

TEST(Scanner, SplitsTokens) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"\t\t  \t", {}},
      {"A+1", {"A", "+", "1"}},
      {"1.5 0x1F 0FFH B _Loop.2", {"1.5", "0x1F", "0FFH", "B", "_Loop.2"}},
      {"loop:\tgoto\tloop ; x", {"loop", ":", "goto", "loop", ";", "x"}},
      {"ÄÖÜäöü ßa aß $", {"ÄÖÜäöü", "ß", "a", "aß", "$"}},
  };
  for (const Case& c : cases) {
    TAsmState s = WithLine(c.line);
    std::vector<std::string> got;
    for (ScanToken(s); !s.Token.empty(); ScanToken(s)) got.push_back(Cp1252ToUtf8(s.Token));
    EXPECT_EQ(got, c.tokens) << c.line;
  }
}

TEST(Scanner, LongIdentifierKeepsFirst64Characters) {
  // Seventy x characters give a 64-character token, yet Pos moves past all 70, so y starts at
  // column 72.
  TAsmState s = WithLine(std::string(70, 'x') + " y");
  ScanToken(s);
  EXPECT_EQ(s.Token, std::string(64, 'x'));
  EXPECT_EQ(s.Pos, 71);
  ScanToken(s);
  EXPECT_EQ(s.Token, "y");
  EXPECT_EQ(s.TokenStart, 72);
}

TEST(Scanner, CharacterHelpers) {
  TAsmState s = WithLine("  ab,c");
  // PeekChar returns the next non-blank character without moving Pos, while NextChar takes the raw
  // next character.
  EXPECT_EQ(PeekChar(s), 'a');
  EXPECT_EQ(s.Pos, 1);
  EXPECT_EQ(NextChar(s), ' ');
  SkipPast(s, ',');
  EXPECT_EQ(s.Pos, 6);
  // With no ; in the line, SkipPast stops two past the end, and both readers then return 0.
  SkipPast(s, ';');
  EXPECT_EQ(s.Pos, 8);  // two past the end
  EXPECT_EQ(NextChar(s), 0);
  EXPECT_EQ(PeekChar(s), 0);

  s = WithLine("nOp");
  ScanToken(s);
  EXPECT_TRUE(TokenIs(s, "NOP"));
  EXPECT_FALSE(TokenIs(s, "NO"));
  std::string text = Cp("öl-abc");
  // Only ASCII letters are raised to upper case; ö stays as it is.
  UpperCaseText(text);
  EXPECT_EQ(text, Cp("öL-ABC"));
}

struct NumberCase {
  const char* text;
  bool isFloat;
  double value;
  const char* error;
};

TEST(Scanner, NumberLiterals) {
  // Hex needs 0x, or an H suffix after a leading digit, and keeps only the low 32 bits, so
  // 0FFFFFFFFH is -1. A decimal above 2147483647 is an error instead. A float needs a decimal
  // point. Text ending in B is read as binary, which is why 0AB and 1.5B get the binary message.
  const NumberCase cases[] = {
      {"00101B", false, 5, ""},
      {"B'00101'", false, 5, ""},
      {"b'00101'", false, 5, ""},
      {"B ' 00101 '", false, 5, ""},
      {"012B", false, 0, "Binärzahlen schreibt man 010101B oder B'0101' "},
      {"B'0101", false, 0, "Binärzahlen schreibt man 010101B oder B'0101' "},
      {"0x1f", false, 31, ""},
      {"0X1F", false, 31, ""},
      {"01FH", false, 31, ""},
      {"01fh", false, 31, ""},
      {"0x", false, 0, "Fehler im Ausdruck"},
      {"0FGH", false, 0, "Fehler im Ausdruck"},
      {"2147483647", false, 2147483647, ""},
      {"2147483648", false, 0, "Fehler im Ausdruck"},
      {"0FFFFFFFFH", false, -1, ""},
      {"123456789ABCDEF01H", false, static_cast<double>(static_cast<std::int32_t>(0xABCDEF01u)), ""},
      {"1.5", true, 1.5, ""},
      {"1.5E3", true, 1500.0, ""},
      {"2.5e1", true, 25.0, ""},
      {"1E3", false, 0, "Fehler im Ausdruck"},
      {"1.5H", false, 0, "Fehler im Ausdruck"},
      {"1.5B", false, 0, "Binärzahlen schreibt man 010101B oder B'0101' "},
      {"1.2.3", false, 0, "Fehler im Ausdruck"},
      {"0AB", false, 0, "Binärzahlen schreibt man 010101B oder B'0101' "},
      {"12abc", false, 0, "Fehler im Ausdruck"},
  };
  for (const NumberCase& c : cases) {
    // The trailing comma shows that ReadNumber scans on to the next token.
    TAsmState s = WithLine(std::string(c.text) + " ,");
    ScanToken(s);
    TValue v;
    ReadNumber(s, v);
    EXPECT_EQ(Cp1252ToUtf8(s.ErrorText), c.error) << c.text;
    if (*c.error) continue;
    EXPECT_EQ(v.IsFloat, c.isFloat) << c.text;
    if (c.isFloat)
      EXPECT_DOUBLE_EQ(v.FloatValue, c.value) << c.text;
    else
      EXPECT_EQ(v.IntValue, static_cast<std::int32_t>(c.value)) << c.text;
    EXPECT_EQ(s.Token, ",") << c.text << ": the next token is read";
  }
}

TEST(Scanner, CharacterLiterals) {
  // ä is E4h because the line holds code-page bytes, not UTF-8.
  for (auto [text, code] : {std::pair{"'A'", 65}, {"' '", 32}, {"'ä'", 0xE4}}) {
    TAsmState s = WithLine(text);
    ScanToken(s);
    TValue v;
    ReadCharLiteral(s, v);
    EXPECT_TRUE(s.ErrorText.empty()) << text;
    EXPECT_EQ(v.IntValue, code) << text;
  }
  TAsmState s = WithLine("'AB'");
  ScanToken(s);
  TValue v;
  ReadCharLiteral(s, v);
  EXPECT_EQ(Cp1252ToUtf8(s.ErrorText), "Zeichenkette ist zu lang");
}

TEST(Scanner, RawOperandText) {
  struct Case {
    std::string line;
    std::string text;
    const char* error;
  };
  // Plain text runs up to a ; and keeps its trailing blank. A quoted name keeps its quotes, may
  // hold , and ;, and drops whatever comes before it. With a limit of 255, 253 plain characters or
  // 252 between quotes pass, and one more fails.
  const Case cases[] = {
      {"file.inc ; c", "file.inc ", ""},
      {"\"a,b;c.inc\",x", "\"a,b;c.inc\"", ""},
      {"'x.inc'", "'x.inc'", ""},
      {"pre\"x.inc\"", "\"x.inc\"", ""},
      {"\"open", "\"open", "Zeichenkette hat kein Ende"},
      {"\"", "\"", "Zeichenkette hat kein Ende"},
      {std::string(253, 'a'), std::string(253, 'a'), ""},
      {std::string(254, 'a'), std::string(254, 'a'), "Ausdruck ist zu lang"},
      {"\"" + std::string(252, 'a') + "\"", "\"" + std::string(252, 'a') + "\"", ""},
      {"\"" + std::string(253, 'a') + "\"", "\"" + std::string(253, 'a'), "Zeichenkette ist zu lang"},
  };
  for (const Case& c : cases) {
    TAsmState s = WithLine(c.line);
    const std::string got = ReadOperandText(s, 255);
    EXPECT_EQ(Cp1252ToUtf8(s.ErrorText), c.error) << c.line;
    // The returned text is compared only when there is no error.
    if (!*c.error) {
      EXPECT_EQ(got, c.text) << c.line;
    }
  }
}

}  // namespace
}  // namespace zoviv
