/*
 * Connects assembler runs to the open tabs. RunStarts hands out a fresh TCodeInfo to fill.
 * RunEnded either makes it the shown run of every tab whose file took part, or, on failure, greys
 * the bound margins and places the error marker. last_ holds the latest successful run and is
 * shared by all margins bound to it, so one edit greys all of them. The column action switches
 * every tab's margin and is kept in the ini file. F12 and the TSymbolInfo callback lead to
 * GotoDefinition, which opens the defining file when needed and maps the stored line through that
 * tab's edits.
 */
#include "CodeView.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "CodeInfo.h"
#include "CodeMargin.h"
#include "Editor.h"
#include "ErrorMarker.h"
#include "FileTabSheet.h"
#include "IniFile.h"
#include "MainUnit.h"
#include "SessionState.h"
#include "SymbolInfo.h"

namespace {

const QString kColumnKey = QStringLiteral("CodeColumn");

QString MessageOf(const zoviv::files::TRunResult& result) {
  QString text = QString::fromStdString(result.ErrorText);
  // A leading '!' becomes a space, which trimmed() then removes.
  if (text.startsWith(u'!')) text[0] = u' ';
  return text.trimmed();
}

// The definition's line in the middle of the view, the caret on the name.
void ShowDefinition(TEditor& editor, int line, const QString& name) {
  // When the name is not on the line, the caret goes to column 0. SetCaret takes 1-based values,
  // hence the + 1 on both.
  const int column = std::max(0, static_cast<int>(editor.text(line).indexOf(name)));
  editor.setFocus();
  editor.SetCaret(line + 1, column + 1);
  const long onScreen = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  // Scrolls so that the line sits mid-view; near the top of the file the first line is clamped to
  // 0.
  editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                       static_cast<unsigned long>(std::max(0L, line - onScreen / 2)));
}

}  // namespace

TCodeView::TCodeView(TMainForm& form, QMenu& projekt) : QObject(&form), form_(form) {
  column_ = new QAction(QStringLiteral("Code-Spalte anzeigen"), this);
  column_->setObjectName(QStringLiteral("PM_CodeSpalte"));
  column_->setCheckable(true);
  // On by default; Load may switch it off.
  column_->setChecked(true);
  connect(column_, &QAction::toggled, this, &TCodeView::SetColumnVisible);
  projekt.addAction(column_);

  goto_ = new QAction(QStringLiteral("Gehe zu Definition"), this);
  goto_->setObjectName(QStringLiteral("GeheZuDefinition"));
  goto_->setShortcut(Qt::Key_F12);
  connect(goto_, &QAction::triggered, this, &TCodeView::GotoDefinitionAtCaret);
  form.addAction(goto_);
}

TCodeView::~TCodeView() = default;

bool TCodeView::ColumnVisible() const { return column_->isChecked(); }

void TCodeView::SetColumnVisible(bool visible) {
  column_->setChecked(visible);
  // Of creates the margin of any tab that has none yet.
  for (int i = 0; i < form_.TabCount(); ++i) TCodeMargin::Of(form_.Tab(i)->Editor())->SetColumnVisible(visible);
}

void TCodeView::Load(const TIniFile& ini) { SetColumnVisible(ini.ReadBool(kMainSection, kColumnKey, true)); }

void TCodeView::Save(TIniFile& ini) const { ini.WriteBool(kMainSection, kColumnKey, ColumnVisible()); }

void TCodeView::TabOpened(TFileTabSheet* tab) {
  TEditor* editor = tab->Editor();
  TSymbolInfo::Attach(editor, [this](TEditor* from, const QString& name) { GotoDefinition(from, name); });
  // Creates the tab's error marker now, so later calls find it.
  TErrorMarker::Of(editor);
  TCodeMargin::Of(editor)->SetColumnVisible(ColumnVisible());
  Bind(tab);
}

