// "Assemblieren" (F9): the active tab's file through both passes, the result in the status bar,
// and on an error the caret on the failing line and column.
#pragma once

#include <QString>
#include <functional>

#include "AsmRun.h"

class TFileTabSheet;
class TMainForm;
class TUiPrompts;

/// Where a run failed, as the status bar and the error jump need it.
struct TAsmErrorPlace {
  QString File;       ///< the file being read when the error arose
  int LineNo = 0;     ///< line in that file, 1-based
  int Pos = 1;        ///< column of the error, 1-based
  QString Line;       ///< the source line as read
  QString ErrorText;  ///< the message; one that begins with "!" concerns the file as a whole
};

/// The error line for the status bar: "Pass1   file (line, pos): line with ? at pos   message".
QString AsmErrorStatusText(QChar pass, const TAsmErrorPlace& place);

/// The summary of a successful run for the status bar, e.g. "Code bis 01A3h, Fuses(2007) programmiert, ...".
QString AsmSummaryText(int codeTop, bool configWordSeen, bool idWordsSeen);

/// Told about each run of the assemble command, e.g. to show what became of each line.
class TAsmRunListener {
 public:
  virtual ~TAsmRunListener() = default;
  /// Before a run: the observer of its files, lines and symbols (may be null).
  virtual zoviv::files::TRunObserver* RunStarts() = 0;
  /// After the run and its report (the error's tab is open and active then).
  virtual void RunEnded(const zoviv::files::TRunResult& result) = 0;
};

/// The assemble command of the main window.
class TAssembleCommand {
 public:
  /// Works on `form`'s active tab; `beepKind` yields the stored choice of error sound (0..6).
  TAssembleCommand(TMainForm& form, TUiPrompts& prompts, std::function<int()> beepKind);

  /// Saves the active tab, assembles its file and reports the outcome.
  void Execute();
  /// Tells `listener` (may be null) about every run from now on.
  void SetListener(TAsmRunListener* listener) { listener_ = listener; }

  /// Shows `place` in status panel 4 and puts the caret on it, opening its file when no tab holds it.
  /// A message beginning with "!" leaves `place.ErrorText` beginning with a blank.
  void GotoAsmError(QChar pass, TAsmErrorPlace& place);

 private:
  bool SaveSource(TFileTabSheet& tab);
  void Report(const zoviv::files::TRunResult& result, const QString& fileName);
  void ShowSourceMissing(const QString& fileName);
  void ShowFileProblem(const zoviv::files::TRunResult& result);
  void Fail(QChar pass, TAsmErrorPlace& place);

  TMainForm& form_;
  TUiPrompts& prompts_;
  std::function<int()> beepKind_;
  TAsmRunListener* listener_ = nullptr;
};
