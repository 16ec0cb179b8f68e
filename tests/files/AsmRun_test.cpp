// The shared run driven as the editor drives it: its own texts, progress and outcome apart, and
// the result that tells where an error lies.
#include "AsmRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

namespace zoviv::files {
namespace {

using Texts = std::vector<std::string>;

// Records what a run reports, one entry per call.
struct TRecorder : TRunOutput {
  // One entry per callback, in call order, so a test can compare whole sequences such as the
  // progress texts of both passes.
  Texts progress, outcome, errors;
  void Progress(std::string_view text) override { progress.emplace_back(text); }
  void Outcome(std::string_view text) override { outcome.emplace_back(text); }
  // Error places are kept as "file:line:column: message" and file problems as "file: message", the
  // form the test on outputs that cannot be created compares.
  void ReportError(std::string_view file, int line, int column, std::string_view message) override {
    errors.push_back(std::string(file) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                     std::string(message));
  }
  void ReportFileError(std::string_view file, std::string_view message) override {
    errors.push_back(std::string(file) + ": " + std::string(message));
  }
};

// The status-bar texts of the editor.
TRunOptions EditorOptions() {
  // HalfEven is what the test on rounding relies on: with it, DATA 2.5 gives 2 and 3.5 gives 4.
  TRunOptions o;
  o.Rounding = zoviv::TRounding::HalfEven;
  TRunTexts& t = o.Texts;
  // The run fills the braced fields: {source} with the source path, and {code}, {fuses}, {id} and
  // {verdict} in Summary with the texts below. The cases in the summary test show the joined
  // result.
  t.Names = "{source}";
  t.Pass1 = "Pass 1: ";
  t.Pass2 = "Pass 2: ";
  t.SourceMissing = "Datei \"{source}\" nicht gefunden!";
  t.Summary = "Code bis {code}h, {fuses}{id}{verdict}";
  t.FusesOk = "Fuses(2007) programmiert, ";
  t.FusesMissing = "Fuses(2007) fehlen! ";
  t.IdOk = "ID(2000..2003) programmiert, ";
  t.IdMissing = "ID(2000..2003) fehlen!";
  t.VerdictOk = " Keine Fehler gefunden.";
  t.VerdictNoFuses = " Warnung (Fuses)";
  t.ErrorReport = "Pass{pass}   {file} ({line}, {column}): {marked}   {message}";
  return o;
}

// NamesForSource derives the source, HEX and listing names from the source path. Texts go to
// `rec`; the outcome is also returned as a value.
TRunResult Assemble(const test::TTempDir& dir, const std::string& source, TRecorder& rec) {
  return RunAssembly(NamesForSource(dir.Path(source)), EditorOptions(), rec);
}

// Every listing starts with these bytes; listing lines end in CR LF.
const std::string kHeader = "\r\nPIC-16 Assembler V2.12 (32bit)\r\n";

TEST(AsmRun, SummaryTextFollowsConfigurationAndIdWords) {
  struct Case {
    std::string source;
    std::string status;
  };
  // The NOP after ORG 1A3h is the last code word, so CodeTop is 0x1A3 and the summary shows it
  // with four digits as "01A3h".
  const std::string code = " ORG 1A3h\n NOP\n";
  // The first case programs the word at 2007h, so FusesOk and VerdictOk are used. The second has
  // neither word, so the verdict turns to VerdictNoFuses. In the third, IdOk ends in ", " and
  // VerdictNoFuses starts with a blank, which gives the double blank.
  const Case cases[] = {
      {code + " ORG 2007h\n DATA 3FF1h\n",
       "Code bis 01A3h, Fuses(2007) programmiert, ID(2000..2003) fehlen! Keine Fehler gefunden."},
      {code, "Code bis 01A3h, Fuses(2007) fehlen! ID(2000..2003) fehlen! Warnung (Fuses)"},
      {code + " ORG 2000h\n DATA 1\n",
       "Code bis 01A3h, Fuses(2007) fehlen! ID(2000..2003) programmiert,  Warnung (Fuses)"},
  };
  for (const Case& c : cases) {
    test::TTempDir dir;
    dir.Write("prog.pic", c.source);
    TRecorder rec;
    const TRunResult r = Assemble(dir, "prog.pic", rec);
    // Missing fuses give a warning text only; the run still counts as a success.
    EXPECT_TRUE(r.Success());
    EXPECT_TRUE(r.OutputsCreated);
    EXPECT_EQ(r.CodeTop, 0x1A3);
    // First the names text with the source path, then one text per pass.
    EXPECT_EQ(rec.progress, (Texts{dir.Path("prog.pic"), "Pass 1: ", "Pass 2: "}));
    EXPECT_EQ(rec.outcome, Texts{c.status});
    EXPECT_TRUE(rec.errors.empty());
    const std::string list = dir.Read("prog.PRN");
    EXPECT_EQ(list.substr(0, kHeader.size()), kHeader);
    // These options ask for no symbol list, so the listing ends after its summary.
    EXPECT_TRUE(list.ends_with("\r\n\r\n")) << "the tail ends with an empty line";
    EXPECT_EQ(list.find("Symbol-Liste"), std::string::npos);
    EXPECT_TRUE(dir.Read("prog.HEX").ends_with(":00000001FF\r\n"));
  }
}

// A pass-1 error stops the run before any output is created.
TEST(AsmRun, Pass1ErrorInAnIncludeNamesThatFileAndCreatesNoOutputs) {
  test::TTempDir dir;
  dir.Write("src/prog.pic", "start:\n INCLUDE defs.inc\n NOP\n");
  dir.Write("src/defs.inc", "; defs\n  LOOP ; no colon\n");
  TRecorder rec;
  const TRunResult r = Assemble(dir, "src/prog.pic", rec);
  EXPECT_EQ(r.Status, TRunStatus::AsmError);
  EXPECT_EQ(r.FailedPass, 1);
  EXPECT_FALSE(r.OutputsCreated);
  EXPECT_EQ(r.ErrorFile, dir.Path("src/defs.inc"));
  EXPECT_EQ(r.ErrorLineNo, 2);
  // Two blanks and "LOOP" are six characters; the error lies after them, at column 7, where
  // MarkedLine inserts "?".
  EXPECT_EQ(r.ErrorColumn, 7);
  EXPECT_EQ(r.ErrorLine, "  LOOP ; no colon");
  EXPECT_EQ(r.MarkedLine, "  LOOP? ; no colon");
  EXPECT_EQ(r.ErrorText, "illegale Operation");
  EXPECT_EQ(rec.progress, (Texts{dir.Path("src/prog.pic"), "Pass 1: "}));
  // ErrorReport filled in: pass number, file, line and column, marked line, message.
  EXPECT_EQ(rec.outcome, Texts{"Pass1   " + r.ErrorFile + " (2, 7): " + r.MarkedLine + "   " + r.ErrorText});
  EXPECT_EQ(dir.List(), Texts{"src"});
}

TEST(AsmRun, MissingIncludeIsReportedOnTheIncludingLine) {
  test::TTempDir dir;
  dir.Write("prog.pic", "x:\n INCLUDE gone.inc\n");
  TRecorder rec;
  const TRunResult r = Assemble(dir, "prog.pic", rec);
  EXPECT_EQ(r.Status, TRunStatus::AsmError);
  // A missing include is charged to the line of the including file that names it.
  EXPECT_EQ(r.ErrorFile, dir.Path("prog.pic"));
  EXPECT_EQ(r.ErrorLineNo, 2);
  EXPECT_EQ(r.ErrorText, "! kann Datei \"gone.inc\" nicht finden");
}

TEST(AsmRun, MissingSourceShowsItsTextAndNothingElse) {
  test::TTempDir dir;
  TRecorder rec;
  const TRunResult r = Assemble(dir, "nix.pic", rec);
  EXPECT_EQ(r.Status, TRunStatus::SourceMissing);
  EXPECT_FALSE(r.OutputsCreated);
  // Only the names text appears; no pass starts.
  EXPECT_EQ(rec.progress, Texts{dir.Path("nix.pic")});
  EXPECT_EQ(rec.outcome, Texts{"Datei \"" + dir.Path("nix.pic") + "\" nicht gefunden!"});
  EXPECT_EQ(r.ProblemFile, dir.Path("nix.pic"));
  EXPECT_TRUE(dir.List().empty());
}

TEST(AsmRun, HexFileIsReplacedOnlyBySuccessAndThroughItsLink) {
  test::TTempDir dir;
  dir.Write("out/kept.hex", "old");
  // prog.HEX is a symbolic link, so writing the HEX file must go through it to out/kept.hex.
  std::filesystem::create_symlink(dir.Path("out/kept.hex"), dir.Path("prog.HEX"));
  dir.Write("prog.pic", " NOP\n GOTO nowhere\n");
  TRecorder rec;
  TRunResult r = Assemble(dir, "prog.pic", rec);
  // The unknown name fails pass 2, after the outputs were opened: the listing stays, while the
  // linked HEX target keeps its old text.
  EXPECT_EQ(r.FailedPass, 2);
  EXPECT_TRUE(r.OutputsCreated);
  EXPECT_EQ(dir.Read("out/kept.hex"), "old");
  EXPECT_EQ(dir.List(), (Texts{"out", "prog.HEX", "prog.PRN", "prog.pic"}));
  EXPECT_EQ(test::TTempDir::Entries(dir.Path("out")), Texts{"kept.hex"}) << "no temporary file stays";
  EXPECT_NE(dir.Read("prog.PRN").find("*** Fehler:"), std::string::npos) << "the partial listing stays";

  dir.Write("prog.pic", " NOP\n");
  r = Assemble(dir, "prog.pic", rec);
  EXPECT_TRUE(r.Success());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("prog.HEX")));
  // One word 0000 at address 0: count 02, address 0000, type 00, data 0000. The checksum is 0x100
  // minus the byte sum 02, which is FE.
  EXPECT_EQ(dir.Read("out/kept.hex"), ":020000000000FE\r\n:00000001FF\r\n");
  EXPECT_EQ(test::TTempDir::Entries(dir.Path("out")), Texts{"kept.hex"});
}

