// Directives: core selection, segments, location counters, data words, constants, bit names, END.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "Symbols.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

using test::Cp;

// The HEX data as runs of consecutive words in source order: "0000: 0041 0042, 0010: 0003".
std::string HexRuns(const std::string& hex) {
  // Parses Intel HEX text. A record is ":LLAAAATT" followed by data bytes, so the count is at
  // offset 1, the byte address at offset 3, the type at offset 7 and the data from offset 9. Each
  // word is stored low byte first and printed at word address byteAddr/2. `next` holds the byte
  // address that would continue the current run. It starts at 0xFFFFFFFF, so the first word always
  // opens a run.
  std::string out;
  std::uint32_t next = 0xFFFFFFFF;
  char buf[16];
  std::istringstream lines(hex);
  for (std::string rec; std::getline(lines, rec);) {
    // Only data records (type 00) are read, so records of any other type are skipped.
    if (rec.size() < 11 || rec.compare(7, 2, "00") != 0) continue;
    const unsigned count = std::stoul(rec.substr(1, 2), nullptr, 16);
    std::uint32_t byteAddr = std::stoul(rec.substr(3, 4), nullptr, 16);
    // Bytes are taken in pairs, so an odd trailing byte in a record is ignored.
    for (unsigned i = 0; i + 1 < count; i += 2, byteAddr += 2) {
      const unsigned lo = std::stoul(rec.substr(9 + 2 * i, 2), nullptr, 16);
      const unsigned hi = std::stoul(rec.substr(11 + 2 * i, 2), nullptr, 16);
      // A run continues across records as long as the addresses are adjacent. In the DS test,
      // words at 0000..0002 and then 0006 give two runs, "0000: ..." and "0006: ...".
      if (byteAddr != next) {
        std::snprintf(buf, sizeof buf, "%s%04X:", out.empty() ? "" : ", ", byteAddr / 2);
        out += buf;
      }
      std::snprintf(buf, sizeof buf, " %04X", hi << 8 | lo);
      out += buf;
      next = byteAddr + 2;
    }
  }
  // "-" stands for a program that wrote no data words.
  return out.empty() ? "-" : out;
}

// Every symbol, oldest first: "name=<C|R|E|B><value>", with ".bit" for BIT names and "~float" for floats.
std::string SymbolsOf(const TAsmState& s) {
  // The chain is walked from `Head` and each item is inserted at the front, so the printed order
  // is the reverse of the chain order.
  std::vector<std::string> items;
  char buf[160];
  for (const TSymbol* sym = s.Symbols.Head; sym; sym = sym->Next) {
    // The value is masked to 16 bits, so -3 prints as FFFD (see h=EFFFD in the rounding test).
    const unsigned value = static_cast<unsigned>(sym->IntValue) & 0xFFFF;
    // The low two bits of `Kind` pick one letter from "CREB".
    int n = std::snprintf(buf, sizeof buf, "%s=%c%04X", std::string(sym->Name).c_str(), "CREB"[sym->Kind & 3], value);
    if (sym->ValueType == VtBit) n += std::snprintf(buf + n, sizeof buf - n, ".%d", sym->BitNo);
    if (sym->ValueType == VtFloat) std::snprintf(buf + n, sizeof buf - n, "~%g", sym->FloatValue);
    items.insert(items.begin(), buf);
  }
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
  return out;
}

// Runs both passes one by one and tells which pass failed where, or what the program holds.
std::string Outcome(std::string_view source, std::string_view include = {},
                    TRounding rounding = TRounding::HalfAwayFromZero) {
  // Each call builds a fresh run. The main source is main.pic, and inc.pic is always registered,
  // empty when no include text is given.
  AsmRun run;
  run.state.Host = &run.host;
  run.state.Rounding = rounding;
  run.host.AddFile("main.pic", Cp(source));
  run.host.AddFile("inc.pic", Cp(include));
  // Pass 2 runs only if pass 1 succeeded, because the conditional operator stops at the first
  // false pass. The `true` second argument turns the listing on, as the listing test below shows.
  const char* failedPass = !Pass1(run.state) ? "pass 1" : !Pass2(run.state, true, true) ? "pass 2" : nullptr;
  if (failedPass) {
    const std::string file = run.state.IncludeDepth > 0 ? "inc.pic " : "";
    return std::string(failedPass) + ", " + file + "line " + std::to_string(run.state.LineNo) + ": " + test::Error(run);
  }
  const std::string symbols = SymbolsOf(run.state);
  // The result has the form "HEX runs | symbols". The " | symbols" part is dropped when no symbol
  // exists.
  return HexRuns(run.host.hex) + (symbols.empty() ? "" : " | " + symbols);
}

