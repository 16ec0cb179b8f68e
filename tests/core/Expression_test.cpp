/*
 * Tests the expression evaluator on its own. Each row is parsed in a fresh state that holds a few
 * predefined names, and evaluation starts at position 1. The result is printed as the int or float
 * value, or as the error text converted from Cp1252 to UTF-8. The shared rows run under both
 * rounding modes. Further tests cover halves, where `Pos` stops, `$` in each segment and the limit
 * on nesting depth.
 */
#include "Expression.h"

#include <gtest/gtest.h>

#include "Symbols.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

// A state with a few names defined: X = 5, F = 2.5 (float), led = BIT 6,3.
TAsmState StateWithSymbols(TRounding rounding) {
  TAsmState s;
  s.Rounding = rounding;
  // X, F, led and HIGHx are the only names defined, so any other name must fail as unknown. HIGHx
  // checks that a name starting with an operator word is still read as a name.
  test::Define(s, "X", KindEqu, VtInt, 5, 5.0, 3);
  test::Define(s, "F", KindEqu, VtFloat, 3, 2.5, 3);
  test::Define(s, "led", KindBit, VtBit, 6, 0, 3);
  test::Define(s, "HIGHx", KindEqu, VtInt, 7, 7, 3);
  return s;
}

struct Row {
  const char* text;
  const char* expect;  // "i:<int>", "f:<float>" or the exact message
};

std::string Evaluate(const char* text, TRounding rounding, int* endPos = nullptr) {
  TAsmState s = StateWithSymbols(rounding);
  s.Line = test::Cp(text);
  // Positions are 1-based: `Pos` = 1 is the first character.
  s.Pos = 1;
  // A terminator of 0 means no extra stop character is allowed after the expression.
  const TValue v = EvalExpression(s, 0);
  if (endPos) *endPos = s.Pos;
  // An error wins over any value returned with it.
  if (!s.ErrorText.empty()) return Cp1252ToUtf8(s.ErrorText);
  char buf[64];
  if (v.IsFloat)
    std::snprintf(buf, sizeof buf, "f:%g", v.FloatValue);
  else
    std::snprintf(buf, sizeof buf, "i:%d", v.IntValue);
  return buf;
}

void CheckRows(const std::vector<Row>& rows, TRounding rounding) {
  for (const Row& r : rows) EXPECT_EQ(Evaluate(r.text, rounding), r.expect) << r.text;
}

