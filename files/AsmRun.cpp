/*
 * Runs one assembly over real files and turns its course into texts and a result. RunAssembly
 * builds a TRun and attaches the observer; Go then opens the main source and runs pass 1, and
 * Pass2 checks and creates the outputs, runs pass 2 and closes them. Each step records its outcome
 * in r_, which Go returns. Texts come from the caller's templates through Fill, and empty ones are
 * dropped. TFileHost serves the core as its TAsmHost and also serves the run's own file steps.
 */
#include "AsmRun.h"

#include <cerrno>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "FileHost.h"
#include "IoText.h"
#include "ListTexts.h"
#include "TextCodec.h"

namespace zoviv::files {
namespace {

using TFields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The template with each "{name}" of `fields` replaced; inserted values are not scanned again.
std::string Fill(std::string_view pattern, TFields fields) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    bool replaced = false;
    if (pattern[i] == '{') {
      for (const auto& [name, value] : fields) {
        // A field matches only when its whole name is followed by '}'. With code = "01FF",
        // "{code}h" gives "01FFh", while "{cod}" or an unknown name is copied literally, braces
        // included. Because i advances through the pattern and never through out, braces inside a
        // value stay literal.
        if (pattern.compare(i + 1, name.size(), name) != 0 || pattern.substr(i + 1 + name.size(), 1) != "}") continue;
        out.append(value);
        i += name.size() + 2;
        replaced = true;
        break;
      }
    }
    if (!replaced) out.push_back(pattern[i++]);
  }
  return out;
}

// One run: the state, the files and where its texts go.
class TRun {
 public:
  // host_ is declared before asm_, so it is built first and the assembler receives a constructed
  // host; the member order must stay that way.
  TRun(const TFileNames& names, const TRunOptions& options, TRunOutput& out)
      : n_(names),
        texts_(options.Texts),
        out_(out),
        host_(names.SourceDir),
        asm_(host_, {options.Rounding, options.AddressListRequested}) {}

  TRunResult Go();
  /// Tells `observer` (may be null) the files, the listed lines and the symbols.
  void Observe(TRunObserver* observer) {
    // Must be called before Go, because OpenMain numbers the main source only when an observer is
    // set.
    observer_ = observer;
    host_.SetObserver(observer);
  }

 private:
  void Progress(std::string_view text) {
    if (!text.empty()) out_.Progress(text);
  }
  void Outcome(std::string_view text) {
    if (!text.empty()) out_.Outcome(text);
  }
  bool OpenSource();
  void FileProblem(std::string_view pattern, const std::string& file, std::string problem);
  bool OutputsClashWithSources();
  bool Pass2();
  void WriteListSummary();
  void Summary();
  void ErrorReport();
  void ReportSymbols();

  const TFileNames& n_;
  const TRunTexts& texts_;
  TRunOutput& out_;
  TFileHost host_;
  zoviv::TAssembler asm_;
  TRunResult r_;
  TRunObserver* observer_ = nullptr;
};

void TRun::FileProblem(std::string_view pattern, const std::string& file, std::string problem) {
  Outcome(Fill(pattern, {{"file", file}, {"problem", problem}}));
  out_.ReportFileError(file, problem);
  r_.ProblemFile = file;
  r_.ProblemText = std::move(problem);
}

bool TRun::OpenSource() {
  const int err = host_.OpenMain(n_.SourceName);
  if (err == 0) return true;
  // A missing file, or a path through a non-directory, counts as a missing source with a fixed
  // text. Any other error makes the source unreadable, with its cause appended.
  if (err == ENOENT || err == ENOTDIR) {
    r_.Status = TRunStatus::SourceMissing;
    Outcome(Fill(texts_.SourceMissing, {{"source", n_.SourceName}}));
    out_.ReportFileError(n_.SourceName, text::DateiFehlt);
    r_.ProblemFile = n_.SourceName;
    r_.ProblemText = text::DateiFehlt;
    return false;
  }
  r_.Status = TRunStatus::SourceUnreadable;
  FileProblem(texts_.SourceProblem, n_.SourceName, std::string(text::NichtLesbar).append(CauseText(err)));
  return false;
}

// An output name that is one of the sources would destroy it when the outputs are created.
bool TRun::OutputsClashWithSources() {
  // The first clashing output ends the check, so only one problem is reported even if both names
  // are sources.
  for (const std::string* name : {&n_.HexName, &n_.ListName}) {
    if (!host_.IsSource(*name)) continue;
    FileProblem(texts_.OutputProblem, *name, std::string(text::IstQuelle));
    return true;
  }
  return false;
}

void TRun::WriteListSummary() {
  const zoviv::TRunSummary sum = asm_.Summary();
  const std::string top = zoviv::Hex4(static_cast<std::uint32_t>(sum.CodeTop));
  for (const std::string_view part :
       {text::ListShort, text::ListEol, text::ListCodeBis, std::string_view(top), text::ListKeineFehler, text::ListEol,
        sum.ConfigWordSeen ? text::ListFusesOk : text::ListFusesFehlen, text::ListEol,
        sum.IdWordsSeen ? text::ListIdOk : text::ListIdFehlen, text::ListEol})
    host_.WriteList(part);
}