// One table row: `include` defaults to empty text, so most rows need only source and expectation.
struct Case {
  const char* source;
  std::string expect;  // "<HEX runs> | <symbols>" or "pass N, line L: <message>"
  const char* include = "";
};

void CheckCases(const std::vector<Case>& cases, TRounding rounding = TRounding::HalfAwayFromZero) {
  // On a mismatch the failing source text is printed next to the message.
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.source, c.include, rounding), c.expect) << c.source;
}

// The shared range message used by rows in several tests below.
constexpr const char* kOutOfRange = "Wert außerhalb des zulässigen Bereiches";

std::string At(const char* where, const char* message) { return std::string(where) + ": " + message; }

// Code and RAM each keep their own counter. ORG 30h in RAM leaves the code label at 0, and a label
// on the SEG line itself takes the counter of the segment being left (x=C0000). In code, 213Fh is
// accepted and 2140h is refused.
TEST(Directives, SegAndOrgKeepTwoCounters) {
  CheckCases({
      {"SEG ram\nv: DS 2\nSEG CODE\nc: DATA 7", "0000: 0007 | v=R0000 c=C0000"},
      {"SEG RAM\nORG 30h\nSEG CODE\nc:\nSEG RAM\nr:", "- | c=C0000 r=R0030"},
      {"x: SEG RAM\ny:", "- | x=C0000 y=R0000"},
      {"SEG RAM trailing words\nr:", "- | r=R0000"},
      {"SEG DATA", "pass 1, line 1: falsches Argument: nur CODE oder RAM erlaubt"},
      {"SEG", "pass 1, line 1: falsches Argument: nur CODE oder RAM erlaubt"},
      {"ORG 213Fh\nc:", "- | c=C213F"},
      {"SEG RAM\nORG 213Fh\nr:", "- | r=R213F"},
      {"DATA 1,2\nhere: ORG 10h\nDATA 3\nthere:", "0000: 0001 0002, 0010: 0003 | here=C0002 there=C0011"},
      {"ORG 2140h", At("pass 1, line 1", kOutOfRange)},
      {"SEG RAM\nORG -1", At("pass 1, line 2", kOutOfRange)},
      {"ORG", "pass 1, line 1: Operand erwartet"},
  });
}

TEST(Directives, InstructionsBelongToTheCodeSegment) {
  const std::string codeOnly = "Diese Operation ist nur im CODE-Segment möglich";
  CheckCases({
      {"SEG RAM\n NOP", "pass 1, line 2: " + codeOnly},
      {"SEG RAM\nloop: GOTO loop", "pass 1, line 2: " + codeOnly},
      {"SEG RAM\nORG 20h\nv: DS 1\nCORE16\nTITLE x\n CALL 0", "pass 1, line 6: " + codeOnly},
      {"SEG RAM\nv: DS 1\nSEG CODE\nstart: GOTO start", "0000: 2800 | v=R0000 start=C0000"},
  });
}

// `$` is the counter before the statement. After ORG 10h and DS 2 it is 12h, so next = 12h+1 =
// 13h.
TEST(Directives, DollarIsTheAddressOfTheStatement) {
  CheckCases({
      {"ORG 10h\nhere: EQU $\nDS 2\nnext: EQU $+1", "- | here=E0010 next=E0013"},
      {"SEG RAM\nORG 20h\nbuf: DS 4\nbufEnd: EQU $", "- | buf=R0020 bufEnd=E0024"},
      {"ORG 5\nDATA $, $+1", "0005: 0005 0006"},
      {"ORG $+3\ne:", "- | e=C0003"},
  });
}

