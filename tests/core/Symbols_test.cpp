// The symbol table of large programs: records across blocks, definitions met again in pass 2, and
// looking ahead in the source (which must never change a result).
#include "Symbols.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MemoryHost.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

constexpr int kNames = 30000;

// Names of 2 to 64 characters, so that records of all sizes meet the ends of blocks.
std::string NameOf(int i) {
  std::string name = "N" + std::to_string(i);
  name.resize(std::max<std::size_t>(name.size(), static_cast<std::size_t>(i * 7 % 64) + 1), 'x');
  return name;
}

// Code labels, EQU and BIT names, referenced before and after their definitions, with strings,
// comments and CR LF line ends on the way.
std::string ManySymbols() {
  std::string text = "flags: EQU 20h\n\tORG 0\n";
  for (int i = 0; i < kNames; i += 100) text += "\tgoto " + NameOf(i) + "\t; forward\r\n";
  for (int i = 0; i < kNames; ++i) {
    if (i % 50 == 0) text += "\tORG 0\n";  // every address stays in reach of GOTO
    const std::string name = NameOf(i);
    if (i % 10 == 3)
      text += name + ":  EQU " + std::to_string(i % 96 + 32) + "\n\tmovwf " + name + "\t; 'a' \"b\"\n";
    else if (i % 10 == 7)
      text += name + " : BIT flags," + std::to_string(i % 8) + "\n\tbsf " + name + "\n";
    else
      text += name + ":\tgoto " + name + "\n\tretlw 'x'\r\n";
  }
  return text;
}

void RunWith(AsmRun& run, const std::string& source, std::size_t lookAheadFrom) {
  run.host.AddFile("main.pic", source);
  run.state.LookAheadFromSlots = lookAheadFrom;
  RunBothPasses(run);
}

TEST(Symbols, LargeTablesGiveTheSameOutputsWithAndWithoutLookingAhead) {
  const std::string source = ManySymbols();
  AsmRun plain, ahead;
  RunWith(plain, source, SIZE_MAX);
  RunWith(ahead, source, 0);
  ASSERT_TRUE(plain.ok) << test::Error(plain);
  ASSERT_TRUE(ahead.ok) << test::Error(ahead);
  EXPECT_EQ(plain.host.hex, ahead.host.hex);
  EXPECT_EQ(plain.host.list, ahead.host.list);
  EXPECT_GT(ahead.state.Ahead.Offset, 0u);  // it did look ahead
  // The records fill several blocks; every name is found with its value.
  EXPECT_GT(ahead.state.Symbols.Blocks.size(), 8u);
  for (int i = 0; i < kNames; i += 7) {
    ASSERT_TRUE(FindSymbol(ahead.state, NameOf(i))) << NameOf(i);
    if (i % 10 == 3) {
      EXPECT_EQ(ahead.state.CurSymbol->IntValue, i % 96 + 32);
    } else if (i % 10 == 7) {
      EXPECT_EQ(ahead.state.CurSymbol->BitNo, i % 8);
    }
  }
}

TEST(Symbols, DefinitionsOutOfTheirOrderAreStillFound) {
  AsmRun run;
  RunWith(run, "a:\nbb:\nccc:\n", SIZE_MAX);
  ASSERT_TRUE(run.ok) << test::Error(run);
  // Pass 2 meets them in this order; any other order falls back to the index.
  for (const char* name : {"bb", "ccc", "a", "bb", "a", "ccc", "ccc"}) {
    ASSERT_TRUE(FindDefinedSymbol(run.state, name)) << name;
    EXPECT_EQ(run.state.CurSymbol->Name, name);
  }
  EXPECT_FALSE(FindDefinedSymbol(run.state, "dddd"));
  EXPECT_EQ(test::Error(run), "Marke nicht gefunden");
}

// Looking ahead reads the host's text raw: odd lines must neither stop it nor mislead it.
TEST(Symbols, LookingAheadToleratesAnyText) {
  // Lines are scanned in batches: a long include file in the middle of a long file makes the
  // reading jump away from the lines scanned and back between two batches.
  std::string jumps = "a: EQU 1\n";
  for (int i = 0; i < 60; ++i) jumps += i == 25 ? "\tINCLUDE long.pic\n" : "\tmovlw a\n";
  std::string longInclude = "d: EQU 3\n";
  for (int i = 0; i < 45; ++i) longInclude += "\tmovlw d\n";
  const std::string sources[] = {
      "a: EQU 1\r\tmovlw a\rb:\r\tgoto b\r",  // CR alone
      "a: EQU 1\n\tmovlw 'a\n",               // unclosed string: the line fails
      "x\n\n\n:\n;;\n\t'\n\"\n",              // no statement at all
      "a: EQU 1\n\tINCLUDE inc.pic\n\tmovlw a\n\tmovlw c\n",
      jumps,
  };
  for (const std::string& source : sources) {
    AsmRun plain, ahead;
    for (AsmRun* run : {&plain, &ahead}) {
      run->host.AddFile("inc.pic", "c: EQU 2\n\tmovlw c\n\tmovlw a");
      run->host.AddFile("long.pic", longInclude);
    }
    RunWith(plain, source, SIZE_MAX);
    RunWith(ahead, source, 0);
    EXPECT_EQ(plain.ok, ahead.ok) << source;
    EXPECT_EQ(plain.state.ErrorText, ahead.state.ErrorText) << source;
    EXPECT_EQ(plain.host.list, ahead.host.list) << source;
  }
}

}  // namespace
}  // namespace zoviv
