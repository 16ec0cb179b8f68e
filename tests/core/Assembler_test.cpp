// The programs' view of a run: TAssembler over a host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryHost.h"
#include "Zoviv.h"

namespace zoviv {
namespace {

// The symbols are defined in the order n, flag, start, and ForEachSymbol must give them newest
// first, with BitNo -1 for all but the bit symbol.
TEST(Assembler, PassesSummaryAndSymbolsNewestFirst) {
  MemoryHost host;
  host.AddFile("main.pic", "n: EQU 5\nflag: BIT 3,2\nstart: NOP\n ORG 2007h\n DATA 3FF1h\n");
  TAssembler a(host, {TRounding::HalfEven, true});
  ASSERT_TRUE(a.Pass1());
  ASSERT_TRUE(a.Pass2(true, true));
  // The test expects CodeTop 0 with the NOP at address 0, and the DATA at 2007h counted as the
  // config word.
  EXPECT_EQ(a.Summary().CodeTop, 0);
  EXPECT_TRUE(a.Summary().ConfigWordSeen);
  EXPECT_FALSE(a.Summary().IdWordsSeen);
  std::vector<std::string> seen;
  a.ForEachSymbol([&](const TSymbolView& v) {
    seen.push_back(std::string(v.Name) + "/" + std::to_string(v.Kind) + "/" + std::to_string(v.IntValue) + "/" +
                   std::to_string(v.BitNo));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"start/0/0/-1", "flag/3/3/2", "n/2/5/-1"}));
  // The list is cleared first so only WriteSymbolList's output is checked; rfind with position 0
  // tests that it starts with the heading.
  host.list.clear();
  a.WriteSymbolList();
  EXPECT_EQ(host.list.rfind("Symbol-Liste:\r\n", 0), 0u);
}

// The error sits in an included file, so its report must name that file's level and line, not
// main.pic's.
TEST(Assembler, FailureNamesLevelLineColumnAndText) {
  MemoryHost host;
  host.AddFile("main.pic", " NOP\n INCLUDE inc.pic\n");
  host.AddFile("inc.pic", " NOP\n MOVLW 300\n");
  TAssembler a(host, {});
  // Pass2 runs only when Pass1 succeeds; a failure in either pass satisfies the check.
  ASSERT_FALSE(a.Pass1() && a.Pass2(false, true));
  const TAsmFailure f = a.Failure();
  EXPECT_EQ(f.IncludeDepth, 1);
  EXPECT_EQ(host.FileAt(f.IncludeDepth), "inc.pic");
  EXPECT_EQ(f.LineNo, 2);
  EXPECT_EQ(f.Line, " MOVLW 300");
  EXPECT_GT(f.Column, 1);
  EXPECT_FALSE(f.Text.empty());
}

}  // namespace
}  // namespace zoviv