// Every string character gives one word. A one-character single-quoted item is a character literal
// that can continue an expression ('A'*2+1 = 83h). A longer or double-quoted string must be
// followed by a comma. DATA -2147483647 keeps the low 16 bits 0001 of 80000001h, while 80000000h
// fails pass 2.
TEST(Directives, DataStoresStringsAndValues) {
  CheckCases({
      {"DATA \"AB\",0Dh\ne:", "0000: 0041 0042 000D | e=C0003"},
      {"DATA \"\"\ne:", "- | e=C0000"},
      {"DATA 'ab', \"c'd\"\ne:", "0000: 0061 0062 0063 0027 0064 | e=C0005"},
      {"DATA \"Ä ü\"", "0000: 00C4 0020 00FC"},
      {"DATA -1", "0000: FFFF"},
      {"DATA -2147483647", "0000: 0001"},
      {"CORE12\nDATA 0FFFFh", "0000: FFFF"},
      // Nothing after a string item is dropped: a character literal goes on as an expression.
      {"DATA 'A'+1, 5\ne:", "0000: 0042 0005 | e=C0002"},
      {"DATA 'A'*2+1, \"xy\", 'B' ; c\ne:", "0000: 0083 0078 0079 0042 | e=C0004"},
      {"DATA \"AB\"+1, 5\ne:", "pass 1, line 1: nach einer Zeichenkette wird \",\" erwartet"},
      {"DATA \"A\"+1", "pass 1, line 1: nach einer Zeichenkette wird \",\" erwartet"},
      {"DATA 'AB' 5", "pass 1, line 1: nach einer Zeichenkette wird \",\" erwartet"},
      {"DATA 'A' 5", "pass 2, line 1: Ende des Ausdruckes erwartet"},
      {"DATA later, 2\nlater:", "0000: 0002 0002 | later=C0002"},
      {"DATA B'0101', 7\ne:", "0000: 0005 0007 | e=C0002"},
      {"DATA 1+',', 2\ne:", "0000: 002D 0002 | e=C0002"},
      {"DATA 1 ; one, two\ne:", "0000: 0001 | e=C0001"},
      {"DATA 10000h", At("pass 2, line 1", kOutOfRange)},
      {"DATA 0-2147483647-1", At("pass 2, line 1", kOutOfRange)},
      {"DATA 1 2", "pass 2, line 1: Ende des Ausdruckes erwartet"},
      {"SEG RAM\nDATA 5", "pass 1, line 2: Diese Operation ist nur im CODE-Segment möglich"},
      {"DATA", "pass 1, line 1: Operand erwartet"},
      {"DATA ; nothing", "pass 1, line 1: Operand erwartet"},
      {"DATA \"AB", "pass 1, line 1: Zeichenkette hat kein Ende"},
      {"DATA 1, 'x", "pass 1, line 1: Zeichenkette hat kein Ende"},
  });
}

// DS moves the counter of the current segment by its operand, which must be known in pass 1. From
// 2, DS 0FFFFh gives 10001h, which prints as R0001 through the 16-bit mask. In code, DS 300 puts
// the next word at 12Ch.
TEST(Directives, DsReservesInTheCurrentSegment) {
  CheckCases({
      {"SEG RAM\nORG 20h\nbuf: DS 4\nnext: DS 1\nlast:", "- | buf=R0020 next=R0024 last=R0025"},
      {"SEG RAM\nDS 2\nr: DS 0FFFFh\nw:", "- | r=R0002 w=R0001"},
      {"SEG RAM\nDS -1\nr:", "- | r=RFFFF"},
      // Reserved program words are not written: the next words start a new record.
      {"DATA 1,2,3\nres: DS 3\nDATA 4\ne:", "0000: 0001 0002 0003, 0006: 0004 | res=C0003 e=C0007"},
      {"DS 300\ne: DATA 9", "012C: 0009 | e=C012C"},
      {"DS 7FFFh\nDATA 1", "7FFF: 0001"},
      {"DS n\nn: EQU 1", "pass 1, line 1: Bezeichner \"n\" ist nicht bekannt"},
  });
}

