/*
 * Checks the Intel HEX writer. HexEmitWords buffers the words of one assembled line as
 * little-endian bytes, at byte address 2 × word address. HexFinish flushes what is left and
 * appends the end record, and TrackLineWords updates the run summary. HexFixture wires a
 * MemoryHost into a state reset by ResetOutputs, and its Line helper plays one source line through
 * both calls.
 */
#include "HexOut.h"

#include <gtest/gtest.h>

#include "MemoryHost.h"
#include "RunSummary.h"

namespace zoviv {
namespace {

// Pass-2 state with a memory host, ready to emit lines.
struct HexFixture : ::testing::Test {
  TAsmState s;
  MemoryHost host;
  HexFixture() {
    s.Host = &host;
    ResetOutputs(s);
  }
  // The copy fills LineWords from index 0, so words.size() must not exceed it.
  void Line(std::uint16_t pc, std::initializer_list<std::uint16_t> words) {
    s.CodePC = pc;
    s.LineCodeWords = static_cast<std::uint16_t>(words.size());
    std::copy(words.begin(), words.end(), s.LineWords.begin());
    HexEmitWords(s);
    TrackLineWords(s);
  }
};

TEST_F(HexFixture, WorkedRecords) {
  // Three words become the six bytes FF 3F 00 00 00 28 at address 0. The checksum 94h is 100h
  // minus the low byte of 06h + FFh + 3Fh + 28h = 16Ch.
  Line(0, {0x3FFF, 0x0000, 0x2800});
  HexFinish(s);
  EXPECT_EQ(host.hex, ":06000000FF3F0000002894\r\n:00000001FF\r\n");
}

TEST_F(HexFixture, ConfigurationWord) {
  // Word 2007h lands at byte 400Eh and counts as the configuration word, not as code.
  Line(0x2007, {0x3F72});
  EXPECT_TRUE(s.Summary.ConfigWordSeen);
  EXPECT_FALSE(s.Summary.IdWordsSeen);
  EXPECT_EQ(s.Summary.CodeTop, 0);
  HexFinish(s);
  EXPECT_EQ(host.hex.substr(0, 15), ":02400E00723FFF");
}

TEST_F(HexFixture, IdWords) {
  Line(0x2000, {1, 2, 3, 4});
  EXPECT_TRUE(s.Summary.IdWordsSeen);
  HexFinish(s);
  EXPECT_EQ(host.hex.substr(0, 27), ":084000000100020003000400AE");
}

TEST_F(HexFixture, SixteenBytesFlushAtOnceAndGapsStartNewRecords) {
  // Eight words fill 16 bytes, so the record is written at once. A jump in address closes the open
  // record, and records keep the order in which they were emitted, not the order of their
  // addresses.
  Line(0, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(host.hex, ":1000000001000200030004000500060007000800CC\r\n");
  Line(8, {9});
  Line(0x20, {0xA});
  Line(0x10, {0xB});
  HexFinish(s);
  EXPECT_EQ(host.hex,
            ":1000000001000200030004000500060007000800CC\r\n"
            ":020010000900E5\r\n"
            ":020040000A00B4\r\n"
            ":020020000B00D3\r\n"
            ":00000001FF\r\n");
}

TEST_F(HexFixture, OnlyTheLastWordOfALineCounts) {
  // Only the address of a line's last word is classed. Ending at 2001h makes the line ID words,
  // and its code words at 1FFEh..1FFFh leave CodeTop at 0.
  Line(0x1FFE, {0, 0, 0, 0});  // 1FFEh..2001h
  EXPECT_TRUE(s.Summary.IdWordsSeen);
  EXPECT_EQ(s.Summary.CodeTop, 0);
  ResetOutputs(s);
  Line(0x2003, {0, 0});  // ends at 2004h
  Line(0x2004, {0});
  Line(0x2006, {0});
  EXPECT_FALSE(s.Summary.IdWordsSeen);
  EXPECT_FALSE(s.Summary.ConfigWordSeen);
  // CodeTop keeps the highest address, so the later line at 0010h does not lower it.
  Line(0x0123, {0});
  Line(0x0010, {0});
  EXPECT_EQ(s.Summary.CodeTop, 0x123);
}

// The summary describes the HEX file: words only reserved are neither code, fuses nor ID.
TEST_F(HexFixture, ReservedWordsAreNotWrittenNorReported) {
  // While LineReservesOnly is set, lines reach neither the HEX text nor the summary.
  s.LineReservesOnly = true;
  Line(0, {0x1234, 0x5678});
  Line(0x2000, {0, 0, 0, 0});
  Line(0x2007, {0});
  Line(0x2003, {0});
  s.LineReservesOnly = false;
  HexFinish(s);
  EXPECT_EQ(host.hex, ":00000001FF\r\n");
  EXPECT_EQ(s.Summary.CodeTop, 0);
  EXPECT_FALSE(s.Summary.ConfigWordSeen);
  EXPECT_FALSE(s.Summary.IdWordsSeen);
  Line(0x2007, {0x3FF1});
  EXPECT_TRUE(s.Summary.ConfigWordSeen);
}

TEST(Hex4, FourUpperCaseDigits) {
  EXPECT_EQ(Hex4(0), "0000");
  EXPECT_EQ(Hex4(0xABC), "0ABC");
  // Values above FFFFh keep only their low 16 bits.
  EXPECT_EQ(Hex4(0x1FFFF), "FFFF");
}

}  // namespace
}  // namespace zoviv
