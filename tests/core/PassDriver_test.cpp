// The two passes over sources made of labels, comments and include files.
#include <gtest/gtest.h>

#include "Symbols.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

using test::Assemble;
using test::Error;

// Runs the whole assembler on small sources through test::Assemble and RunBothPasses and checks
// the state after both passes. After a successful run LineNo stands one past the last line, and
// include files report their own line numbers and depth. A failure in pass 1 leaves no HEX output,
// and a second run on the same AsmRun starts from an empty symbol table. The last test edits a
// symbol between the passes to see which kinds pass 2 checks again.
TEST(PassDriver, EmptySourceWritesOnlyTheEndRecord) {
  auto run = Assemble("");
  EXPECT_TRUE(run->ok);
  EXPECT_EQ(run->host.hex, ":00000001FF\r\n");
  EXPECT_EQ(run->state.Summary.CodeTop, 0);
}

TEST(PassDriver, BlankAndCommentLinesOnlyCountLines) {
  // Four lines end in LF, so LineNo stops at 5, and none of them defines a symbol.
  auto run = Assemble(" \t\n; comment\n\t; indented comment\n\n");
  ASSERT_TRUE(run->ok) << Error(*run);
  EXPECT_EQ(run->state.LineNo, 5);
  EXPECT_EQ(run->state.Symbols.Head, nullptr);
  EXPECT_EQ(run->state.MaxNameLen, 0);
}

TEST(PassDriver, LabelsTakeTheCounterOfTheirSegment) {
  // Names are case-sensitive, so LOOP and Loop are two labels, and a blank before the colon is
  // allowed. Every label sits at code address 0 because no line emits words.
  auto run = Assemble("LOOP:\nLoop: ; comment\n  _x.1 :\n");
  ASSERT_TRUE(run->ok) << Error(*run);
  for (const char* name : {"LOOP", "Loop", "_x.1"}) {
    ASSERT_TRUE(FindSymbol(run->state, name)) << name;
    EXPECT_EQ(run->state.CurSymbol->Kind, KindCode);
    EXPECT_EQ(run->state.CurSymbol->ValueType, VtInt);
    EXPECT_EQ(run->state.CurSymbol->IntValue, 0);
  }
  EXPECT_EQ(run->state.MaxNameLen, 4);
}

struct Failing {
  const char* source;
  const char* message;
  int line;
  int pos;
};

TEST(PassDriver, FailuresReportLineAndColumn) {
  // pos is the column where scanning stood when the error was found; after LOOP with no colon,
  // that is column 5.
  const Failing cases[] = {
      {"LOOP", "illegale Operation", 1, 5},
      {"\n  foo 1", "illegale Operation", 2, 6},
      {"a:\nb:\n  a:  ; again", "deklariere Marken nicht zweimal!", 3, 5},
      {"x:\nINCLUDE nofile.inc ; c", "! kann Datei \"nofile.inc\" nicht finden", 2, 20},
  };
  for (const Failing& c : cases) {
    auto run = Assemble(c.source);
    EXPECT_FALSE(run->ok) << c.source;
    EXPECT_EQ(Error(*run), c.message) << c.source;
    EXPECT_EQ(run->state.LineNo, c.line) << c.source;
    EXPECT_EQ(run->state.Pos, c.pos) << c.source;
    EXPECT_TRUE(run->host.hex.empty()) << "pass 1 failed, pass 2 never ran";
  }
}

TEST(PassDriver, LongNamesAreKnownByTheirFirst64Characters) {
  const std::string a(64, 'n');
  auto run = Assemble(a + "1:\n" + a + "2:\n");
  EXPECT_EQ(Error(*run), "deklariere Marken nicht zweimal!");
  EXPECT_EQ(run->state.LineNo, 2);
}

TEST(PassDriver, IncludeFilesContinueTheLineCount) {
  auto run = Assemble("; 1\n INCLUDE five.inc\n; 3\nafter:\n",
                      {{"five.inc", "in1:\n\n\n\nINCLUDE \"last.inc\""}, {"last.inc", "deep:\n"}});
  ASSERT_TRUE(run->ok) << Error(*run);
  EXPECT_EQ(run->state.LineNo, 5);
  EXPECT_EQ(run->state.IncludeDepth, 0);
  // The listing shows include lines with a "+" in front of their number.
  EXPECT_NE(run->host.list.find("+     1  in1:\r\n"), std::string::npos) << run->host.list;
  EXPECT_NE(run->host.list.find("+     1  deep:\r\n"), std::string::npos);
  EXPECT_NE(run->host.list.find("      2   INCLUDE five.inc\r\n"), std::string::npos);
  EXPECT_NE(run->host.list.find("+     5  INCLUDE \"last.inc\"\r\n"), std::string::npos);
  EXPECT_NE(run->host.list.find("      3  ; 3\r\n"), std::string::npos);
  EXPECT_NE(run->host.list.find("      4  after:\r\n"), std::string::npos);
}

