/*
 * Checks the UTF-8 and Windows-1252 codec against fixed tables. IsValidUtf8 is probed at the edges
 * of each sequence length, the surrogate range and the top code point. All 256 bytes make a round
 * trip through Cp1252ToUtf8 and Utf8ToCp1252. CodePointToCp1252 is probed on chosen code points,
 * and the offset Utf8ToCp1252 returns at the first character it cannot convert is checked.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zoviv {
namespace {

// One probe: a label printed on failure, the raw bytes, and the expected verdict.
struct Utf8Case {
  const char* what;
  std::string_view bytes;
  bool valid;
};

// The reader's fuzz target checks the source reader against IsValidUtf8: these edges decide it.
TEST(TextCodec, Utf8Validity) {
  using namespace std::string_view_literals;
  const Utf8Case cases[] = {
      {"empty", ""sv, true},
      {"ASCII longer than one 8-byte step", "0123456789abcdef!"sv, true},
      {"U+007F", "\x7F"sv, true},
      {"U+0080", "\xC2\x80"sv, true},
      {"U+07FF", "\xDF\xBF"sv, true},
      {"U+0800", "\xE0\xA0\x80"sv, true},
      {"U+FFFF", "\xEF\xBF\xBF"sv, true},
      {"U+10000", "\xF0\x90\x80\x80"sv, true},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF"sv, true},
      {"overlong NUL in two bytes", "\xC0\x80"sv, false},
      {"overlong U+007F in two bytes", "\xC1\xBF"sv, false},
      {"overlong U+07FF in three bytes", "\xE0\x9F\xBF"sv, false},
      {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF"sv, false},
      {"first surrogate", "\xED\xA0\x80"sv, false},
      {"last surrogate", "\xED\xBF\xBF"sv, false},
      {"U+D7FF before the surrogates", "\xED\x9F\xBF"sv, true},
      {"U+E000 after the surrogates", "\xEE\x80\x80"sv, true},
      {"U+110000", "\xF4\x90\x80\x80"sv, false},
      {"F5 lead byte", "\xF5\x80\x80\x80"sv, false},
      {"five-byte lead", "\xF8\x88\x80\x80\x80"sv, false},
      {"lone continuation byte", "a\x80"sv, false},
      {"sequence cut at the end", "abcdefgh\xE2\x82"sv, false},
      {"lead byte followed by ASCII", "\xC3("sv, false},
      {"high byte after an ASCII run", "01234567\xFF"sv, false},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.what;
}

// Every byte maps to a code point and back; the five unassigned bytes keep their C1 value.
TEST(TextCodec, EveryWindows1252ByteRoundTrips) {
  // ASSERT_TRUE inside the loop leaves the whole test at the first byte whose text is not valid
  // UTF-8, so later bytes go unchecked.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(one);
    ASSERT_TRUE(IsValidUtf8(utf8)) << b;
    std::string back;
    // npos means every character converted. Otherwise the byte offset of the first failing
    // character comes back, as the test at the end shows.
    EXPECT_EQ(Utf8ToCp1252(utf8, back), std::string::npos) << b;
    EXPECT_EQ(back, one) << b;
  }
}

TEST(TextCodec, CodePointsOfTheHighBytes) {
  struct Row {
    char32_t cp;
    int byte;
  };
  // 0x80 belongs to U+20AC, so U+0080 finds no byte (-1), while the C1 code points of unassigned
  // bytes such as 0x81 map back to themselves.
  const Row rows[] = {
      {U'\u20AC', 0x80}, {U'\u0081', 0x81}, {U'\u008D', 0x8D}, {U'\u008F', 0x8F},   {U'\u0090', 0x90},
      {U'\u009D', 0x9D}, {U'\u0178', 0x9F}, {U'\u00A0', 0xA0}, {U'\u00E4', 0xE4},   {U'\u00FF', 0xFF},
      {U'\u0100', -1},   {U'\u0080', -1},   {U'\u2028', -1},   {U'\U0001F600', -1},
  };
  // char32_t cannot be streamed directly in C++20, so the failure message casts it and prints it
  // in hex.
  for (const Row& r : rows) EXPECT_EQ(CodePointToCp1252(r.cp), r.byte) << std::hex << static_cast<unsigned>(r.cp);
}

TEST(TextCodec, FirstUnconvertibleCharacterIsReportedByItsOffset) {
  std::string out;
  // "a" takes byte 0 and the two-byte character takes bytes 1 and 2, so the arrow starts at offset
  // 3.
  EXPECT_EQ(Utf8ToCp1252("a\xC3\xA4\xE2\x86\x92z", out), 3u);  // "a", "ä", then an arrow
  // Only the converted prefix is checked; what `out` holds after the failure is left open.
  EXPECT_EQ(out.substr(0, 2), "a\xE4");
}

}  // namespace
}  // namespace zoviv
