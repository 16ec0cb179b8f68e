// Orvix: the editor environment for PIC assembler sources. Files named on the command line open in tabs.
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "GermanQt.h"
#include "MainUnit.h"
#include "OrvixCommandLine.h"

namespace {

int Print(std::FILE* stream, const QString& text, int status) {
  std::fputs(text.toUtf8().constData(), stream);
  return status;
}

QStringList Arguments(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version answer before Qt looks for a display; Qt's own options don't hide them.
  const TOrvixCommandLine early = ParseOrvixCommandLine(Arguments(argc, argv));
  if (early.Action == TOrvixCommandLine::TAction::Help) return Print(stdout, OrvixUsage(), 0);
  if (early.Action == TOrvixCommandLine::TAction::Version) return Print(stdout, OrvixVersion(), 0);

  QApplication app(argc, argv);  // takes Qt's own options out of argv
  QApplication::setApplicationName(QStringLiteral("Orvix"));
  QApplication::setDesktopFileName(QStringLiteral("orvix"));
  // Whatever is left that looks like an option is not one of Qt's either.
  const TOrvixCommandLine cmd = ParseOrvixCommandLine(Arguments(argc, argv));
  if (cmd.Action == TOrvixCommandLine::TAction::Unknown) return Print(stderr, UnknownOptionText(cmd.UnknownOption), 2);
  InstallGermanQtTexts();
  TMainForm mainForm;
  mainForm.show();
  for (const QString& file : cmd.Files) mainForm.OpenFileTab(QFileInfo(file).absoluteFilePath(), true);
  return QApplication::exec();
}
