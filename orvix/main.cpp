// Orvix: the editor environment for PIC assembler sources. Files named on the command line open in tabs.
#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "MainUnit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvix"));
  TMainForm mainForm;
  mainForm.show();
  for (const QString& file : QApplication::arguments().mid(1))
    mainForm.OpenFileTab(QFileInfo(file).absoluteFilePath(), true);
  return QApplication::exec();
}