// EQU needs a label ending in a colon ("x EQU 5" is read as an unknown operation). Its operand is
// evaluated in pass 1, so forward names fail there.
TEST(Directives, EquDefinesTypedConstants) {
  CheckCases({
      {"n: EQU 20h\nm: EQU n*2+1\nDATA m", "0000: 0041 | n=E0020 m=E0041"},
      {"x EQU 5", "pass 1, line 1: illegale Operation"},
      {"EQU 5", "pass 1, line 1: Marke erwartet"},
      {"n: EQU later\nlater:", "pass 1, line 1: Bezeichner \"later\" ist nicht bekannt"},
      {"big: EQU 1.0E10", "pass 1, line 1: Gleitkommazahl passt nicht in 32 Bit"},
  });
}

// The same source assembled under both rounding modes. 2.5 gives 3 when rounding away from zero
// and 2 when rounding to even; -2.5 gives -3 (FFFD) or -2 (FFFE). DS f uses the rounded value, so
// e lands at 3 or 2.
TEST(Directives, FloatConstantsRoundHalvesByProgram) {
  const char* source = "f: EQU 2.5\ng: EQU 3.5\nh: EQU -2.5\nr: EQU 2.7\nSEG RAM\nDS f\ne:";
  EXPECT_EQ(Outcome(source, {}, TRounding::HalfAwayFromZero),
            "- | f=E0003~2.5 g=E0004~3.5 h=EFFFD~-2.5 r=E0003~2.7 e=R0003");
  EXPECT_EQ(Outcome(source, {}, TRounding::HalfEven), "- | f=E0002~2.5 g=E0004~3.5 h=EFFFE~-2.5 r=E0003~2.7 e=R0002");
}

// The highest register address depends on the core: CORE16 accepts FFh, CORE14ENH 7Fh and CORE12
// 1Fh, while the default core refuses 200. A bit number must lie in 0..7, and a BIT name is not a
// valid DATA operand in pass 2.
TEST(Directives, BitNamesAreBoundedByCore) {
  CheckCases({
      {"led: BIT 6,3", "- | led=B0006.3"},
      {"r: EQU 25h\nflag: BIT r,7", "- | r=E0025 flag=B0025.7"},
      {"led: BIT 200,3", At("pass 1, line 1", kOutOfRange)},
      {"CORE16\nled: BIT 200,3", "- | led=B00C8.3"},
      {"CORE16\nled: BIT 256,0", At("pass 1, line 2", kOutOfRange)},
      {"CORE14ENH\nled: BIT 127,0", "- | led=B007F.0"},
      {"CORE14ENH\nled: BIT 128,0", At("pass 1, line 2", kOutOfRange)},
      {"CORE12\nled: BIT 31,7", "- | led=B001F.7"},
      {"CORE12\nled: BIT 32,0", At("pass 1, line 2", kOutOfRange)},
      {"led: BIT -1,0", At("pass 1, line 1", kOutOfRange)},
      {"led: BIT 6,8", At("pass 1, line 1", kOutOfRange)},
      {"led: BIT 6", "pass 1, line 1: richtig: \"BIT  name,bit\""},
      {"BIT 6,3", "pass 1, line 1: Marke erwartet"},
      {"led: BIT 6,3\nDATA led", "pass 2, line 2: der Bezeichner ist weder INT noch FLOAT!"},
  });
}

// Text after a core name is ignored, and a later CORE line replaces an earlier one. END stops
// reading, so nothing after it is parsed, but END inside an include file fails pass 1.
TEST(Directives, CoreSelectionAndEnd) {
  CheckCases({
      {"CORE16 PIC18F452, any text\nled: BIT 200,3", "- | led=B00C8.3"},
      {"CORE16\nCORE14\nled: BIT 200,3", At("pass 1, line 3", kOutOfRange)},
      {"DATA 1\nEND\nDATA 2\nthis is no statement", "0000: 0001"},
      {"e: END whatever follows\nnonsense", "- | e=C0000"},
      {"INCLUDE inc.pic", "pass 1, inc.pic line 2: \"END\" ist in Include-Dateien nicht erlaubt", "DATA 1\nEND"},
      {"INCLUDE inc.pic\nEND\nnonsense", "0000: 0005", "DATA 5"},
  });
}

