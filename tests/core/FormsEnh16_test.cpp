// Enhanced mid-range and 16-bit forms: indirect moves, FSR adds, bank and page selection,
// relative branches, LFSR, the table reads and writes, and the forms that stop with a message.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Symbols.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

using namespace test;  // Assemble, ExpectAll, the shared messages

// Checks the enhanced mid-range and 16-bit instruction forms with ExpectAll, which pairs each
// one-line source with either its expected hex words or its expected message. The first argument
// of each ExpectAll call is a header that every case is assembled after; it picks the core and can
// define symbols, and the empty header leaves the default core. The three constants hold messages
// shared by several cases: kOffset for signed offsets outside -32..+31, kFsr for a malformed FSR
// bracket, and kTrailing for text left after a complete operand. The last test drives Pass1 and
// Pass2 by hand to see where MOVFF stops.
constexpr const char* kOffset = "Nur Werte -32 .. +31 sind erlaubt";
constexpr const char* kFsr = "erwarte '[FSR0]' oder '[FSR1]'";
constexpr const char* kTrailing = "Operand nicht erwartet";

TEST(FormsEnh, MoviwPointerModes) {
  // Pointer modes encode as 0010h + 4 × FSR number + mode, where mode is 0..3 for ++FSRn, --FSRn,
  // FSRn++ and FSRn--. MOVWI starts at 0018h, so MOVWI --FSR1 is 18h + 4 + 1 = 1Dh. A bare number,
  // or nothing after MOVIW, gets the missing-name message.
  ExpectAll("CORE14ENH\n", {
                               {" MOVIW ++FSR0\n MOVIW --FSR0\n MOVIW FSR0++\n MOVIW FSR0--", "0010 0011 0012 0013"},
                               {" MOVIW ++FSR1\n MOVIW --FSR1\n MOVIW FSR1++\n MOVIW FSR1--", "0014 0015 0016 0017"},
                               {" MOVWI --FSR1", "001D"},
                               {" movwi fsr1++", "001E"},
                               {" MOVIW ++FSR0 ; load", "0010"},
                               {" MOVIW ++FSR0 x", kTrailing},
                               {" MOVIW FSR0++1", kTrailing},
                               {" MOVIW 2", "Bezeichner erwartet"},
                               {" MOVIW", "Bezeichner erwartet"},
                               // The mode is matched on raw characters: no blanks inside.
                               {" MOVIW ++ FSR0", "Fehler im Ausdruck"},
                           });
}

TEST(FormsEnh, MoviwIndexed) {
  // Indexed forms encode as 3F00h, plus 80h for MOVWI, plus 40h for FSR1, plus the low six bits of
  // the offset: MOVIW -1[FSR1] is 3F00h + 40h + 3Fh = 3F7Fh, and MOVWI k[fsr0] with k = 3 is
  // 3F83h. The offset is an expression, so 1+2 gives 3, and blanks around the brackets are
  // allowed. A comment that hides the bracket gives kFsr.
  ExpectAll("CORE14ENH\nk: EQU 3\n", {
                                         {" MOVIW 2[FSR0]", "3F02"},
                                         {" MOVIW -1[FSR1]", "3F7F"},
                                         {" MOVWI 5[FSR1]", "3FC5"},
                                         {" MOVIW 31[FSR1]", "3F5F"},
                                         {" MOVIW -32[FSR0]", "3F20"},
                                         {" MOVWI k[fsr0]", "3F83"},
                                         {" MOVIW 2 [ FSR1 ] ; load", "3F42"},
                                         {" MOVIW 1+2[FSR0]", "3F03"},
                                         {" MOVIW 32[FSR0]", kOffset},
                                         {" MOVIW -33[FSR1]", kOffset},
                                         {" MOVIW 2[FSR2]", kFsr},
                                         {" MOVIW 2[FSR0", kFsr},
                                         {" MOVIW 2(FSR0)", "Ende des Ausdruckes erwartet"},
                                         {" MOVIW 2 ;FSR0]", kFsr},
                                         {" MOVIW 2[FSR0] x", kTrailing},
                                     });
}

TEST(FormsEnh, FsrAddsBankAndPage) {
  // ADDFSRn k is 3100h + 40h·n + the low six bits of k, so ADDFSR1 -1 is 317Fh. MOVLB takes 0..15
  // into 0020h and MOVLP takes 0..127 into 3180h; any other value gives kRange. BRW, CALLW and
  // RESET take no operand.
  ExpectAll("CORE14ENH\n", {
                               {" ADDFSR0 5", "3105"},
                               {" ADDFSR1 -1", "317F"},
                               {" ADDFSR0 -32", "3120"},
                               {" ADDFSR1 31", "315F"},
                               {" ADDFSR0 32", kOffset},
                               {" ADDFSR1 -33", kOffset},
                               {" MOVLB 3", "0023"},
                               {" MOVLB 15", "002F"},
                               {" MOVLB 16", kRange},
                               {" MOVLB -1", kRange},
                               {" MOVLP 7", "3187"},
                               {" MOVLP 127", "31FF"},
                               {" MOVLP 128", kRange},
                               {" MOVLP -1", kRange},
                               {" BRW\n CALLW\n RESET", "000B 000A 0001"},
                           });
  // The enhanced rows are open to CORE14 as well, with the same words.
  ExpectAll("", {
                    {" MOVLP 5", "3185"},
                    {" MOVIW 2[FSR0]", "3F02"},
                    {" ADDFSR0 5", "3105"},
                });
}