TEST(PassDriver, ErrorsInIncludeFilesNameTheirLine) {
  auto run = Assemble("\n\nINCLUDE inc.pic\n", {{"inc.pic", "ok:\n  bad\n"}});
  EXPECT_EQ(Error(*run), "illegale Operation");
  EXPECT_EQ(run->state.IncludeDepth, 1);
  EXPECT_EQ(run->state.LineNo, 2);
  EXPECT_EQ(run->host.FileAt(1), "inc.pic");
}

TEST(PassDriver, IncludeNestingIsLimitedToTheStack) {
  std::vector<std::pair<std::string, std::string>> files;
  auto run = std::make_unique<AsmRun>();
  run->host.AddFile("main.pic", "INCLUDE i1\n");
  // With i1 at depth 1, i7 sits at depth 7. Opening i8 would add an eighth level, so it is refused
  // and the depth stays at 7.
  for (int i = 1; i <= 8; ++i) run->host.AddFile("i" + std::to_string(i), "INCLUDE i" + std::to_string(i + 1) + "\n");
  RunBothPasses(*run);
  EXPECT_EQ(Error(*run), "! Include-Dateien zu tief verschachtelt (höchstens 7 Ebenen)");
  EXPECT_EQ(run->state.IncludeDepth, 7);
}

TEST(PassDriver, SecondRunStartsWithAnEmptyTable) {
  AsmRun run;
  run.host.AddFile("main.pic", "a:\n");
  RunBothPasses(run);
  ASSERT_TRUE(run.ok);
  // A reused AsmRun must not report a: as a duplicate, so each run clears the table.
  RunBothPasses(run);
  EXPECT_TRUE(run.ok) << Error(run);
}

TEST(PassDriver, RunsInOneProcessDoNotShareState) {
  auto first = Assemble("a:\nb:\n");
  auto second = Assemble("b:\n");
  EXPECT_TRUE(first->ok);
  EXPECT_TRUE(second->ok);
  EXPECT_FALSE(FindSymbol(second->state, "a"));
}

TEST(PassDriver, LineEndsOfAllKinds) {
  // CR LF, a lone CR and a lone LF each end one line, and the last line needs no line end. That
  // makes four lines and LineNo 5.
  auto run = Assemble("a:\r\nb:\rc:\nd:");
  ASSERT_TRUE(run->ok);
  EXPECT_EQ(run->state.LineNo, 5);
  EXPECT_TRUE(FindSymbol(run->state, "d"));
}

}  // namespace
}  // namespace zoviv

namespace zoviv {
namespace {

// Pass 2 checks every label against the address its line has now; only CODE and RAM labels count.
TEST(PassDriver, LabelsThatMoveBetweenThePassesAreReported) {
  // Both a and b sit at code address 0, so setting b to 5 after pass 1 makes pass 2 see a label
  // that moved. Only the CODE and RAM kinds are compared, which is why EQU and BIT pass.
  for (auto [kind, fails] : {std::pair{KindCode, true}, {KindRam, true}, {KindEqu, false}, {KindBit, false}}) {
    AsmRun run;
    run.host.AddFile("main.pic", "a:\nb: ; here\n");
    run.state.Host = &run.host;
    ASSERT_TRUE(Pass1(run.state));
    ASSERT_TRUE(FindSymbol(run.state, "b"));
    run.state.CurSymbol->Kind = kind;
    run.state.CurSymbol->IntValue = 5;
    EXPECT_EQ(Pass2(run.state, true, true), !fails) << int{kind};
    if (!fails) continue;
    EXPECT_EQ(Error(run), "Phasenfehler. sorry...");
    EXPECT_EQ(run.state.LineNo, 2);
    // The listing ends with the failing line and the error, and no HEX is written.
    EXPECT_TRUE(run.host.list.ends_with("b: ; here\r\n*** Fehler:          Phasenfehler. sorry..."));
    EXPECT_TRUE(run.host.hex.empty());
  }
}

}  // namespace
}  // namespace zoviv