// Rows that give the same result in both rounding modes.
const std::vector<Row> kCommon = {
    {"2+3*4", "i:14"},
    {"(2+3)*4", "i:20"},
    {"10-2-3", "i:5"},
    {"7/2", "i:3"},
    {"-7/2", "i:-3"},
    {"7.0/2", "f:3.5"},
    {"1+0.4", "i:1"},
    {"0.4+1", "f:1.4"},
    {"3*0.5", "f:1.5"},
    {"2.4 DIV 1", "i:2"},
    {"3.5 div 1", "i:4"},
    {"2.5 MOD 2", "Operation mit Floatzahlen nicht möglich"},
    {"2.5 AND 1", "Operation mit Floatzahlen nicht möglich"},
    {"2.5 OR 1", "Operation mit Floatzahlen nicht möglich"},
    {"5 MOD 2.4", "i:1"},
    {"-7 MOD 3", "i:-1"},
    {"1 SHL 33", "i:2"},
    {"80000000h SHR 31", "i:1"},
    {"0FFFFFFFFh SHR 28", "i:15"},
    {"6 AND 3 OR 8 XOR 1", "i:11"},
    {"HIGH(1234h)", "i:18"},
    {"LOW(1234h)", "i:52"},
    {"hi(1234h)+lo(1234h)", "i:70"},
    {"HIWORD(12345678h)", "i:4660"},
    {"LOWORD(12345678h)", "i:22136"},
    {"NEAR(0FFFFh)", "i:2047"},
    {"ROUND(2.7)", "i:3"},
    {"HIGH 1234h", "\"(\" erwartet"},
    {"HIGH(1.5)", "Operation mit Floatzahlen nicht möglich"},
    {"low(10h)", "i:16"},
    {"(1+2", "\")\" erwartet"},
    {"LOW(1", "\")\" erwartet"},
    {"-X", "Fehler im Ausdruck"},
    {"0-X", "i:-5"},
    {"-5", "i:-5"},
    {"- 5", "i:-5"},
    {"-1.5", "f:-1.5"},
    {"2*-3", "i:-6"},
    {"-(1)", "Fehler im Ausdruck"},
    {"5+", "Bezeichner erwartet"},
    {"5 6", "Ende des Ausdruckes erwartet"},
    {"", "Operand erwartet"},
    {"   ; comment", "Operand erwartet"},
    {"'A'+1", "i:66"},
    {"led", "der Bezeichner ist weder INT noch FLOAT!"},
    {"led+1", "der Bezeichner ist weder INT noch FLOAT!"},
    {"nix", "Bezeichner \"nix\" ist nicht bekannt"},
    {"x", "Bezeichner \"x\" ist nicht bekannt"},
    {"\"a\"", "Bezeichner \"\"\" ist nicht bekannt"},
    {"X*2", "i:10"},
    {"F*2", "f:5"},
    {"F OR 1", "Operation mit Floatzahlen nicht möglich"},
    {"HIGHx", "i:7"},
    {"B'101'+1", "i:6"},
    {"7FFFFFFFh+1", "i:-2147483648"},
    {"80000000h-1", "i:2147483647"},
    {"10000h*10000h", "i:0"},
    // Faults the language leaves open: each fails the line with its own message.
    {"1/0", "Division durch Null"},
    {"1 DIV 0", "Division durch Null"},
    {"1 MOD 0", "Division durch Null"},
    {"5 MOD 0.2", "Division durch Null"},
    {"80000000h/-1", "Ergebnis der Division passt nicht in 32 Bit"},
    {"80000000h DIV -1", "Ergebnis der Division passt nicht in 32 Bit"},
    {"80000000h MOD -1", "i:0"},
    {"1.0/0", "Division durch Null"},
    {"1/0.0", "Division durch Null"},
    {"1.0E300*1.0E300", "Gleitkomma-Überlauf"},
    {"ROUND(3.0E9)", "Gleitkommazahl passt nicht in 32 Bit"},
    {"1+3.0E9", "Gleitkommazahl passt nicht in 32 Bit"},
    {"3.0E9 DIV 1", "Gleitkommazahl passt nicht in 32 Bit"},
};

// In mixed arithmetic the left operand sets the type: 1+0.4 gives i:1, while 0.4+1 gives f:1.4. A
// unary minus applies only to a number literal, so -X and -(1) fail. 6 AND 3 OR 8 XOR 1 is read
// left to right: (2 OR 8) XOR 1 = 11.
TEST(Expression, CommonRowsHalfAwayFromZero) { CheckRows(kCommon, TRounding::HalfAwayFromZero); }
TEST(Expression, CommonRowsHalfEven) { CheckRows(kCommon, TRounding::HalfEven); }

// Halves follow the state's rounding: 1+0.5 gives 2 or 1, and ROUND(-2.5) gives -3 or -2. 1+F
// gives 4 or 3, so F's float value is rounded, not the 3 stored with it.
TEST(Expression, HalvesFollowTheProgramsRounding) {
  CheckRows({{"1+0.5", "i:2"},
             {"2.5 DIV 1", "i:3"},
             {"ROUND(2.5)", "i:3"},
             {"ROUND(3.5)", "i:4"},
             {"0-ROUND(2.5)", "i:-3"},
             {"ROUND(-2.5)", "i:-3"},
             {"1+F", "i:4"}},
            TRounding::HalfAwayFromZero);
  CheckRows({{"1+0.5", "i:1"},
             {"2.5 DIV 1", "i:2"},
             {"ROUND(2.5)", "i:2"},
             {"ROUND(3.5)", "i:4"},
             {"ROUND(-2.5)", "i:-2"},
             {"1+F", "i:3"}},
            TRounding::HalfEven);
}

