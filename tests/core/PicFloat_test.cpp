/*
 * Checks EncodePicFloat, which turns a decimal text into one exponent byte and six mantissa bytes,
 * and the helpers that print them. The cases show the layout: a value of 0.1xxx binary × 2^n has
 * exponent 80h + n, the top mantissa bit holds the sign, and the leading 1 is not stored. Refused
 * input yields no value, which Shown turns into an empty string.
 */
#include "PicFloat.h"

#include <gtest/gtest.h>

#include "HexText.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

struct FloatCase {
  const char* input;
  const char* text;  // the converter's text, or "" when the input is not a number
};

std::string Shown(std::string_view input) {
  const std::optional<TPicFloat> number = EncodePicFloat(input);
  return number ? number->Text : std::string();
}

TEST(PicFloat, EncodesNumbersAndRefusesEverythingElse) {
  // 3 is 0.11b × 2^2: the exponent is 82h, and the bit after the hidden one gives 40h. -2.75 is
  // 0.1011b × 2^2: the bits 011 give 30h, and the sign adds 80h for B0h. One leading blank is
  // skipped, but a tab, a trailing blank, a lone point or a decimal comma is refused.
  const FloatCase cases[] = {
      {"1", "Exp: 81 Mant: 00 00 00 00 00 00"},
      {"0.5", "Exp: 80 Mant: 00 00 00 00 00 00"},
      {"-1", "Exp: 81 Mant: 80 00 00 00 00 00"},
      {"3", "Exp: 82 Mant: 40 00 00 00 00 00"},
      {"10", "Exp: 84 Mant: 20 00 00 00 00 00"},
      {"-2.75", "Exp: 82 Mant: B0 00 00 00 00 00"},
      {"100", "Exp: 87 Mant: 48 00 00 00 00 00"},
      {"0.1", "Exp: 7D Mant: 4C CC CC CC CC CC"},  // truncated, not rounded to CD
      {"0", "Exp: 00 Mant: 00 00 00 00 00 00"},
      {"-0", "Exp: 00 Mant: 80 00 00 00 00 00"},
      {"1.5", "Exp: 81 Mant: 40 00 00 00 00 00"},
      {"1.75", "Exp: 81 Mant: 60 00 00 00 00 00"},
      {"-1.5", "Exp: 81 Mant: C0 00 00 00 00 00"},
      {"1e100", "Exp: FF Mant: 12 4D 69 2C A6 1B"},
      {"1e-300", "Exp: 00 Mant: 2B 70 FE 17 C7 9A"},
      {"1e400", "Exp: FF Mant: 00 00 00 00 00 00"},    // beyond a double: infinity
      {"-1e-400", "Exp: 00 Mant: 80 00 00 00 00 00"},  // below a double: minus zero
      {"1e99999999999999999999", "Exp: FF Mant: 00 00 00 00 00 00"},
      {" 1.5", "Exp: 81 Mant: 40 00 00 00 00 00"},
      {"+2.5E+1", "Exp: 85 Mant: 48 00 00 00 00 00"},
      {"25e-1", "Exp: 82 Mant: 20 00 00 00 00 00"},
      {".5", "Exp: 80 Mant: 00 00 00 00 00 00"},
      {"5.", "Exp: 83 Mant: 20 00 00 00 00 00"},
      {"0,5", ""},
      {"-", ""},
      {"1e", ""},
      {"1e+", ""},
      {"", ""},
      {"   ", ""},
      {".", ""},
      {"1.5 ", ""},
      {"1 000", ""},
      {"--1", ""},
      {"0x10", ""},
      {"inf", ""},
      {"nan", ""},
      {"1.2.3", ""},
      {"\t1", ""},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(Shown(c.input), c.text) << '"' << c.input << '"';
}

TEST(PicFloat, FormatHex2) {
  EXPECT_EQ(FormatHex2(0x00), "00");
  EXPECT_EQ(FormatHex2(0x7D), "7D");
  EXPECT_EQ(FormatHex2(0xFF), "FF");
  // HexDigit uses only the low four bits, so 1Ah gives A.
  EXPECT_EQ(HexDigit(0x1A), 'A');
}

// The copied line assembles to the very bytes shown, one word each.
TEST(PicFloat, DataLineReadsBackToTheSameBytes) {
  for (const char* input : {"0.1", "-2.75", "0", "1e100", "-1e-300"}) {
    const TPicFloat number = *EncodePicFloat(input);
    const std::string line = PicFloatDataLine(number);
    std::string words;
    // Each byte becomes a word 00XXh, which is what the assembled DATA line must produce.
    for (const std::uint8_t b : number.Bytes) words += (words.empty() ? "00" : " 00") + FormatHex2(b);
    EXPECT_EQ(test::Outcome("\t" + line + "\n"), words) << line;
    EXPECT_EQ(test::Outcome(line + "\n"), words) << line;
  }
  // Bytes from A0h up get a leading 0, so the assembler reads them as numbers.
  EXPECT_EQ(PicFloatDataLine(*EncodePicFloat("0.1")), "DATA 7Dh, 4Ch, 0CCh, 0CCh, 0CCh, 0CCh, 0CCh");
}

}  // namespace
}  // namespace zoviv