TEST(AsmRun, OutputThatCannotBeCreatedIsAValueWithFileAndCause) {
  test::TTempDir dir;
  dir.Write("prog.pic", " NOP\n");
  // Writing a file inside prog.HEX makes prog.HEX a directory, so the HEX output cannot be
  // created.
  dir.Write("prog.HEX/keep", "");
  TRecorder rec;
  const TRunResult r = Assemble(dir, "prog.pic", rec);
  EXPECT_EQ(r.Status, TRunStatus::OutputFailed);
  EXPECT_FALSE(r.OutputsCreated);
  EXPECT_EQ(r.ProblemFile, dir.Path("prog.HEX"));
  EXPECT_EQ(r.ProblemText, "kann nicht angelegt werden: ist ein Verzeichnis");
  // The file problem also goes to ReportFileError, as "file: text".
  EXPECT_EQ(rec.errors, Texts{r.ProblemFile + ": " + r.ProblemText});
  EXPECT_EQ(dir.List(), (Texts{"prog.HEX", "prog.pic"}));
}

TEST(AsmRun, EditorRoundsHalvesToEven) {
  test::TTempDir dir;
  dir.Write("prog.pic", " DATA 2.5, 3.5\n");
  TRecorder rec;
  ASSERT_TRUE(Assemble(dir, "prog.pic", rec).Success()) << (rec.outcome.empty() ? "" : rec.outcome.back());
  // Words 0002 and 0004 are stored low byte first. The checksum is 0x100 minus 04+02+04, which is
  // F6.
  EXPECT_EQ(dir.Read("prog.HEX").substr(0, 19), ":0400000002000400F6");
}

}  // namespace
}  // namespace zoviv::files
