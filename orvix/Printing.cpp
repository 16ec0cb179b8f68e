/*
 * Owns one printer object and the two dialogs that edit and show it, and routes the active tab to
 * them. Preview and Print first attach the tab's editor and file name, then hand over to the
 * dialog or to the print path. The preview's print request reuses whatever the last Preview
 * attached.
 */
#include "Printing.h"

#include "DPageSetup.h"
#include "DTestPrintPreview.h"
#include "EditPrint.h"
#include "Editor.h"
#include "FileTabSheet.h"
#include "UiPrompts.h"

// print_ is declared, and so constructed, before previewDlg_, which needs this because the preview
// receives a reference to *print_.
TPrinting::TPrinting(TUiPrompts& prompts, QWidget* window)
    : QObject(window),
      prompts_(prompts),
      print_(std::make_unique<TEditPrint>()),
      pageSetupDlg_(new TPageSetupDlg(prompts, window)),
      previewDlg_(new TTestPrintPreviewDlg(*print_, window)) {
  setObjectName(QStringLiteral("EditPrint"));
  connect(previewDlg_, &TTestPrintPreviewDlg::PrintRequested, this, &TPrinting::PrintAttached);
}

// The dialogs are the window's children and go with it; the preview must not outlive the printer.
TPrinting::~TPrinting() { delete previewDlg_; }

void TPrinting::InstallDefaultHeaderFooter() {
  THeaderFooter& header = print_->Header;
  // The items are cleared first, so calling this again replaces the defaults instead of adding a
  // second set.
  header.Items.clear();
  header.Add(QStringLiteral("$TITLE$"), header.DefaultFont, THFAlign::Left, 2);
  header.Add(QStringLiteral("$DATE$   $TIME$"), QFont(header.DefaultFont), THFAlign::Right, 2);
  THeaderFooter& footer = print_->Footer;
  footer.Items.clear();
  footer.Add(QStringLiteral("Seite $PAGENUM$ von $PAGECOUNT$"), footer.DefaultFont, THFAlign::Right, 1);
}

void TPrinting::PageSetup() {
  // Filling the dialog first makes it start from the current settings; if the dialog is not
  // accepted, print_ stays as it was.
  pageSetupDlg_->FillFrom(*print_);
  if (prompts_.ShowModal(*pageSetupDlg_) == QDialog::Accepted) pageSetupDlg_->CopyTo(*print_);
}

void TPrinting::Attach(const TFileTabSheet& tab) {
  print_->SetEditor(tab.Editor());
  print_->Title = tab.FileName();
}

void TPrinting::Preview(const TFileTabSheet& tab) {
  Attach(tab);
  previewDlg_->Refresh();
  prompts_.ShowModal(*previewDlg_);
}

void TPrinting::Print(const TFileTabSheet& tab) {
  Attach(tab);
  PrintAttached();
}

void TPrinting::PrintAttached() {
  // When no editor is attached or PrintDialog returns false, nothing is printed and no message
  // appears.
  if (!print_->Editor() || !prompts_.PrintDialog(*print_)) return;
  if (!print_->Print()) prompts_.ShowMessage(QStringLiteral("Fehler"), QStringLiteral("Der Druck ist fehlgeschlagen."));
}
