// Printing, page setup and print preview of the active tab.
#include <QAction>
#include <QTabWidget>

#include "MainUnit.h"
#include "Printing.h"

// The three commands work on the active tab, so they are offered only while a tab is open.
void TMainForm::CreatePrinting() {
  printing_ = new TPrinting(*prompts_, this);
  const QList<QAction*> actions{findChild<QAction*>(QStringLiteral("PageSetup")),
                                findChild<QAction*>(QStringLiteral("Preview")),
                                findChild<QAction*>(QStringLiteral("FM_Drucken"))};
  const auto enable = [actions](int index) {
    for (QAction* action : actions) action->setEnabled(index >= 0);
  };
  enable(seitenContainer_->currentIndex());
  connect(seitenContainer_, &QTabWidget::currentChanged, this, enable);
}

void TMainForm::PageSetupClick() { printing_->PageSetup(); }

void TMainForm::PreviewClick() {
  if (TFileTabSheet* tab = ActiveTab()) printing_->Preview(*tab);
}

void TMainForm::FM_DruckenClick() {
  if (TFileTabSheet* tab = ActiveTab()) printing_->Print(*tab);
}
