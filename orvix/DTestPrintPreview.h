// The "Print Preview" window: the pages of a printout with page navigation, zoom and printing.
#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QToolBar;
class TEditPrint;

/// The preview window; shows what `print` would print.
class TTestPrintPreviewDlg : public QDialog {
  Q_OBJECT

 public:
  /// The window over `print`, which stays the caller's.
  explicit TTestPrintPreviewDlg(TEditPrint& print, QWidget* parent = nullptr);

  /// Lays the pages out anew, shows the first one and names the selected printer in the Print hint.
  void Refresh();
  /// The preview area.
  QPrintPreviewWidget* Preview() const { return preview_; }
  /// The zoom in percent, 0 in whole-page view.
  int ZoomPercent() const;

 signals:
  /// The user asked to print the document.
  void PrintRequested();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* NewAction(const char* name, const QString& hint, const QKeySequence& key,
                     void (TTestPrintPreviewDlg::*handler)());
  void CreateToolBar(QToolBar* bar);
  void SetHint(QAction* action, const QString& hint);
  void PaintRequested();
  void ShowPageNumber();
  void ClickZoom(Qt::MouseButton button);
  void SetZoom(double factor);

  void FirstClick();
  void PreviousClick();
  void NextClick();
  void LastClick();
  void ZoomClick();
  void PrintClick();
  void CloseClick();

  TEditPrint& print_;
  QPrintPreviewWidget* preview_ = nullptr;
  QAction* printAction_ = nullptr;
  QLabel* hintPanel_ = nullptr;
  QLabel* pagePanel_ = nullptr;
};
