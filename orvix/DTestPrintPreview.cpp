/*
 * Shows what a TEditPrint would print, in a maximized dialog built around a QPrintPreviewWidget
 * that uses the same printer object for its page size. Whenever the widget needs its pages,
 * PaintRequested runs print_.Print() with the previewing flag set, so every page appears once, in
 * order. Tool bar actions move between pages, change the zoom, close the window or emit
 * PrintRequested. Mouse presses on the preview are caught by eventFilter and zoom in or out. The
 * wide status panel shows the long hint of the action under the mouse, and the narrow one shows
 * the current page.
 */
#include "DTestPrintPreview.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "EditPrint.h"

namespace {

// Zoom factors are clamped to 25%–400%, the same span as the fixed choices in the zoom menu.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
// A fixed width, so the hint panel, added with stretch 1, takes the rest of the status bar.
constexpr int kPagePanelWidth = 90;

// Hints are written "short|long"; the short part is the caption and tool tip, e.g. "First|Go to
// first page" gives "First". A hint without '|' is returned whole.
QString ShortHint(const QString& hint) { return hint.section(u'|', 0, 0); }
// Everything after the first '|' is the status tip; a hint without '|' serves as both texts.
QString LongHint(const QString& hint) { return hint.contains(u'|') ? hint.section(u'|', 1) : hint; }

}  // namespace

TTestPrintPreviewDlg::TTestPrintPreviewDlg(TEditPrint& print, QWidget* parent) : QDialog(parent), print_(print) {
  setObjectName(QStringLiteral("TestPrintPreviewDlg"));
  setWindowTitle(QStringLiteral("Print Preview"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);

  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName(QStringLiteral("ToolBar"));
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  CreateToolBar(toolBar);

  // The preview lays out pages on print_ itself, so the paper size and margins it shows are the
  // printer's.
  preview_ = new QPrintPreviewWidget(&print_, this);
  preview_->setObjectName(QStringLiteral("PrintPreview"));
  preview_->setZoomMode(QPrintPreviewWidget::FitInView);
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TTestPrintPreviewDlg::PaintRequested);
  // Keeps the page panel in step whenever the widget rebuilds its pages.
  connect(preview_, &QPrintPreviewWidget::previewChanged, this, &TTestPrintPreviewDlg::ShowPageNumber);
  // Mouse presses land on the viewports of the widget's inner graphics views, not on the preview
  // widget, so the filter goes there. The children are searched once, here.
  for (QGraphicsView* view : preview_->findChildren<QGraphicsView*>()) view->viewport()->installEventFilter(this);

  auto* statusBar = new QStatusBar(this);
  statusBar->setObjectName(QStringLiteral("StatusBar"));
  statusBar->setSizeGripEnabled(false);
  hintPanel_ = new QLabel(statusBar);
  hintPanel_->setObjectName(QStringLiteral("HintPanel"));
  pagePanel_ = new QLabel(statusBar);
  pagePanel_->setObjectName(QStringLiteral("PagePanel"));
  pagePanel_->setFixedWidth(kPagePanelWidth);
  statusBar->addWidget(hintPanel_, 1);
  statusBar->addWidget(pagePanel_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(preview_, 1);
  layout->addWidget(statusBar);
}

QAction* TTestPrintPreviewDlg::NewAction(const char* name, const QString& hint, const QKeySequence& key,
                                         void (TTestPrintPreviewDlg::*handler)()) {
  // The caption is set only here; later SetHint calls change the tool tip and status tip but not
  // the button text.
  auto* action = new QAction(ShortHint(hint), this);
  action->setObjectName(QLatin1String(name));
  action->setShortcut(key);
  SetHint(action, hint);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

void TTestPrintPreviewDlg::SetHint(QAction* action, const QString& hint) {
  action->setToolTip(ShortHint(hint));
  // The status tip is what reaches event() as a StatusTip event and ends up in the hint panel.
  action->setStatusTip(LongHint(hint));
}

void TTestPrintPreviewDlg::CreateToolBar(QToolBar* bar) {
  bar->addAction(NewAction("FirstCmd", QStringLiteral("First|Go to first page"), Qt::ALT | Qt::Key_F,
                           &TTestPrintPreviewDlg::FirstClick));
  bar->addAction(NewAction("PrevCmd", QStringLiteral("Previous|Go to previous page"), Qt::ALT | Qt::Key_P,
                           &TTestPrintPreviewDlg::PreviousClick));
  bar->addAction(NewAction("NextCmd", QStringLiteral("Next|Go to next page"), Qt::ALT | Qt::Key_N,
                           &TTestPrintPreviewDlg::NextClick));
  bar->addAction(NewAction("LastCmd", QStringLiteral("Last|Go to last page"), Qt::ALT | Qt::Key_L,
                           &TTestPrintPreviewDlg::LastClick));
  bar->addSeparator();

  // The button's own click returns to whole-page view; its menu offers the fitting modes and fixed
  // percentages.
  QAction* zoom =
      NewAction("ZoomCmd", QStringLiteral("Zoom|Zoom In/Out"), Qt::ALT | Qt::Key_Z, &TTestPrintPreviewDlg::ZoomClick);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("ZoomMenu"));
  menu->addAction(QStringLiteral("Whole page"), this,
                  [this] { preview_->setZoomMode(QPrintPreviewWidget::FitInView); });
  menu->addAction(QStringLiteral("Page width"), this,
                  [this] { preview_->setZoomMode(QPrintPreviewWidget::FitToWidth); });
  for (const int percent : {25, 50, 100, 200, 400})
    menu->addAction(QStringLiteral("%1%").arg(percent), this, [this, percent] { SetZoom(percent / 100.0); });
  zoom->setMenu(menu);
  bar->addAction(zoom);
  // The button exists only after addAction. MenuButtonPopup splits it: the main part triggers
  // ZoomClick, the arrow opens the menu.
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(zoom)))
    button->setPopupMode(QToolButton::MenuButtonPopup);
  bar->addSeparator();

  // Kept so that Refresh can put the printer's name into its hint.
  printAction_ = NewAction("PrintCmd", QStringLiteral("Print|Print the document"), Qt::CTRL | Qt::Key_P,
                           &TTestPrintPreviewDlg::PrintClick);
  bar->addAction(printAction_);
  bar->addSeparator();
  bar->addAction(NewAction("CloseCmd", QStringLiteral("Close|Close Print Preview"), Qt::ALT | Qt::Key_C,
                           &TTestPrintPreviewDlg::CloseClick));
}

