// What the assembler made of the sources, shown in the editors: the code column ("Code-Spalte
// anzeigen" in "Projekt"), the error mark of a failed run, symbol tool tips and "Gehe zu Definition" (F12).
#pragma once

#include <QObject>
#include <memory>

#include "AssembleCommand.h"

class QAction;
class QMenu;
class TCodeInfo;
class TEditor;
class TFileTabSheet;
class TIniFile;
class TMainForm;
struct TShownRun;

/// The code view of the main window: owns its actions and the last successful run.
class TCodeView : public QObject, public TAsmRunListener {
  Q_OBJECT

 public:
  /// Adds "Code-Spalte anzeigen" to `projekt` and the F12 action to `form`.
  TCodeView(TMainForm& form, QMenu& projekt);
  ~TCodeView() override;

  /// Sets up a new tab's editor and shows the last run's data when its file took part.
  void TabOpened(TFileTabSheet* tab);
  /// True while the code column is switched on.
  bool ColumnVisible() const;
  /// Switches the code column on or off in every editor.
  void SetColumnVisible(bool visible);
  /// Reads whether the code column is on (key "CodeColumn" in section "Main"; on when missing).
  void Load(const TIniFile& ini);
  /// Writes whether the code column is on.
  void Save(TIniFile& ini) const;
  /// Jumps to the line that defined `name` in the run `editor` shows, opening its file if needed.
  void GotoDefinition(TEditor* editor, const QString& name);

  zoviv::files::TRunObserver* RunStarts() override;
  void RunEnded(const zoviv::files::TRunResult& result) override;

 private:
  void GotoDefinitionAtCaret();
  void Bind(TFileTabSheet* tab);
  void StaleChanged();

  TMainForm& form_;
  QAction* column_;
  QAction* goto_;
  std::shared_ptr<TCodeInfo> collecting_;
  std::shared_ptr<TShownRun> last_;
};