void TRun::Summary() {
  const zoviv::TRunSummary sum = asm_.Summary();
  r_.CodeTop = sum.CodeTop;
  r_.ConfigWordSeen = sum.ConfigWordSeen;
  r_.IdWordsSeen = sum.IdWordsSeen;
  const std::string top = zoviv::Hex4(static_cast<std::uint32_t>(sum.CodeTop));
  Outcome(Fill(texts_.Summary, {{"code", top},
                                {"fuses", sum.ConfigWordSeen ? texts_.FusesOk : texts_.FusesMissing},
                                {"id", sum.IdWordsSeen ? texts_.IdOk : texts_.IdMissing},
                                {"verdict", sum.ConfigWordSeen ? texts_.VerdictOk : texts_.VerdictNoFuses}}));
}

// Pass 2 with its outputs; false when the run failed.
bool TRun::Pass2() {
  if (OutputsClashWithSources()) {
    r_.Status = TRunStatus::OutputFailed;
    return false;
  }
  if (!host_.CreateOutputs(n_.HexName, n_.ListName)) {
    // CreateOutputs stops at the first failure (HEX file first, then listing), so this names the
    // output that failed. CloseOutputs(false) then closes both outputs and discards the HEX file.
    const TOutFile& failed = *host_.FailedOutput();
    FileProblem(texts_.OutputProblem, failed.Name(),
                std::string(text::NichtAnlegbar).append(CauseText(failed.Error())));
    host_.CloseOutputs(false);
    r_.Status = TRunStatus::OutputFailed;
    return false;
  }
  r_.OutputsCreated = true;
  host_.WriteList(text::ListEol);
  host_.WriteList(text::ListTitle);
  host_.WriteList(text::ListEol);
  // The symbol list is written after pass 2 whether or not it succeeded, so a failed listing still
  // ends with an empty line and the list when it was requested.
  const bool ok = asm_.Pass2(true, true);
  if (ok) WriteListSummary();
  host_.WriteList(text::ListEol);
  asm_.WriteSymbolList();
  // Passing ok keeps the HEX file only on success. A write error is reported even after a failed
  // pass, so ProblemFile can be set beside an AsmError, whose status wins below.
  const bool written = host_.CloseOutputs(ok);
  if (!written) {
    const TOutFile& failed = *host_.FailedOutput();
    FileProblem(texts_.OutputProblem, failed.Name(),
                std::string(text::NichtSchreibbar).append(CauseText(failed.Error())));
  }
  if (!ok) {
    r_.Status = TRunStatus::AsmError;
    r_.FailedPass = 2;
    Outcome(texts_.Pass2Failed);
    return false;
  }
  if (!written) {
    r_.Status = TRunStatus::OutputFailed;
    return false;
  }
  r_.Status = TRunStatus::Ok;
  // ReportSymbols dereferences observer_, which is why it needs this check.
  if (observer_) ReportSymbols();
  Progress(texts_.Done);
  Summary();
  return true;
}

void TRun::ReportSymbols() {
  asm_.ForEachSymbol([this](const zoviv::TSymbolView& symbol) { observer_->Symbol(symbol); });
}

// The failing line with "?" at the error column, the message and the place.
void TRun::ErrorReport() {
  const zoviv::TAsmFailure failure = asm_.Failure();
  // A nonzero column from the host overrides the core's column.
  const int pos = host_.FaultColumn() != 0 ? host_.FaultColumn() : failure.Column;
  std::string marked = failure.Line;
  // The '?' goes before the column. For "MOVLW 5" with column 7 it is inserted at index 6, giving
  // "MOVLW ?5". Column 8 lies past the end and appends it, and a column of 0 or less puts it
  // first.
  if (pos > static_cast<int>(marked.size()))
    marked += '?';
  else
    marked.insert(static_cast<std::size_t>(pos > 0 ? pos - 1 : 0), 1, '?');
  r_.ErrorFile = host_.FileAt(failure.IncludeDepth);
  r_.ErrorLineNo = failure.LineNo;
  r_.ErrorColumn = pos;
  // The core's texts are Windows-1252, while the result and the templates are UTF-8.
  r_.ErrorLine = zoviv::Cp1252ToUtf8(failure.Line);
  r_.MarkedLine = zoviv::Cp1252ToUtf8(marked);
  r_.ErrorText = zoviv::Cp1252ToUtf8(failure.Text);
  const std::string pass = std::to_string(r_.FailedPass);
  const std::string line = std::to_string(r_.ErrorLineNo);
  const std::string column = std::to_string(pos);
  Outcome(Fill(texts_.ErrorReport, {{"pass", pass},
                                    {"marked", r_.MarkedLine},
                                    {"message", r_.ErrorText},
                                    {"file", r_.ErrorFile},
                                    {"line", line},
                                    {"column", column}}));
  out_.ReportError(r_.ErrorFile, r_.ErrorLineNo, pos, r_.ErrorText);
}

TRunResult TRun::Go() {
  Progress(Fill(texts_.Names, {{"source", n_.SourceName}, {"hex", n_.HexName}, {"list", n_.ListName}}));
  if (!OpenSource()) return r_;
  Progress(texts_.Pass1);
  if (!asm_.Pass1()) {
    r_.Status = TRunStatus::AsmError;
    r_.FailedPass = 1;
  } else {
    Progress(texts_.Pass2);
    Pass2();
  }
  // Only assembler errors get the marked-line report, because source and output problems were
  // reported where they occurred.
  if (r_.Status == TRunStatus::AsmError) ErrorReport();
  host_.CloseSources();
  return r_;
}

}  // namespace

TRunResult RunAssembly(const TFileNames& names, const TRunOptions& options, TRunOutput& out) {
  TRun run(names, options, out);
  run.Observe(options.Observer);
  return run.Go();
}

}  // namespace zoviv::files
