// The run's observer: the files read, each listed line's data as the listing shows it, the symbols.
#include "RunObserver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AsmRun.h"
#include "TempDir.h"

namespace zoviv::files {
namespace {

struct TQuiet : TRunOutput {
  void Progress(std::string_view) override {}
  void Outcome(std::string_view) override {}
  void ReportError(std::string_view, int, int, std::string_view) override {}
  void ReportFileError(std::string_view, std::string_view) override {}
};

// Every call as text: "file:line shows address words / value" and "name kind value bit".
struct TLog : TRunObserver {
  std::vector<std::string> files, lines, symbols;
  void SourceFile(int file, const std::string& path) override {
    files.push_back(std::to_string(file) + " " + path.substr(path.rfind('/') + 1));
  }
  void LineListed(const TListedLine& l) override {
    std::string text = std::to_string(l.File) + ":" + std::to_string(l.LineNo) + " " +
                       std::to_string(static_cast<int>(l.Shows)) + " " + zoviv::Hex4(l.Address);
    for (std::size_t i = 0; i < l.WordCount; ++i) text += " " + zoviv::Hex4(l.Words[i]);
    if (l.Shows == TLineShows::Value || l.Shows == TLineShows::Bit)
      text += " =" + std::to_string(l.Value) + "." + std::to_string(l.BitNo) + (l.IsFloat ? "f" : "");
    if (!l.Label.empty()) text += " " + std::string(l.Label);
    lines.push_back(text);
  }
  void Symbol(const zoviv::TSymbolView& s) override {
    symbols.push_back(std::string(s.Name) + " " + std::to_string(s.Kind) + " " + std::to_string(s.IntValue) + " " +
                      std::to_string(s.BitNo));
  }
};

// Assembles main.pic in `dir` with `log` as the observer; true when the run succeeded.
bool RunObserved(const test::TTempDir& dir, TLog& log) {
  TQuiet quiet;
  TRunOptions options;
  options.Observer = &log;
  return RunAssembly(NamesForSource(dir.Path("main.pic")), options, quiet).Success();
}

TEST(RunObserver, ToldFilesLinesAndSymbols) {
  test::TTempDir dir;
  dir.Write("main.pic",
            "x: EQU 2.5\n SEG RAM\nr: DS 2\nb: BIT r,3\n SEG CODE\nstart: movlw 5\n INCLUDE inc.inc\n DATA 1,2,3\n");
  dir.Write("inc.inc", "sub: nop\n");
  TLog log;
  ASSERT_TRUE(RunObserved(dir, log));
  EXPECT_EQ(log.files, (std::vector<std::string>{"0 main.pic", "1 inc.inc"}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "0:1 2 0000 =3.0f x",  // a float constant, rounded as the symbol list shows it
                           "0:2 3 0000",
                           "0:3 3 0000 r",
                           "0:4 4 0002 =0.3 b",
                           "0:5 3 0000",
                           "0:6 1 0000 3005 start",
                           "0:7 0 0001",  // INCLUDE: its own place, though the include file is open already
                           "1:1 1 0001 0000 sub",
                           "0:8 1 0002 0001 0002 0003",
                       }));
  EXPECT_EQ(log.symbols, (std::vector<std::string>{"sub 0 1 -1", "start 0 0 -1", "b 3 0 3", "r 1 0 -1", "x 2 3 -1"}));
}

// A failed run tells the lines before the error and no symbols.
TEST(RunObserver, FailedRunTellsNoSymbols) {
  test::TTempDir dir;
  dir.Write("main.pic", " nop\n goto\n");
  TLog log;
  EXPECT_FALSE(RunObserved(dir, log));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:1 1 0000 0000"}));
  EXPECT_TRUE(log.symbols.empty());
}

}  // namespace
}  // namespace zoviv::files