void TTestPrintPreviewDlg::Refresh() {
  const QString printer = print_.printerName();
  // With a printer named P, the tool tip becomes "Print (P)" and the status tip "Print the
  // document on P", while the caption stays "Print".
  SetHint(printAction_, printer.isEmpty() ? QStringLiteral("Print|Print the document")
                                          : QStringLiteral("Print (%1)|Print the document on %1").arg(printer));
  preview_->setZoomMode(QPrintPreviewWidget::FitInView);
  // Rebuilding the preview emits paintRequested, which prints into it through PaintRequested; the
  // first page is selected only after the new layout exists.
  preview_->updatePreview();
  preview_->setCurrentPage(1);
  ShowPageNumber();
}

void TTestPrintPreviewDlg::PaintRequested() {
  // While the flag is set, PageSequence ignores the page range, reverse order and copies. It is
  // cleared afterwards so a real printout uses them again. The result of Print is not checked
  // here.
  print_.SetPreviewing(true);
  print_.Print();
  print_.SetPreviewing(false);
}

void TTestPrintPreviewDlg::ShowPageNumber() {
  pagePanel_->setText(QStringLiteral(" Page: %1").arg(preview_->currentPage()));
}

int TTestPrintPreviewDlg::ZoomPercent() const {
  if (preview_->zoomMode() == QPrintPreviewWidget::FitInView) return 0;
  // Page-width mode also reports its fitted factor, e.g. 0.876 gives 88.
  return qRound(preview_->zoomFactor() * 100);
}

void TTestPrintPreviewDlg::SetZoom(double factor) {
  preview_->setZoomFactor(std::clamp(factor, kMinZoom, kMaxZoom));  // also leaves the fitting modes
  ShowPageNumber();
}

// Left click: from the whole page to 100%, else twice as large; any other button: half as large.
void TTestPrintPreviewDlg::ClickZoom(Qt::MouseButton button) {
  // For example, at 100% a left click gives 200% and any other button gives 50%; at 400% a left
  // click stays at 400% through the clamp in SetZoom.
  if (button == Qt::LeftButton && preview_->zoomMode() == QPrintPreviewWidget::FitInView)
    SetZoom(1.0);
  else
    SetZoom(button == Qt::LeftButton ? preview_->zoomFactor() * 2 : preview_->zoomFactor() / 2);
}

bool TTestPrintPreviewDlg::eventFilter(QObject* watched, QEvent* event) {
  // Every button press on the preview is consumed, so the views never see it; other events go on
  // unchanged.
  if (event->type() == QEvent::MouseButtonPress) {
    ClickZoom(static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The hint of the control under the mouse arrives as a status tip; the wide panel shows it.
bool TTestPrintPreviewDlg::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // Returning true keeps the status tip from reaching the base class.
    hintPanel_->setText(QStringLiteral("  ") + static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

void TTestPrintPreviewDlg::FirstClick() {
  preview_->setCurrentPage(1);
  ShowPageNumber();
}

void TTestPrintPreviewDlg::PreviousClick() {
  // On the first page this stays on page 1.
  preview_->setCurrentPage(std::max(1, preview_->currentPage() - 1));
  ShowPageNumber();
}

void TTestPrintPreviewDlg::NextClick() {
  // On the last page this stays there.
  preview_->setCurrentPage(std::min(preview_->pageCount(), preview_->currentPage() + 1));
  ShowPageNumber();
}

void TTestPrintPreviewDlg::LastClick() {
  preview_->setCurrentPage(preview_->pageCount());
  ShowPageNumber();
}

// Unlike the other commands, this leaves the page panel as it was.
void TTestPrintPreviewDlg::ZoomClick() { preview_->setZoomMode(QPrintPreviewWidget::FitInView); }

// The dialog does not print; whoever receives PrintRequested does.
void TTestPrintPreviewDlg::PrintClick() { emit PrintRequested(); }

void TTestPrintPreviewDlg::CloseClick() { close(); }
