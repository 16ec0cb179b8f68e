/*
 * Sorts the arguments into files and the three known options, then picks one action by fixed
 * priority; the remaining functions supply the text printed for each action.
 */
#include "OrvixCommandLine.h"

namespace {

bool IsOption(const QString& arg) { return arg.size() > 1 && arg.startsWith(u'-'); }

}  // namespace

TOrvixCommandLine ParseOrvixCommandLine(const QStringList& args) {
  using TAction = TOrvixCommandLine::TAction;
  TOrvixCommandLine cmd;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  for (const QString& arg : args) {
    // A lone "-" counts as a file, and after "--" every argument, even "--help", is a file. Only
    // the first unknown option is recorded.
    if (optionsEnded || !IsOption(arg))
      cmd.Files << arg;
    else if (arg == QLatin1String("--"))
      optionsEnded = true;
    else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
      help = true;
    else if (arg == QLatin1String("--version"))
      version = true;
    else if (cmd.UnknownOption.isEmpty())
      cmd.UnknownOption = arg;
  }
  // The priority does not depend on order. For "-x --version a.asm", the action is Version, Files
  // holds a.asm and UnknownOption is "-x".
  if (help)
    cmd.Action = TAction::Help;
  else if (version)
    cmd.Action = TAction::Version;
  else if (!cmd.UnknownOption.isEmpty())
    cmd.Action = TAction::Unknown;
  return cmd;
}

QString OrvixUsage() {
  return QStringLiteral(
      "Benutzung:  orvix [Optionen] [Datei ...]\n"
      "Editor für Assembler-Quellen von PIC-Mikrocontrollern; jede Datei öffnet sich in einem eigenen Reiter.\n"
      "\n"
      "Optionen:\n"
      "  -h, --help     diese Hilfe zeigen\n"
      "      --version  Name und Version zeigen\n"
      "  --             alle weiteren Argumente sind Dateinamen\n"
      "Dazu die Optionen von Qt, etwa -platform NAME oder -style NAME.\n");
}

// ORVIX_VERSION must be a string literal macro, since it is pasted into the literal at compile
// time.
QString OrvixVersion() { return QStringLiteral("Orvix " ORVIX_VERSION "\n"); }

QString UnknownOptionText(const QString& option) {
  return QStringLiteral("orvix: unbekannte Option \u201E%1\u201C\nMehr mit \u201Eorvix --help\u201C.\n").arg(option);
}