TEST(FormsEnh, BraIsRelativeToTheNextWord) {
  // BRA stores a nine-bit signed distance, counted from the word after it, in 3200h. At 10h the
  // next word is 11h, so BRA 10h is -1 → 1FFh → 33FFh, and BRA 0 is -11h → 1EFh → 33EFh. Distances
  // run from -256 to +255, so 110h (+FFh) fits and 111h (+100h) is out of range.
  ExpectAll("CORE14ENH\n ORG 10h\n", {
                                         {" BRA 10h", "33FF"},
                                         {" BRA 11h", "3200"},
                                         {" BRA 110h", "32FF"},
                                         {" BRA 111h", kRange},
                                         {" BRA 0", "33EF"},
                                         {" BRA $", "33FF"},
                                         {" BRA $-3", "33FC"},
                                         {" BRA $+1", "3200"},
                                     });
  // From 200h the next word is 201h, so 101h is exactly -256 and gives 3300h, while 100h is one
  // word too far. The forward label ahead is the word right after its BRA, which makes a distance
  // of 0.
  ExpectAll("CORE14ENH\n", {
                               {" ORG 200h\n BRA 101h", "3300"},
                               {" ORG 200h\n BRA 100h", kRange},
                               {"loop: NOP\n BRA loop\n BRA ahead\nahead: NOP", "0000 33FE 3200 0000"},
                               {" BRA nowhere", "Bezeichner \"nowhere\" ist nicht bekannt"},
                           });
  // On the default core and on CORE16, BRA stops with its own message and encodes nothing.
  ExpectAll("", {{" BRA 10h", "ähem, ruelps..."}});
  ExpectAll("CORE16\n", {{" BRA 10h", "ähem, ruelps..."}});
}

TEST(Forms16, MovlbAndLfsr) {
  // On CORE16, MOVLB is 0100h + k, with k from 0 to 15. LFSR f,k writes two words: EE00h + 10h·f +
  // the top four bits of k, then F000h + the low byte of k. So LFSR 2,0ABCh gives EE2Ah and F0BCh.
  // f must be 0..2 and k must be 0..0FFFh.
  ExpectAll("CORE16\n", {
                            {" MOVLB 3", "0103"},
                            {" MOVLB 15", "010F"},
                            {" MOVLB 16", kRange},
                            {" LFSR 2,0ABCh", "EE2A F0BC"},
                            {" LFSR 0,0", "EE00 F000"},
                            {" lfsr 1, 0FFFh ; top", "EE1F F0FF"},
                            {" LFSR 3,0", kRange},
                            {" LFSR -1,0", kRange},
                            {" LFSR 0,1000h", kRange},
                            {" LFSR 0,-1", kRange},
                            {" LFSR 2", "Operand erwartet"},
                            {" LFSR 2 5", "Ende des Ausdruckes erwartet"},
                            // Two words in both passes, the second written even when it is F000h.
                            {" LFSR 1,5\nnext: GOTO next", "EE10 F005 EF02 F000"},
                        });
  // LFSR belongs to CORE16 only; the enhanced mid-range core treats it as an unknown row.
  ExpectAll("CORE14ENH\n", {{" LFSR 0,0", kUnknownRow}});
}

TEST(Forms16, TableReadsAndWrites) {
  // The four pointer modes *, *+, *- and +* count up from 0008h for TBLRD and from 000Ch for
  // TBLWT. The mode must touch the mnemonic: with no mode, or with a blank before it, the word is
  // an illegal operation.
  ExpectAll("CORE16\n", {
                            {" TBLRD*\n TBLRD*+\n TBLRD*-\n TBLRD+*", "0008 0009 000A 000B"},
                            {" TBLWT*\n TBLWT*+\n TBLWT*-\n TBLWT+*", "000C 000D 000E 000F"},
                            {" tblrd*+ ; next byte", "0009"},
                            {" TBLRD", "illegale Operation"},
                            {" TBLRD *+", "illegale Operation"},
                        });
  ExpectAll("CORE14ENH\n", {{" TBLRD*+", kUnknownRow}});
}

TEST(Forms16, UnencodedFormsStopWithTheirMessage) {
  // Each conditional branch is recognised on CORE16 but stops with a message. On the default core
  // the same word is an unknown row.
  for (const char* branch : {"BC", "BN", "BNC", "BNN", "BNOV", "BNZ", "BOV", "BZ"}) {
    EXPECT_EQ(Outcome(std::string("CORE16\n ") + branch + " 10h"), "ruelps...") << branch;
    EXPECT_EQ(Outcome(std::string(" ") + branch + " 10h"), kUnknownRow) << branch;
  }
  // RCALL stops like the branches. MOVFF has its own message, and the next test shows in which
  // pass it appears.
  ExpectAll("CORE16\n", {
                            {" RCALL 10h", "ruelps..."},
                            {" MOVFF 1,2", "...Baustelle"},
                        });
}

// MOVFF counts its two words in pass 1 and fails only on its own line in pass 2.
TEST(Forms16, MovffPassesPassOneAndFailsInPassTwo) {
  // The passes run by hand so the state can be inspected between them.
  AsmRun run;
  run.host.AddFile("main.pic", Cp("  CORE16\n  MOVFF 1,2\nnext: NOP\n"));
  run.state.Host = &run.host;
  ASSERT_TRUE(Pass1(run.state)) << Error(run);
  ASSERT_TRUE(FindSymbol(run.state, "next"));
  // The label next is at word 2 because pass 1 counted MOVFF as two words.
  EXPECT_EQ(run.state.CurSymbol->IntValue, 2);
  EXPECT_FALSE(Pass2(run.state, true, true));
  EXPECT_EQ(Error(run), "...Baustelle");
  EXPECT_EQ(run.state.LineNo, 2);
}

}  // namespace
}  // namespace zoviv