// One listing line in the writer's columns: line number from column 32, source from column 41.
std::string Listed(std::string prefix, int lineNo, std::string_view source) {
  // The prefix is padded or cut to 31 characters. The line number then fills 7 characters plus 2
  // spaces, so the source starts at column 32+9 = 41.
  prefix.resize(31, ' ');
  char field[16];
  std::snprintf(field, sizeof field, "%7d  ", lineNo);
  return prefix + field + std::string(source) + "\r\n";
}

// Only the tail of each listing is compared, since the rows check only what the last line prints.
// EQU and BIT show "= value", CORE and END show no address, and data words are printed in binary
// grouped by core width: 0A05h under CORE12 gives 1010 0000 0101.
TEST(Directives, ListingShowsWhatEachDirectiveDefines) {
  struct Row {
    const char* source;
    std::string listing;  // of the last line
  };
  const Row rows[] = {
      {"SEG RAM", Listed("RAM  0000  ", 1, "SEG RAM")},
      {"x: SEG RAM", Listed("RAM  0000  ", 1, "x: SEG RAM")},
      {"ORG 10h", Listed("CODE 0010  ", 1, "ORG 10h")},
      {"DATA 1\nDS 3", Listed("CODE 0001  ", 2, "DS 3")},
      {"SEG RAM\nbuf: DS 4", Listed("RAM  0000  ", 2, "buf: DS 4")},
      {"n: EQU 20h", Listed("       = 0020", 1, "n: EQU 20h")},
      {"n: EQU 0-1", Listed("       = FFFF", 1, "n: EQU 0-1")},
      {"f: EQU 2.5", Listed("       = 2.50000000000000E+0000", 1, "f: EQU 2.5")},
      {"led: BIT 6,3", Listed("       = 0006.3", 1, "led: BIT 6,3")},
      {"CORE12", Listed(" ", 1, "CORE12")},
      {"l: CORE12", Listed("CODE 0000  ", 1, "l: CORE12")},
      {"END", Listed(" ", 1, "END")},
      {"TITLE Demo", "CODE 0000    00 0000 0000 0000       1  TITLE Demo\r\n"},
      {"DATA 1,\"A\"",
       "CODE 0000    00 0000 0000 0001       1  DATA 1,\"A\"\r\n"
       "CODE 0001    00 0000 0100 0001       1\r\n"},
      {"CORE12\nDATA 0A05h", "CODE 0000       1010 0000 0101       2  DATA 0A05h\r\n"},
  };
  // Each row is assembled separately, and the expected last line must be the exact end of the
  // listing text.
  for (const Row& r : rows) {
    auto run = test::Assemble(r.source);
    ASSERT_TRUE(run->ok) << r.source << ": " << test::Error(*run);
    const std::string& list = run->host.list;
    ASSERT_GE(list.size(), r.listing.size()) << r.source;
    EXPECT_EQ(list.substr(list.size() - r.listing.size()), r.listing) << r.source;
  }
}

