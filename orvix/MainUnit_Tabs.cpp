// The page control: opening, finding and closing tabs, switching between them, the tab popup.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "CodeView.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "FileTabSheet.h"
#include "Highlighter.h"
#include "MainUnit.h"

TEditor* TMainForm::OpenFileTab(const QString& fileName, bool hasFileName) {
  auto* tab = new TFileTabSheet(fileName, hasFileName);
  highlighter_->Attach(tab->Editor());  // before the text arrives, so that only what is shown gets styled
  QString error;
  if (!tab->Load(error)) {
    delete tab;
    prompts_->ShowMessage(QStringLiteral("Fehler"), error);
    return nullptr;
  }
  TEditor* editor = tab->Editor();
  editorSettings_->ApplyToNewEditor(*editor);
  editor->ReleaseKeys(WindowShortcuts());
  connect(editor, &TEditor::StatusChange, this, &TMainForm::EditorStatusChange);
  codeView_->TabOpened(tab);
  seitenContainer_->setCurrentIndex(seitenContainer_->addTab(tab, tab->Caption()));
  editor->setFocus();
  EditorStatusChange(editor);
  return editor;
}

TFileTabSheet* TMainForm::FindFileTab(const QString& fileName) const {
  for (int i = 0; i < TabCount(); ++i)
    if (Tab(i)->FileName() == fileName) return Tab(i);
  return nullptr;
}

void TMainForm::ActivateTab(TFileTabSheet* tab) { seitenContainer_->setCurrentWidget(tab); }

void TMainForm::CloseTab(TFileTabSheet* tab) {
  seitenContainer_->removeTab(seitenContainer_->indexOf(tab));
  delete tab;
}

void TMainForm::SeitenContainerChange(int index) {
  if (index < 0) {
    for (int panel = 1; panel <= 3; ++panel) SetStatusPanelText(panel, {});
    return;
  }
  EditorStatusChange(Tab(index)->Editor());
}

// Presses on the tabs arrive at the tab bar, presses beside them at the page control. The tab bar
// passes presses other than the left button on to the page control; they are handled here once.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  QTabBar* bar = seitenContainer_->tabBar();
  if (event->type() != QEvent::MouseButtonPress || (watched != seitenContainer_ && watched != bar))
    return QMainWindow::eventFilter(watched, event);
  const auto* press = static_cast<QMouseEvent*>(event);
  SeitenContainerMouseDown(press->button(),
                           static_cast<QWidget*>(watched)->mapTo(seitenContainer_, press->position().toPoint()));
  return watched == bar && press->button() != Qt::LeftButton;
}

void TMainForm::SeitenContainerMouseDown(Qt::MouseButton button, QPoint pos) {
  SetStatusPanelText(4, {});
  if (button != Qt::RightButton) return;
  QTabBar* bar = seitenContainer_->tabBar();
  const int index = bar->tabAt(bar->mapFrom(seitenContainer_, pos));
  if (index < 0) return;
  seitenContainer_->setCurrentIndex(index);
  QString caption = QStringLiteral("Datei \"") + Tab(index)->FileName() + QStringLiteral("\" schliessen");
  dateischliessen1_->setText(caption.replace(u'&', QStringLiteral("&&")));  // shown as typed, no mnemonic
  tabPopup_->popup(TabPopupPos(pos.y()));
}

// The popup opens at a fixed x near the page control's left edge, just below the click; the frame's
// left and top edge stand for the window's, without title bar or border added.
QPoint TMainForm::TabPopupPos(int y) const {
  constexpr int kOffset = 10;
  const QPoint pageControl = seitenContainer_->mapTo(this, QPoint(0, 0));
  return frameGeometry().topLeft() + pageControl + QPoint(kOffset, y + kOffset);
}
