// Times Orvix's F9 on one source: the real window offscreen, the file opened in a tab, then
// "Assemblieren" (save and both passes) run RUNS times. Prints the median in seconds and the status text.
//
//   QT_QPA_PLATFORM=offscreen orvix_f9_bench FILE [RUNS]
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "MainUnit.h"
#include "UiPrompts.h"

namespace {

// No dialog may stop the measurement; a message is printed instead.
class TSilentPrompts : public TUiPrompts {
 public:
  QString OpenFileName(const QStringList&) override { return {}; }
  QString SaveFileName(const QString&) override { return {}; }
  bool AskYesNo(const QString&, const QString&) override { return false; }
  void ShowMessage(const QString& caption, const QString& text) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
  }
  int ShowModal(QDialog&) override { return QDialog::Rejected; }
  void Sound(TSoundKind) override {}
  bool PrintDialog(QPrinter&) override { return false; }
  bool ChooseFont(QFont&) override { return false; }
  bool ChooseColor(QColor&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: orvix_f9_bench FILE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  TMainForm form(std::make_unique<TSilentPrompts>());
  form.show();
  if (!form.OpenFileTab(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), true)) return 1;
  auto* assemble = form.findChild<QAction*>(QStringLiteral("PM_Assemblieren"));
  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    assemble->trigger();
    seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    QCoreApplication::processEvents();
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("%.4f %s\n", seconds[seconds.size() / 2], qPrintable(form.StatusPanelText(4)));
  return 0;
}