// A text table longer than one line buffer: HEX, listing and the counters all see every word.
TEST(Directives, LongDataLineKeepsEveryWord) {
  // 300 letters cycling a..z overflow one line buffer. Together with 1234h, the first DATA line
  // holds 301 words, so e is 301 (12Dh).
  std::string text(300, 'x');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  const std::string source = "DATA \"" + text + "\", 1234h\ne: DATA 5\nDATA 6";
  auto run = test::Assemble(source);
  ASSERT_TRUE(run->ok) << test::Error(*run);

  std::string words;
  char buf[8];
  for (char c : text) {
    std::snprintf(buf, sizeof buf, " %04X", static_cast<unsigned char>(c));
    words += buf;
  }
  EXPECT_EQ(HexRuns(run->host.hex), "0000:" + words + " 1234 0005 0006");
  ASSERT_TRUE(FindSymbol(run->state, "e"));
  EXPECT_EQ(run->state.CurSymbol->IntValue, 301);

  const std::string& list = run->host.list;
  std::size_t codeLines = 0;
  for (std::size_t at = list.find("CODE 0"); at != std::string::npos; at = list.find("CODE 0", at + 1)) ++codeLines;
  // 301 words from the first line plus one each from DATA 5 and DATA 6 give 303 CODE rows.
  EXPECT_EQ(codeLines, 301u + 2);
  // The word 1234h at 12Ch appears on a continuation row carrying the line number but no source
  // text.
  EXPECT_NE(list.find("CODE 012C    01 0010 0011 0100       1\r\n"), std::string::npos);
  EXPECT_NE(list.find("CODE 012D    00 0000 0000 0101       2  e: DATA 5\r\n"), std::string::npos);
}

TEST(Directives, DataLineBeyondTheHexAddressRangeFails) {
  // 8001h characters put the last word at 8000h, whose byte address 10000h no longer fits the
  // 16-bit record address. Pass 1 refuses it.
  const std::string source = "DATA \"" + std::string(0x8001, 'z') + "\"";
  EXPECT_EQ(Outcome(source), "pass 1, line 1: Code-Adresse ab 8000h ist im HEX-Format nicht darstellbar");
}

std::string ReadFixture(const char* name) {
  const auto path = std::filesystem::path(ZOVIV_TEST_SOURCE_DIR) / "fixtures" / name;
  // The file is opened in binary mode so its stored line ends reach the comparison unchanged.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The expected outputs are stored with LF line ends; the assembler writes CR LF.
std::string WithCrLf(const std::string& text) {
  // Each LF is preceded by a CR; all other characters pass through as they are.
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The fixture program pulls in regs.inc by name, so that text is registered as a file of the run.
std::unique_ptr<AsmRun> AssembleFullProgram() {
  const std::string regs = ReadFixture("regs.inc");
  return test::Assemble(ReadFixture("directives_full.pic"), {{"regs.inc", regs}});
}

// Compares HEX and listing byte for byte against the fixtures, then checks the summary flags, the
// top code address 15h and every symbol. The values include serial at code address 2004h.
TEST(DirectivesProgram, CompleteMidRangeProgramMatchesByteForByte) {
  auto run = AssembleFullProgram();
  ASSERT_TRUE(run->ok) << "line " << run->state.LineNo << ": " << test::Error(*run);
  EXPECT_EQ(run->host.hex, WithCrLf(ReadFixture("directives_full.hex")));
  EXPECT_EQ(run->host.list, WithCrLf(ReadFixture("directives_full.prn")));
  EXPECT_TRUE(run->state.Summary.ConfigWordSeen);
  EXPECT_TRUE(run->state.Summary.IdWordsSeen);
  EXPECT_EQ(run->state.Summary.CodeTop, 0x15);
  EXPECT_EQ(SymbolsOf(run->state),
            "PCL=E0002 STATUS=E0003 PORTB=E0006 RP0=B0003.5 count=R0020 buffer=R0021 flags=R0025 "
            "busy=B0025.0 ratio=E0003~2.5 reset=C0000 start=C0004 fetch=C000C text=C000E serial=C2004");
}

// Pass 2 is run again on the state left by the first assembly, once with the listing off and once
// with it on. The HEX must equal the first result both times, and the listing must be empty
// exactly when it is off.
TEST(DirectivesProgram, ListingDoesNotChangeTheHex) {
  auto run = AssembleFullProgram();
  ASSERT_TRUE(run->ok) << test::Error(*run);
  const std::string withListing = run->host.hex;
  for (bool listing : {false, true}) {
    run->host.hex.clear();
    run->host.list.clear();
    ASSERT_TRUE(Pass2(run->state, listing, true)) << test::Error(*run);
    EXPECT_EQ(run->host.hex, withListing) << "listing " << listing;
    EXPECT_EQ(run->host.list.empty(), !listing);
  }
}

}  // namespace
}  // namespace zoviv
