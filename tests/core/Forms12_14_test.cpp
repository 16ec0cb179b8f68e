// Operand forms of the baseline, mid-range and 16-bit cores: source statements in, HEX words out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestUtil.h"

namespace zoviv {
namespace {

using namespace test;  // Assemble, ExpectAll, the shared messages

// Usage message for a bad destination operand, expected in the rows below.
constexpr const char* kDest = "richtig: \"MNEMO  name [,F oder ,W], (ohne:  \",F\")";
constexpr const char* kAccess = "richtig: \"MNEMO  name [,A]";
constexpr const char* kBitComma = "richtig: \"BIT  name,bit\"";
constexpr const char* kBitBound = "Bit / Kondition geht so nicht";
constexpr const char* kBitUnknown = "Bit / Kondition ist unbekannt";
constexpr const char* kAfterBitName = "nach einem BIT-Namen darf im Operanden nichts mehr folgen";

// Default mid-range core. ADDWF 5 gives 0700|80h|5 = 0785, where F or no second operand sets 80h
// and W or WREG clears it. A digit such as 1 is not accepted as a destination. File addresses run
// 0..7Fh, and a trailing ,A on MOVWF is accepted.
TEST(Forms14, FileRegisterForms) {
  ExpectAll("", {
                    {" ADDWF 5", "0785"},
                    {" ADDWF 5,F", "0785"},
                    {" ADDWF 5,W", "0705"},
                    {" addwf 5,wreg", "0705"},
                    {" ADDWF 5 , w ; comment", "0705"},
                    {" ADDWF 127,f", "07FF"},
                    {" ADDWF 5,X", kDest},
                    {" ADDWF 5,1", kDest},
                    {" ADDWF 5,", kDest},
                    {" ADDWF 128", kRange},
                    {" ADDWF -1,W", kRange},
                    {" ADDWF", "Operand erwartet"},
                    {"count: EQU 20h\n DECFSZ count,F", "0BA0"},
                    {" RLF 20h,W\n RRF 20h", "0D20 0CA0"},
                    {" MOVWF 20h", "00A0"},
                    {" MOVWF 5,A", "0085"},
                    {" CLRF 7Fh", "01FF"},
                    {" CLRF 80h", kRange},
                    {" ASRF 5", "3785"},
                });
}

// The port number must fit the low three bits: 5 gives 0065, while 8, 20h and -1 are refused.
TEST(Forms14, TrisTakesOnlyAPortNumber) {
  ExpectAll("", {
                    {" TRIS 5", "0065"},
                    {" TRIS 7", "0067"},
                    {" TRIS 8", kRange},
                    {" TRIS 20h", kRange},
                    {" TRIS -1", kRange},
                });
}

// BSF 3,5 gives 1400|5<<7|3 = 1683. BSF led uses the name's address and bit: 1400|3<<7|6 = 1586. A
// file address of 80h or more gives the bit-bound message, and a bit outside 0..7 gives the range
// message.
TEST(Forms14, BitForms) {
  const std::string led = "led: BIT 6,3\n";
  ExpectAll(led, {
                     {" BSF 3,5", "1683"},
                     {" BCF 3,5", "1283"},
                     {" BTFSC 3,2", "1903"},
                     {" BTFSS 7Fh,7", "1FFF"},
                     {" BSF led", "1586"},
                     // A BIT name is the whole operand.
                     {" BSF led ; on", "1586"},
                     {" BSF led+1", kAfterBitName},
                     {" BSF led,7", kAfterBitName},
                     {" BTFSC led 1", kAfterBitName},
                     {" BCF 6", kBitComma},
                     {" BCF nothing,1", "Bezeichner \"nothing\" ist nicht bekannt"},
                     {" BCF 6,", "Operand erwartet"},
                     {" BSF 128,0", kBitBound},
                     // Out-of-range bit numbers and negative addresses would reach the opcode bits.
                     {" BSF 3,8", kRange},
                     {" BSF 3,-1", kRange},
                     {" BSF -1,0", kRange},
                 });
}

// A condition becomes a BTFSS on STATUS, and NOT turns it into BTFSC. SKIP Z gives 1C00|2<<7|3 =
// 1D03. A BIT name or an address,bit pair works the same way: SKIP led gives 1D86.
TEST(Forms14, SkipConditionsAndOperands) {
  const std::string led = "led: BIT 6,3\n";
  ExpectAll(led, {
                     {" SKIP Z\n SKIP NZ\n SKIP C\n SKIP NC\n SKIP DC\n SKIP NDC", "1D03 1903 1C03 1803 1C83 1883"},
                     {" skip nz", "1903"},
                     {" SKIP led", "1D86"},
                     {" SKIP NOT led", "1986"},
                     {" skip not led", "1986"},
                     {" SKIP led+1", kAfterBitName},
                     {" SKIP NOT led,2", kAfterBitName},
                     {" SKIP 6,3", "1D86"},
                     {" SKIP NOT 6,3", "1986"},
                     {" SKIP", kBitUnknown},
                     {" SKIP NOT Z", kBitUnknown},
                     {" SKIP 6", kBitUnknown},
                     {" SKIP nothing", kBitUnknown},
                     {" SKIP 128,0", kBitBound},
                     {" SKIP 6,8", kRange},
                 });
  // Condition names come first and ignore case; BIT symbols are found as written.
  ExpectAll("z: BIT 6,3\nZ: BIT 7,1\nLed: BIT 5,0\n", {
                                                          {" SKIP z", "1D03"},
                                                          {" SKIP NOT Z", "1887"},
                                                          {" SKIP Led", "1C05"},
                                                          {" SKIP led", kBitUnknown},
                                                          {" SKIP LED", kBitUnknown},
                                                      });
}

// Literals from -128 to 255 fit the 8-bit field (-1 gives FF). Text after a second comma is
// ignored, as MOVLW 5,7 shows.
TEST(Forms14, Literals) {
  ExpectAll("", {
                    {" MOVLW 255", "30FF"},
                    {" MOVLW -1", "30FF"},
                    {" MOVLW -128", "3080"},
                    {" MOVLW 256", kRange},
                    {" MOVLW -129", kRange},
                    {" MOVLW 5,7", "3005"},
                    {" MOVLW 'A'", "3041"},
                    {" RETLW 0\n ADDLW 1\n ANDLW 2\n IORLW 3\n SUBLW 4\n XORLW 5", "3400 3E01 3902 3803 3C04 3A05"},
                });
}

// CALL takes 0..2047. GOTO accepts up to 8191 but keeps only the low 11 bits, so GOTO 2048 gives
// 2800. At address 0, $-1 is -1 and is refused.
TEST(Forms14, CallAndGoto) {
  ExpectAll("", {
                    {" CALL 2047", "27FF"},
                    {" CALL 2048", kRange},
                    {" CALL -1", kRange},
                    {" GOTO 2048", "2800"},
                    {" GOTO 8191", "2FFF"},
                    {" GOTO 8192", kRange},
                    {" GOTO -1", kRange},
                    {" ORG 10h\n GOTO $", "2810"},
                    {" ORG 10h\n GOTO $+1", "2811"},
                    {" ORG 10h\n GOTO $-1", "280F"},
                    {" ORG 10h\n GOTO ($ + 2)", "2812"},
                    {" ORG 10h\n CALL $", "2010"},
                    {" ORG 10h\n CALL $+2", "2012"},
                    {" GOTO $-1", kRange},
                    {" NOP\n NOP\n goto $", "0000 0000 2802"},
                    {" CALL sub\n GOTO 0\nsub: RETURN", "2002 2800 0008"},
                    {" GOTO nowhere", "Bezeichner \"nowhere\" ist nicht bekannt"},
                });
}

// NOP ignores an operand, while RETURN and RETFIE refuse one.
TEST(Forms14, OperandlessRows) {
  ExpectAll("", {
                    {" NOP 5", "0000"},
                    {" nop", "0000"},
                    {" RETURN ; end", "0008"},
                    {" RETFIE", "0009"},
                    {" RETURN 1", "Operand nicht erwartet"},
                    {" RETFIE ,S", "Operand nicht erwartet"},
                    {" CLRW\n OPTION\n CLRWDT\n SLEEP", "0100 0062 0064 0063"},
                    {" FOO 1", "illegale Operation"},
                });
}

// Baseline core: the destination bit is 20h, so ADDWF 10h gives 01C0|20h|10h = 01F0, and ,W gives
// 01D0. Files run 0..1Fh. BSF 3,5 gives 0500|5<<5|3 = 05A3. Mid-range-only mnemonics are unknown
// rows here.
TEST(Forms12, FileAndBitForms) {
  ExpectAll("CORE12\n", {
                            {" ADDWF 10h", "01F0"},
                            {" ADDWF 10h,W", "01D0"},
                            {" MOVWF 1Fh", "003F"},
                            {" MOVWF 20h", kRange},
                            {" BSF 3,5", "05A3"},
                            {" BTFSS 1Fh,7", "07FF"},
                            {" BSF 20h,0", kBitBound},
                            {" BSF 3,8", kRange},
                            {" TRIS 6", "0006"},
                            {" TRIS 8", kRange},
                            {" CLRW\n OPTION", "0040 0002"},
                            {" MOVLW -1\n RETLW 5", "0CFF 0805"},
                            {" ADDLW 1", kUnknownRow},
                            {" RETURN", kUnknownRow},
                            {" ASRF 5", kUnknownRow},
                        });
}

// Same scheme on the baseline encoding: SKIP Z gives BTFSS 0700|2<<5|3 = 0743.
TEST(Forms12, SkipConditions) {
  ExpectAll("CORE12\nled: BIT 6,3\n",
            {
                {" SKIP Z\n SKIP NZ\n SKIP C\n SKIP NC\n SKIP DC\n SKIP NDC", "0743 0643 0703 0603 0723 0623"},
                {" SKIP led\n SKIP NOT led", "0766 0666"},
                {" SKIP 20h,0", kBitBound},
            });
}

// A baseline CALL reaches only the first 256 words of a 512-word page, GOTO the whole page;
// an address never spills into the opcode bits.
TEST(Forms12, CallAndGotoStayInsideTheirFields) {
  // Within a 512-word page, only offsets below 100h pass CALL: 20Ah gives 090A, and 300h fails.
  // GOTO keeps 9 bits, so 200h gives 0A00.
  ExpectAll("CORE12\n", {
                            {" CALL 0FFh", "09FF"},
                            {" CALL 100h", kRange},
                            {" CALL 20Ah", "090A"},
                            {" CALL 2FFh", "09FF"},
                            {" CALL 300h", kRange},
                            {" CALL 6FFh", "09FF"},
                            {" CALL 7FFh", kRange},
                            {" CALL 800h", kRange},
                            {" CALL -1", kRange},
                            {" GOTO 1FFh", "0BFF"},
                            {" GOTO 200h", "0A00"},
                            {" GOTO 7FFh", "0BFF"},
                            {" GOTO 800h", kRange},
                            {" GOTO -1", kRange},
                            {" ORG 205h\n GOTO $", "0A05"},
                        });
}

// CORE16: ADDWF 5 gives 2400|200h|5 = 2605, where ,A adds 100h and W clears 200h. A lone ,W sits
// where the access operand is read and fails with the access message.
TEST(Forms16, FileFormsWithAccessAndDestination) {
  ExpectAll("CORE16\n", {
                            {" ADDWF 5", "2605"},
                            {" ADDWF 5,A", "2705"},
                            {" ADDWF 5,a,w", "2505"},
                            {" ADDWF 5,A,F", "2705"},
                            {" ADDWF 0FFh", "26FF"},
                            {" ADDWF 100h", kRange},
                            {" ADDWF 5,W", kAccess},
                            // A later check's message replaces a wrong ",A"; without one it stands.
                            {" ADDWF 100h,W", kRange},
                            {" ADDWF 5,W,X", kDest},
                            {" ADDWF 5,W,F", kAccess},
                            {" ADDWF 5,A,X", kDest},
                            {" CLRF 5,A", "6B05"},
                            {" CLRF 5,X", kAccess},
                            {" CLRF 100h,X", kAccess},
                            {" MOVWF 80h\n SETF 5\n CPFSEQ 6\n TSTFSZ 7,A", "6E80 6805 6206 6707"},
                            {" CLRW", kUnknownRow},
                            {" TRIS 5", kUnknownRow},
                        });
}

TEST(Forms16, BitAndSkipForms) {
  ExpectAll("CORE16\nled: BIT 80h,3\n",
            {
                {" BSF 80h,7", "8E80"},
                {" BCF led", "9680"},
                {" BTG 5,1\n TOGGLE 5,1", "7205 7205"},
                {" BSF 100h,0", kBitBound},
                {" SKIP 5,1\n SKIP NOT 5,1", "A205 B205"},
                {" SKIP led\n SKIP NOT led", "A680 B680"},
                // Conditions test STATUS at D8h of the access bank.
                {" SKIP Z\n SKIP NZ\n SKIP C\n SKIP NC\n SKIP DC\n SKIP NDC", "A4D8 B4D8 A0D8 B0D8 A2D8 B2D8"},
            });
}

TEST(Forms16, CallGotoAndReturn) {
  // The 20-bit target is split across two words: the low byte goes into EC00 and bits 8..19 into
  // F000, so 12345h gives EC45 F123. ,S adds 100h to the first word. Without the comma, the S of
  // RETURN S leaves 0012.
  ExpectAll("CORE16\n", {
                            {" CALL 12345h", "EC45 F123"},
                            {" CALL 12345h,S", "ED45 F123"},
                            {" call 12345h, s", "ED45 F123"},
                            {" CALL 12345h,X", kAccess},
                            {" CALL 0FFFFFh", "ECFF FFFF"},
                            {" CALL 100000h", kRange},
                            {" CALL -1", kRange},
                            {" GOTO 12345h", "EF45 F123"},
                            {" ORG 10h\n GOTO $", "EF10 F000"},
                            {" RETURN ,S", "0013"},
                            {" RETURN S", "0012"},
                            {" RETURN", "0012"},
                            {" RETURN ,X", "Operand erwartet"},
                            {" RETURN ,", "Operand erwartet"},
                            {" RETFIE ,s", "0011"},
                            {" MOVLW -1\n MULLW 5", "0EFF 0D05"},
                            {" DAW\n PUSH\n POP\n RESET", "0007 0005 0006 00FF"},
                        });
}

// Two words in both passes: a label after them keeps its address, and a forward
// reference sees it.
TEST(Forms16, LongCallAndGotoTakeTwoWordsInBothPasses) {
  // Because CALL and GOTO count two words in pass 1 too, next is 2 in both passes and encodes as
  // EC02 F000.
  ExpectAll("CORE16\n", {
                            {" CALL next\nnext: NOP", "EC02 F000 0000"},
                            {" GOTO next\nnext: NOP", "EF02 F000 0000"},
                        });
}

}  // namespace
}  // namespace zoviv
