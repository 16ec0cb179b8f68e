/*
 * Builds Orvix's main window and runs its life cycle. The constructor first creates the menus,
 * tool bar, page control and status bar, because later parts look them up. Printing finds its
 * actions by object name, the code view finds the Projekt menu, and the session state takes the
 * recent-files submenu. FormCreate loads the saved state, the first activation reopens the files
 * left open at exit, and a close runs the close query before SaveState writes the state back.
 */
#include "MainUnit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "AboutUnit.h"
#include "AssembleCommand.h"
#include "CodeView.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "FileTabSheet.h"
#include "Highlighter.h"
#include "OrvixPaths.h"
#include "Printing.h"
#include "SearchReplace.h"
#include "SessionState.h"

namespace {

// This is the starting size; the minimum below keeps the tool bar and status panels usable.
constexpr int kDesignedWidth = 660;
constexpr int kDesignedHeight = 470;
constexpr int kMinimumWidth = 630;
constexpr int kMinimumHeight = 450;

}  // namespace

TMainForm::TMainForm(std::unique_ptr<TUiPrompts> prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(std::move(prompts)) {
  // A null prompts object falls back to the real dialogs, so later members can use prompts_
  // without checking it.
  if (!prompts_) prompts_ = std::make_unique<TDialogPrompts>(this);
  setWindowTitle(QStringLiteral("Orvix"));
  resize(kDesignedWidth, kDesignedHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setContextMenuPolicy(Qt::NoContextMenu);  // the tool bar stays; no menu to hide it
  CreateMenus();
  CreateToolBar();
  CreatePageControl();
  CreateStatusBar();
  // The search gets a getter rather than an editor, so each command works on whichever tab is
  // active at that moment, or receives null when none is open.
  search_ = new TSearchReplace(*prompts_, this, [this] { return ActiveEditor(); });
  aboutForm_ = new TAboutForm(this);
  // This must come after CreateMenus and CreatePageControl, since it looks up the print actions by
  // name and follows the current tab.
  CreatePrinting();
  // Asked at each assembler error, so a sound chosen in "Optionen" counts at once.
  assembleCommand_ =
      std::make_unique<TAssembleCommand>(*this, *prompts_, [this] { return editorSettings_->BeepKind(); });
  // This needs the Projekt menu built by CreateMenus, and must exist before FormCreate because
  // LoadState reads the code view's settings.
  codeView_ = new TCodeView(*this, *menuBar()->findChild<QMenu*>(QStringLiteral("MNU_Projekt")));
  assembleCommand_->SetListener(codeView_);
  // This comes last. It loads state into the code view and fills the combo from CreateToolBar, and
  // it also creates editorSettings_, which the assembler's sound getter reads only later, at an
  // error.
  FormCreate();
}

// The tabs go first, while the window their editors report to is still whole.
TMainForm::~TMainForm() {
  while (TabCount() > 0) CloseTab(Tab(0));
}

// editorSettings_ and session_ must exist before LoadState fills them. The combo is filled while
// hilitComboArmed_ is still false, so its text changes do not switch the highlighter.
void TMainForm::FormCreate() {
  editorSettings_ = new TEditorSettings(this);
  appDir_ = QCoreApplication::applicationDirPath() + QDir::separator();
  session_ = new TSessionState(fmHistorie_, this);
  connect(session_, &TSessionState::RecentFileChosen, this, &TMainForm::RecentFileClick);
  LoadState();
  highlighter_ = new THighlighter(SyntaxDirs(), this);
  highlighter_->FillCombo(*hilitCombo_);
  printing_->InstallDefaultHeaderFooter();
}

// Runs only at the first activation: arming the combo and reopening the files of the last session
// wait until then.
void TMainForm::FormActivate() {
  if (activated_) return;
  activated_ = true;
  hilitComboArmed_ = true;
  ReopenFiles();
}

// The close query never refuses because of a question; only a save the user asked for and that
// failed keeps the window open, so that text is not lost.
void TMainForm::FormCloseQuery(bool& canClose) {
  // Each tab is entered into the recent files before its prompt, so the tabs passed before a
  // failed save stay remembered even though the window stays open.
  for (int i = 0; i < TabCount(); ++i) {
    TFileTabSheet* tab = Tab(i);
    RememberClosedFile(tab);
    if (tab->Editor()->isModified() && !AskSaveTab(tab)) {
      canClose = false;
      return;
    }
  }
  // This is reached only when no save failed, and the flags are cleared even on tabs the user
  // chose not to save.
  for (int i = 0; i < TabCount(); ++i) Tab(i)->Editor()->setModified(false);
}

void TMainForm::FormClose() { SaveState(); }

// The state is saved only when the close query lets the close go ahead.
void TMainForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QMainWindow::changeEvent(event);
}

int TMainForm::TabCount() const { return seitenContainer_->count(); }

TFileTabSheet* TMainForm::Tab(int index) const { return qobject_cast<TFileTabSheet*>(seitenContainer_->widget(index)); }

TFileTabSheet* TMainForm::ActiveTab() const { return qobject_cast<TFileTabSheet*>(seitenContainer_->currentWidget()); }

TEditor* TMainForm::ActiveEditor() const {
  TFileTabSheet* tab = ActiveTab();
  return tab ? tab->Editor() : nullptr;
}

// std::array::at throws std::out_of_range for an index outside 0..4.
QString TMainForm::StatusPanelText(int index) const { return statusPanels_.at(index)->text(); }

void TMainForm::SetStatusPanelText(int index, const QString& text) { statusPanels_.at(index)->setText(text); }

void TMainForm::EditorStatusChange(TEditor* editor) {
  if (!editor || editor != ActiveEditor()) return;
  const TEditorStatus status = editor->TakeStatus();
  SetStatusPanelText(4, {});
  SetStatusPanelText(
      1, status.Line > 0 && status.Column > 0 ? QString::asprintf(" %6d:%3d ", status.Line, status.Column) : QString());
  SetStatusPanelText(2, status.Modified ? QStringLiteral("Geändert") : QString());
  SetStatusPanelText(3, status.Overwrite ? QStringLiteral("Überschreiben") : QStringLiteral("Einfügen"));
}

void TMainForm::UeberOrvixClick() { prompts_->ShowModal(*aboutForm_); }
