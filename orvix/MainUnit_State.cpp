// What survives a restart: window placement, editor options, the files open at exit and the recent files.
#include <QAction>
#include <QFileInfo>
#include <QTabWidget>

#include "CodeView.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "FileTabSheet.h"
#include "IniFile.h"
#include "MainUnit.h"
#include "OrvixPaths.h"
#include "SessionState.h"

namespace {

TFileEntry EntryOf(const TFileTabSheet& tab) {
  return {tab.FileName(), tab.Editor()->CaretLine(), tab.Editor()->CaretColumn()};
}

// The caret at `line` and `column`, its line in the middle of the view.
void PlaceCaret(TEditor& editor, int line, int column) {
  editor.SetCaret(line, column);
  const long linesOnScreen = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  editor.setFirstVisibleLine(std::max(0, editor.CaretLine() - 1 - static_cast<int>(linesOnScreen / 2)));
}

}  // namespace

// A damaged or unreadable ini never stops the start: whatever does not read keeps its default.
void TMainForm::LoadState() {
  TIniFile ini(IniFilePath());
  QString ignored;
  ini.Load(ignored);
  TSessionState::LoadWindow(ini, *this);  // features with keys of their own in section Main read them here too
  editorSettings_->Load(ini);
  codeView_->Load(ini);
  session_->LoadClosedFiles(ini);
  if (session_->LoadOpenFiles(ini)) ini.Save(ignored);  // the keys of vanished files go at once
}

// The window closes whatever happens here; a file that cannot be written is reported once.
void TMainForm::SaveState() {
  TIniFile ini(IniFilePath());
  QString error;
  ini.Load(error);
  TSessionState::SaveWindow(ini, *this);  // and write them here
  QStringList failures;
  if (QString keysError; !editorSettings_->Save(ini, keysError)) failures << keysError;
  codeView_->Save(ini);
  session_->SaveClosedFiles(ini);
  QList<TFileEntry> tabs;
  for (int k = 0; k < TabCount(); ++k) tabs << EntryOf(*Tab(k));
  TSessionState::SaveOpenFiles(ini, tabs);
  if (!ini.Save(error))
    failures.prepend(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden (%2).").arg(ini.Path(), error));
  if (!failures.isEmpty()) prompts_->ShowMessage(QStringLiteral("Fehler"), failures.join(u'\n'));
}

void TMainForm::ReopenFiles() {
  for (const TFileEntry& entry : session_->OpenFiles()) {
    if (!QFileInfo(entry.FileName).isFile()) continue;
    if (TEditor* editor = OpenFileTab(entry.FileName, true)) PlaceCaret(*editor, entry.Line, entry.Column);
  }
}

void TMainForm::RememberClosedFile(TFileTabSheet* tab) { session_->Remember(EntryOf(*tab)); }

void TMainForm::RecentFileClick(QAction* item) {
  const auto index = static_cast<std::size_t>(item->data().toInt());
  if (index >= session_->ClosedFiles().size()) return;
  const QString name = session_->ClosedFiles()[index].FileName;
  if (TFileTabSheet* tab = FindFileTab(name)) {
    seitenContainer_->setCurrentWidget(tab);
    prompts_->Sound(TSoundKind::Default);
    return;
  }
  if (!QFileInfo(name).isFile()) {
    prompts_->ShowMessage(QStringLiteral("Fehler"),
                          QStringLiteral("Kann die Datei ") + name + QStringLiteral(" nicht finden"));
    return;
  }
  const TFileEntry position = TSessionState::PositionOfItem(*item);
  if (TEditor* editor = OpenFileTab(name, true)) PlaceCaret(*editor, position.Line, position.Column);
}