TEST(Expression, LeavesPosAtTheEndingToken) {
  int pos = 0;
  EXPECT_EQ(Evaluate("1+2 , 7", TRounding::HalfEven, &pos), "i:3");
  // In "1+2 , 7", position 5 is the comma, where evaluation stops.
  EXPECT_EQ(pos, 5);
  TAsmState s = StateWithSymbols(TRounding::HalfEven);
  s.Line = "2[FSR0]";
  s.Pos = 1;
  // With '[' as the terminator, evaluation stops before the '[' at position 2. EvalInteger with 0
  // then reports the same '[' as an unexpected end.
  EXPECT_EQ(EvalExpression(s, '[').IntValue, 2);
  EXPECT_TRUE(s.ErrorText.empty());
  EXPECT_EQ(s.Pos, 2);
  s.Pos = 1;
  EXPECT_EQ(EvalInteger(s, 0), 2);
  EXPECT_EQ(Cp1252ToUtf8(s.ErrorText), "Ende des Ausdruckes erwartet");
}

TEST(Expression, FloatRefusedRightAfterTheOperator) {
  int pos = 0;
  EXPECT_EQ(Evaluate("2.5 AND (", TRounding::HalfEven, &pos), "Operation mit Floatzahlen nicht möglich");
  EXPECT_EQ(pos, 8);  // just past AND, the right operand is not read
}

TEST(Expression, DollarIsTheStatementsAddressInTheCurrentSegment) {
  struct DollarRow {
    std::uint8_t segment;
    const char* text;
    std::int32_t expect;
  };
  // `$` reads `CodePC` or `RamPC` according to `Segment`. LOW($-11h) in code is LOW(-1) = FFh.
  const DollarRow rows[] = {
      {SegCode, "$", 0x10},          {SegCode, "$-1", 0x0F}, {SegCode, "$+2", 0x12}, {SegCode, "($+1)*2", 0x22},
      {SegCode, "LOW($-11h)", 0xFF}, {SegRam, "$", 0x20},    {SegRam, "$+1", 0x21},
  };
  for (const DollarRow& r : rows) {
    TAsmState s;
    s.Segment = r.segment;
    s.CodePC = 0x10;
    s.RamPC = 0x20;
    s.Line = r.text;
    EXPECT_EQ(EvalInteger(s, 0), r.expect) << r.text;
    EXPECT_EQ(s.ErrorText, "") << r.text;
  }
}

std::string Nested(int depth, const std::string& open, const std::string& inner = "5") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  // The closing parentheses match only the number of `open` strings. For "HIGH((", the caller
  // appends the second half.
  return text + std::string(static_cast<std::size_t>(depth), ')');
}

TEST(Expression, NestingIsBoundedLongBeforeTheStackIs) {
  const std::string tooDeep = "Ausdruck zu tief verschachtelt (höchstens 100 Klammerebenen)";
  // Each LOW( or HIGH( counts as one level, like a plain parenthesis. kMaxExprNesting/2 copies of
  // HIGH(( reach the limit exactly and still evaluate: HIGH(1234h) = 12h, and every further HIGH
  // gives 0.
  const std::pair<std::string, std::string> rows[] = {
      {Nested(kMaxExprNesting, "("), "i:5"},
      {Nested(kMaxExprNesting, "LOW("), "i:5"},
      {Nested(kMaxExprNesting / 2, "HIGH((", "1234h") + std::string(kMaxExprNesting / 2, ')'), "i:0"},
      {Nested(kMaxExprNesting + 1, "("), tooDeep},
      {Nested(kMaxExprNesting + 1, "low("), tooDeep},
      {Nested(100'000, "("), tooDeep},
      {Nested(50'000, "LOW("), tooDeep},
      {std::string(100'000, '('), tooDeep},  // never closed
  };
  for (const auto& [text, expect] : rows) {
    EXPECT_EQ(Evaluate(text.c_str(), TRounding::HalfEven), expect) << text.substr(0, 40);
  }
  // The count starts over with the next expression.
  TAsmState s;
  // The state is reused after a failure: once the error text is cleared, the next expression at
  // the limit succeeds.
  s.Line = Nested(kMaxExprNesting + 1, "(");
  EvalExpression(s, 0);
  EXPECT_FALSE(s.ErrorText.empty());
  s.ErrorText.clear();
  s.Line = Nested(kMaxExprNesting, "(");
  s.Pos = 1;
  EXPECT_EQ(EvalInteger(s, 0), 5);
  EXPECT_EQ(s.ErrorText, "");
}

}  // namespace
}  // namespace zoviv
