/*
 * Qt window that doubles as a run's output: a read-only panel shows the growing log, OK closes the
 * window, and an optional search button opens a file dialog. The run works on the GUI thread, so
 * Show pumps events itself, and WaitForSourceName and WaitUntilClosed spin local event loops that
 * quit on the sourceChosen or closed signal. Once closeEvent clears alive_, texts still join the
 * log but the panel is left alone, and both waits return at once.
 */
#include "KalvorWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "Texts.h"

namespace kalvor {
namespace {

constexpr int kMargin = 5;
constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 30;

// Passes the length explicitly, so the view need not end in a NUL.
QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

void ConfigureSourceDialog(QFileDialog& dialog) {
  dialog.setWindowTitle(Q(text::DialogTitel));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Sources come from Windows as often as not: "*.PIC" must also find "blink.pic".
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setNameFilters(
      {"Pic Quellen (*.PIC)", "alle Assemblerquellen (*.ASM)", "Include-Dateien (*.INC)", "alle Dateien (*)"});
}

// CustomizeWindowHint drops the default decorations, and only the listed hints come back, so there
// is no maximise button on this fixed-size window.
TKalvorWindow::TKalvorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(Q(text::Caption));
  setFixedSize(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centres on the usable area: at x 0 with width 1920, x becomes (1920 - 620) / 2 = 650.
    move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
  }
  panel_ = new QPlainTextEdit(this);
  panel_->setObjectName("panel");
  panel_->setReadOnly(true);
  // The panel is 610 x 255 (300 - 3 * 5 - 30), which leaves a 5-pixel gap and a button row at the
  // bottom.
  panel_->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kHeight - 3 * kMargin - kButtonHeight);
  ok_ = new QPushButton(Q(text::Ok), this);
  ok_->setObjectName("ok");
  ok_->setDefault(true);
  // Bottom right: x = 620 - 5 - 200 = 415, y = 300 - 5 - 30 = 265.
  ok_->setGeometry(kWidth - kMargin - kButtonWidth, kHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
  connect(ok_, &QPushButton::clicked, this, &QWidget::close);
  ok_->setFocus();
}

void TKalvorWindow::AddSearchButton() {
  search_ = new QPushButton(Q(text::Suchen), this);
  search_->setObjectName("search");
  search_->setGeometry(kMargin, kHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
  connect(search_, &QPushButton::clicked, this, &TKalvorWindow::ChooseSource);
  // A child added after its parent is already visible stays hidden until it is shown.
  search_->show();
}

void TKalvorWindow::DisableSearchButton() {
  if (search_) search_->setEnabled(false);
}

void TKalvorWindow::Show(std::string_view text) {
  QString t = Q(text);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  log_ += t;
  // After closing, the log still grows, but the panel is no longer touched.
  if (!alive_) return;
  panel_->setPlainText(log_);
  panel_->verticalScrollBar()->setValue(panel_->verticalScrollBar()->maximum());
  // Lets the panel repaint and clicks arrive while a pass runs on this thread.
  QCoreApplication::processEvents();
}

void TKalvorWindow::ChooseSource() {
  QFileDialog dialog;
  ConfigureSourceDialog(dialog);
  // Cancelling leaves chosen_ empty, so WaitForSourceName keeps waiting.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  chosen_ = dialog.selectedFiles().first();
  emit sourceChosen();
}

std::string TKalvorWindow::WaitForSourceName() {
  if (alive_ && chosen_.isEmpty()) {
    QEventLoop loop;
    connect(this, &TKalvorWindow::sourceChosen, &loop, &QEventLoop::quit);
    connect(this, &TKalvorWindow::closed, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // If the window was closed first, chosen_ is empty and so is the result; encodeName turns it
  // into file system bytes.
  return QFile::encodeName(chosen_).toStdString();
}

void TKalvorWindow::WaitUntilClosed() {
  if (!alive_) return;
  QEventLoop loop;
  connect(this, &TKalvorWindow::closed, &loop, &QEventLoop::quit);
  loop.exec();
}

void TKalvorWindow::closeEvent(QCloseEvent* event) {
  // Cleared before emitting, so that quitting loops and later Show calls already see the window as
  // gone.
  alive_ = false;
  event->accept();
  emit closed();
}

void TKalvorWindow::keyPressEvent(QKeyEvent* event) {
  // Return or Enter that reaches the window acts like OK.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    close();
  else
    QWidget::keyPressEvent(event);
}

}  // namespace kalvor
