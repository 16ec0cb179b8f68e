// The file commands: new, open, save, save as, save all, close, close all, exit, and the save prompt.
#include <QFileInfo>
#include <QTabWidget>

#include "Editor.h"
#include "FileTabSheet.h"
#include "MainUnit.h"

namespace {

// Qt reads the patterns from the last parentheses; the dialog shows only the caption before them.
const QStringList kOpenFilters{
    QStringLiteral("PIC Quellen (*.pic,*.asm) (*.pic *.asm)"),
    QStringLiteral("Pascal Quellen (*.pas,*.dpr) (*.pas *.dpr)"),
    QStringLiteral("C Quellen (*.c, *.h) (*.c *.h)"),
    QStringLiteral("Texte (*.txt) (*.txt)"),
    QStringLiteral("alle Dateien (*)"),
};

}  // namespace

void TMainForm::FM_NeuClick() {
  OpenFileTab(QStringLiteral("NoName%1.pic").arg(newFileCount_), false);
  ++newFileCount_;
}

void TMainForm::FM_OeffnenClick() {
  const QString name = prompts_->OpenFileName(kOpenFilters);
  if (name.isEmpty()) return;
  if (TFileTabSheet* tab = FindFileTab(name)) {
    seitenContainer_->setCurrentWidget(tab);
    return;
  }
  OpenFileTab(name, true);
}

bool TMainForm::SaveTab(TFileTabSheet* tab, const QString& target, const QString& backupOf) {
  const QString error = tab->Write(target, backupOf);
  if (error.isEmpty()) return true;
  prompts_->ShowMessage(QStringLiteral("Fehler"), error);
  return false;
}

void TMainForm::FM_SpeichernClick() {
  TFileTabSheet* tab = ActiveTab();
  if (!tab) return;
  if (!tab->HasFileName()) {
    FM_Speichern_AlsClick();
    return;
  }
  if (tab->Editor()->isModified() && !SaveTab(tab, tab->FileName(), tab->FileName())) return;
  tab->Editor()->setModified(false);
}

// The file under the previous name becomes its backup; a file of the chosen name is overwritten.
void TMainForm::FM_Speichern_AlsClick() {
  TFileTabSheet* tab = ActiveTab();
  if (!tab) return;
  const QString chosen = prompts_->SaveFileName(tab->FileName());
  if (chosen.isEmpty()) return;
  const QString target = QFileInfo(chosen).absoluteFilePath();
  if (!SaveTab(tab, target, tab->FileName())) return;
  RememberClosedFile(tab);
  tab->Editor()->setModified(false);
  tab->Rename(target);
  seitenContainer_->setTabText(seitenContainer_->indexOf(tab), tab->Caption());
}

// Asks nothing: a tab with a provisional name is written under that name to the working directory.
void TMainForm::FM_AlleSpeichernClick() {
  for (int i = 0; i < TabCount(); ++i) {
    TFileTabSheet* tab = Tab(i);
    if (tab->Editor()->isModified() && !SaveTab(tab, tab->FileName(), tab->FileName())) return;
    tab->Editor()->setModified(false);
  }
}

bool TMainForm::AskSaveTab(TFileTabSheet* tab) {
  const QString text = QStringLiteral("Soll \"") + tab->FileName() + QStringLiteral("\" gespeichert werden?");
  if (!prompts_->AskYesNo(QStringLiteral("Nicht gespeichert"), text)) return true;
  if (tab->HasFileName()) return SaveTab(tab, tab->FileName(), tab->FileName());
  const QString chosen = prompts_->SaveFileName(tab->FileName());
  if (chosen.isEmpty()) return true;
  const QString target = QFileInfo(chosen).absoluteFilePath();
  if (!SaveTab(tab, target, target)) return false;
  tab->Rename(target);
  seitenContainer_->setTabText(seitenContainer_->indexOf(tab), tab->Caption());
  return true;
}

void TMainForm::FM_SeiteschliessenClick() {
  TFileTabSheet* tab = ActiveTab();
  if (!tab) return;
  if (tab->Editor()->isModified() && !AskSaveTab(tab)) return;
  if (tab->HasFileName()) RememberClosedFile(tab);
  CloseTab(tab);
}

void TMainForm::FM_allesschliessenClick() {
  while (TabCount() > 0) {
    TFileTabSheet* tab = Tab(0);
    RememberClosedFile(tab);
    if (tab->Editor()->isModified() && !AskSaveTab(tab)) return;
    CloseTab(tab);
  }
}

void TMainForm::FM_BeendenClick() { close(); }
