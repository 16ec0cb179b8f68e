/*
 * Checks the listing writer. WriteListingLine formats the current line from the state fields that
 * ListMode selects: code words with their address and binary form, a symbol value, an address, a
 * bit, or nothing extra. The line number and the source follow, and CR LF ends the line.
 * WriteSymbolList prints the symbol table only when AddressListRequested is set. ListingFixture
 * clears the host's listing before each Write, so each result is exactly what one call produced.
 */
#include "Listing.h"

#include <gtest/gtest.h>

#include "MemoryHost.h"
#include "Symbols.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

// A field padded to 31 columns, the line number field of line 7 and the source.
std::string Line7(std::string field, const std::string& src) {
  // The field takes 31 columns. The line number is right-aligned in the next seven, and two blanks
  // come before the source.
  field.resize(31, ' ');
  return field + "      7  " + src + "\r\n";
}

struct ListingFixture : ::testing::Test {
  TAsmState s;
  MemoryHost host;
  ListingFixture() { s.Host = &host; }
  std::string Write(int mode, std::string line) {
    host.list.clear();
    s.ListMode = mode;
    s.Line = std::move(line);
    WriteListingLine(s);
    return host.list;
  }
};

TEST_F(ListingFixture, CodeLine) {
  s.CodePC = 5;
  s.LineNo = 12;
  s.LineCodeWords = 1;
  s.LineWords[0] = 0x2805;
  // With the default core the word is shown as 14 bits, grouped in fours from the right.
  EXPECT_EQ(Write(ListCode, "loop: goto loop"), "CODE 0005    10 1000 0000 0101      12  loop: goto loop\r\n");
}

TEST_F(ListingFixture, BinaryFieldFollowsTheCore) {
  EXPECT_EQ(BinaryWord(0x0A05, CORE12), "     1010 0000 0101");
  EXPECT_EQ(BinaryWord(0x2805, CORE14), "  10 1000 0000 0101");
  EXPECT_EQ(BinaryWord(0xF123, CORE14ENH), "1111 0001 0010 0011");
  EXPECT_EQ(BinaryWord(0xF123, CORE16), "1111 0001 0010 0011");
}

TEST_F(ListingFixture, FurtherWordsGetTheirOwnLinesWithoutSource) {
  s.Core = CORE16;
  // A word address past FFFFh wraps to 0000h. IncludeDepth 1 puts a + before the line number.
  s.CodePC = 0xFFFF;
  s.LineNo = 3;
  s.IncludeDepth = 1;
  s.LineCodeWords = 3;
  s.LineWords[0] = 1;
  s.LineWords[1] = 2;
  s.LineWords[2] = 0x8000;
  EXPECT_EQ(Write(ListCode, "x"),
            "CODE FFFF  0000 0000 0000 0001 +     3  x\r\n"
            "CODE 0000  0000 0000 0000 0010 +     3\r\n"
            "CODE 0001  1000 0000 0000 0000 +     3\r\n");
}

TEST_F(ListingFixture, ValueAddressBitAndPlainLines) {
  s.LineNo = 7;
  s.NewSymbol.ValueType = VtInt;
  // Only the low 16 bits of an integer value are shown, so 12345h prints as 2345.
  s.NewSymbol.IntValue = 0x12345;
  EXPECT_EQ(Write(ListValue, "c: EQU 12345h"), Line7("       = 2345", "c: EQU 12345h"));
  s.NewSymbol.ValueType = VtFloat;
  s.NewSymbol.FloatValue = -2.5;
  EXPECT_EQ(Write(ListValue, "f: EQU -2.5"), "       =-2.50000000000000E+0000      7  f: EQU -2.5\r\n");
  s.NewSymbol.FloatValue = 1500;
  EXPECT_EQ(Write(ListValue, ""), "       = 1.50000000000000E+0003      7  \r\n");
  s.Segment = SegRam;
  s.RamPC = 0x20;
  EXPECT_EQ(Write(ListAddress, "v: DS 2"), Line7("RAM  0020  ", "v: DS 2"));
  s.NewSymbol.IntValue = 3;
  s.NewSymbol.BitNo = 2;
  EXPECT_EQ(Write(ListBit, "b: BIT 3,2"), Line7("       = 0003.2", "b: BIT 3,2"));
  EXPECT_EQ(Write(ListPlain, "; note"), Line7(" ", "; note"));
  s.LineNo = 12345678;
  // An eight-digit line number overflows its seven-column field and pushes the source one column
  // right.
  EXPECT_EQ(Write(ListPlain, "x"), "                               12345678  x\r\n");
}

TEST_F(ListingFixture, LongLinesAreCutTo128Characters) {
  // The 40-column prefix, 86 source characters and CR LF make 128, so the 100-character source
  // loses 14 characters.
  const std::string text = Write(ListPlain, std::string(100, 'a'));
  EXPECT_EQ(text.size(), 128u);
  EXPECT_EQ(text.substr(40), std::string(86, 'a') + "\r\n") << "a cut line keeps its line end";
}

TEST_F(ListingFixture, ErrorTextFollowsWithoutLineEnd) {
  s.ErrorText = "illegale Operation";
  // With no line number set, the field shows 1. The error text follows after CR LF and has no line
  // end of its own.
  EXPECT_EQ(Write(ListPlain, "foo"),
            "                                     1  foo\r\n*** Fehler:          illegale Operation");
}

TEST_F(ListingFixture, SymbolListPadsNamesAndNamesKinds) {
  test::Define(s, "A", KindCode, VtInt, 0x10);
  test::Define(s, "LONGNAME", KindRam, VtInt, 0x20);
  test::Define(s, "k", KindEqu, VtFloat, -1);
  test::Define(s, "led", KindBit, VtBit, 6, 0, 3);
  WriteSymbolList(s);
  EXPECT_EQ(host.list, "") << "only with -L";
  s.AddressListRequested = true;
  WriteSymbolList(s);
  // Entries come newest first, and names are padded to the longest one (LONGNAME, 8 characters).
  // Kinds print as BIT, EQU, RAM and CSEG, and the float -1 shows as FFFFH.
  EXPECT_EQ(host.list,
            "Symbol-Liste:\r\n"
            "led      = BIT  0006H.3\r\n"
            "k        = EQU  FFFFH\r\n"
            "LONGNAME = RAM  0020H\r\n"
            "A        = CSEG 0010H\r\n");
}

TEST_F(ListingFixture, ShortSymbolEntriesArePaddedTo14) {
  s.NewSymbol = TNewSymbol{};
  s.NewSymbol.Name = "";
  s.NewSymbol.Kind = 9;
  InsertSymbol(s);
  s.AddressListRequested = true;
  WriteSymbolList(s);
  // An empty name with kind 9 prints no kind word, and the entry is padded to 14 characters.
  EXPECT_EQ(host.list, "Symbol-Liste:\r\n = 0000H      \r\n");
}

}  // namespace
}  // namespace zoviv
