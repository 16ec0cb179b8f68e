// One assembler run on real files: pass 1, the outputs, pass 2, the listing's tail.
//
// Usage (both programs):
//
//   zoviv::files::TRunOptions options;
//   options.Rounding = zoviv::TRounding::HalfEven;     // Kalvor: HalfAwayFromZero
//   options.AddressListRequested = false;              // Kalvor's -L: symbol list in the listing
//   options.Texts.Names = "{source}";                  // every text is optional; empty = not shown
//   options.Texts.Pass1 = "Pass 1: ";
//   ...
//   const zoviv::files::TFileNames names = zoviv::files::NamesForSource(path);  // Kalvor: DeriveFileNames
//   const zoviv::files::TRunResult r = zoviv::files::RunAssembly(names, options, output);
//
// Link the library zoviv_files. The run reports its steps through `output` (TRunOutput):
// Progress gets Names, Pass1, Pass2 and Done as the steps happen; Outcome gets, by how the run
// ends: SourceMissing or SourceProblem (the source cannot be opened), ErrorReport (pass 1
// failed), OutputProblem (an output cannot be created or written), Pass2Failed + ErrorReport
// (pass 2 failed; an OutputProblem may come first), or Summary (success). ReportError and
// ReportFileError get the error's place or file. Texts hold placeholders in braces that the run
// fills in; the result carries every figure, so a program may also build its own texts from it
// (e.g. leave ErrorReport empty and show r.MarkedLine / r.ErrorText its own way). Order of a run:
//   1. Names; a source that cannot be opened ends the run (SourceMissing / SourceProblem).
//   2. Pass1, pass 1. An error ends the run: no HEX file or listing is created or touched.
//   3. Pass2; a HEX or listing name that is one of the sources, or an output that cannot be
//      created, ends the run (OutputProblem). The listing header is written, then pass 2.
//   4. Success: Done, listing summary, Summary. Failure: the listing keeps the lines so far.
//   5. Always: an empty line and (when requested) the symbol list end the listing.
//   The HEX file is written beside its place and takes it only when the whole run succeeded, so a
//   failed run leaves no new HEX file and an existing one untouched.
#pragma once

#include <cstdint>
#include <string>

#include "FileNames.h"
#include "RunObserver.h"
#include "RunOutput.h"
#include "Zoviv.h"

namespace zoviv::files {

/// What a program shows during a run (UTF-8, "\r" between lines; an empty text is not shown).
/// Placeholders: {source} {hex} {list} {file} {problem} {code} {fuses} {id} {verdict} {pass}
/// {marked} {message} {line} {column}, each as listed beside the text that may use it.
struct TRunTexts {
  std::string Names;           ///< Progress, first: {source} {hex} {list}
  std::string Pass1;           ///< Progress, pass 1 begins
  std::string Pass2;           ///< Progress, pass 1 succeeded and pass 2 begins
  std::string Done;            ///< Progress, pass 2 succeeded
  std::string SourceMissing;   ///< Outcome: {source} does not exist
  std::string SourceProblem;   ///< Outcome: {file} exists but cannot be read; {problem} says why
  std::string OutputProblem;   ///< Outcome: HEX file or listing {file} cannot be created or written: {problem}
  std::string Summary;         ///< Outcome after success: {code} (4 hex digits) {fuses} {id} {verdict}
  std::string FusesOk;         ///< {fuses} when the configuration word was placed
  std::string FusesMissing;    ///< {fuses} otherwise
  std::string IdOk;            ///< {id} when ID words were placed
  std::string IdMissing;       ///< {id} otherwise
  std::string VerdictOk;       ///< {verdict} when the configuration word was placed
  std::string VerdictNoFuses;  ///< {verdict} otherwise
  std::string Pass2Failed;     ///< Outcome, before the error report of a failed pass 2
  std::string ErrorReport;     ///< Outcome: {pass} {marked} {message} {file} {line} {column}
};

/// How a run is made.
struct TRunOptions {
  zoviv::TRounding Rounding = zoviv::TRounding::HalfAwayFromZero;
  bool AddressListRequested = false;  ///< write the symbol list at the end of the listing
  TRunTexts Texts;
  TRunObserver* Observer = nullptr;  ///< told the files, the listed lines and the symbols (optional)
};

/// How a run ended.
enum class TRunStatus {
  Ok,                ///< both passes succeeded, HEX file and listing written
  SourceMissing,     ///< the main source does not exist; nothing else happened
  SourceUnreadable,  ///< the main source exists but cannot be read (ProblemFile/ProblemText)
  AsmError,          ///< pass 1 or pass 2 failed (FailedPass and the Error fields)
  OutputFailed,      ///< an output could not be created or written (ProblemFile/ProblemText)
};

/// Everything a program needs to know after a run (texts UTF-8).
struct TRunResult {
  TRunStatus Status = TRunStatus::SourceMissing;
  bool OutputsCreated = false;  ///< pass 2 ran: the listing was written (the HEX file only on success)
  std::int32_t CodeTop = 0;     ///< highest code address below 2000h (after success)
  bool ConfigWordSeen = false;  ///< the HEX file holds the configuration word at 2007h
  bool IdWordsSeen = false;     ///< the HEX file holds ID words at 2000h..2003h
  int FailedPass = 0;           ///< 1 or 2 after an AsmError, else 0
  std::string ErrorFile;        ///< the file being read at the error (an include file with its path)
  int ErrorLineNo = 0;          ///< line number within ErrorFile
  int ErrorColumn = 0;          ///< 1-based column in the line (may be one past its end)
  std::string ErrorLine;        ///< the failing line as read
  std::string MarkedLine;       ///< ErrorLine with "?" put before the column (appended past the end)
  std::string ErrorText;        ///< the message; one that begins with "!" concerns a file, not the line
  std::string ProblemFile;      ///< the file of a file problem (also set when pass 2 failed and an output too)
  std::string ProblemText;      ///< what went wrong with it, e.g. "kann nicht angelegt werden: ist ein Verzeichnis"

  /// True after a successful run.
  bool Success() const { return Status == TRunStatus::Ok; }
};

/// Assembles `names.SourceName` into `names.HexName` and `names.ListName`; include files named
/// without a directory are looked for in `names.SourceDir`. Never throws for file problems.
TRunResult RunAssembly(const TFileNames& names, const TRunOptions& options, TRunOutput& out);

}  // namespace zoviv::files
