// Printing the active tab: the print settings with header and footer, page setup, preview and printing.
#pragma once

#include <QObject>
#include <memory>

class TEditPrint;
class TFileTabSheet;
class TPageSetupDlg;
class TTestPrintPreviewDlg;
class TUiPrompts;

/// The window's printing: one printer with its settings, the page setup dialog and the preview window.
class TPrinting : public QObject {
  Q_OBJECT

 public:
  /// The printing of `window`, whose dialogs go through `prompts`.
  TPrinting(TUiPrompts& prompts, QWidget* window);
  ~TPrinting() override;

  /// Installs the header and footer a fresh start prints: title and date and time, page of pages.
  void InstallDefaultHeaderFooter();
  /// Shows the page setup dialog filled from the settings; OK takes its values over.
  void PageSetup();
  /// Shows the pages of `tab` in the preview window.
  void Preview(const TFileTabSheet& tab);
  /// Shows the print dialog and prints `tab` with the copies and pages chosen there.
  void Print(const TFileTabSheet& tab);

  /// The printer with its settings.
  TEditPrint& EditPrint() { return *print_; }

 private:
  void Attach(const TFileTabSheet& tab);
  void PrintAttached();

  TUiPrompts& prompts_;
  std::unique_ptr<TEditPrint> print_;
  TPageSetupDlg* pageSetupDlg_;
  TTestPrintPreviewDlg* previewDlg_;
};