// A tab of a file the last run read shows that run; a tab that holds unsaved changes shows it stale.
void TCodeView::Bind(TFileTabSheet* tab) {
  if (!last_) return;
  const int file = last_->Info->FileOf(tab->FileName());
  // A tab whose file the run did not read keeps whatever it showed before.
  if (file < 0) return;
  TCodeMargin* margin = TCodeMargin::Of(tab->Editor());
  // A tab already bound to this run keeps its recorded edits.
  if (margin->Run() == last_) return;
  // Unsaved changes mean the text may not match the run. This marks the shared run stale for every
  // tab.
  if (tab->Editor()->isModified()) last_->Stale = true;
  margin->Bind(last_, file);
}

zoviv::files::TRunObserver* TCodeView::RunStarts() {
  collecting_ = std::make_shared<TCodeInfo>();
  return collecting_.get();
}

void TCodeView::RunEnded(const zoviv::files::TRunResult& result) {
  // The move empties collecting_, so a second RunEnded without a RunStarts does nothing.
  const std::shared_ptr<TCodeInfo> info = std::move(collecting_);
  if (!info) return;
  // Every run end clears the error markers of all tabs, whatever its result.
  for (int i = 0; i < form_.TabCount(); ++i) TErrorMarker::Of(form_.Tab(i)->Editor())->Clear();
  if (result.Success()) {
    // A new TShownRun starts with Stale false, while margins of other files keep showing the older
    // run.
    last_ = std::make_shared<TShownRun>();
    last_->Info = info;
    for (int i = 0; i < form_.TabCount(); ++i) Bind(form_.Tab(i));
    return;
  }
  // What the tabs of the failed run's files show is out of date now.
  for (int i = 0; i < form_.TabCount(); ++i) {
    TCodeMargin* margin = TCodeMargin::Of(form_.Tab(i)->Editor());
    // Only tabs whose files the failed run read are greyed.
    if (margin->Run() && info->FileOf(form_.Tab(i)->FileName()) >= 0) {
      margin->Run()->Stale = true;
      margin->update();
    }
  }
  // Only an assembler error carries a file, line and column to mark.
  if (result.Status != zoviv::files::TRunStatus::AsmError) return;
  if (TFileTabSheet* tab = form_.FindFileTab(QDir::cleanPath(QString::fromStdString(result.ErrorFile))))
    TErrorMarker::Of(tab->Editor())->Show(result.ErrorLineNo, result.ErrorColumn, MessageOf(result));
}

void TCodeView::GotoDefinitionAtCaret() {
  TFileTabSheet* tab = form_.ActiveTab();
  if (!tab) return;
  TEditor* editor = tab->Editor();
  GotoDefinition(editor, TSymbolInfo::NameAt(editor, editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
}

void TCodeView::GotoDefinition(TEditor* editor, const QString& name) {
  const std::shared_ptr<TShownRun> run = TCodeMargin::Of(editor)->Run();
  const TSymbolEntry* symbol = TSymbolInfo::Find(editor, name);
  // The symbol must come from a listed line of the run, not only from its symbol table.
  if (!run || !symbol || symbol->File < 0) return;
  const QString file = QDir::cleanPath(run->Info->FilePath(symbol->File));
  TFileTabSheet* tab = form_.FindFileTab(file);
  if (tab) {
    form_.ActivateTab(tab);
  } else {
    if (!QFileInfo(file).isFile() || !form_.OpenFileTab(file, true)) return;
    tab = form_.ActiveTab();
  }
  TCodeMargin* target = TCodeMargin::Of(tab->Editor());
  // When the target tab shows the same run, the stored line is mapped through its edits; otherwise
  // it is used as written in the run.
  const int line = target->Run() == run ? target->DocLine(symbol->LineNo) : symbol->LineNo - 1;
  // Clamped to the tab's lines, since edits or another run may have shortened the file.
  ShowDefinition(*tab->Editor(), std::clamp(line, 0, std::max(0, tab->Editor()->lines() - 1)), name);
}
