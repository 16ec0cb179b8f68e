// Orvix's command line: the files to open, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

/// What the command line asks for.
struct TOrvixCommandLine {
  enum class TAction { Open, Help, Version, Unknown };
  TAction Action = TAction::Open;  ///< --help before --version before an unknown option
  QStringList Files;               ///< the files to open, in order
  QString UnknownOption;           ///< the option not understood (Action == Unknown)
};

/// Examines the arguments (without the program name and Qt's own options); "--" ends the options.
TOrvixCommandLine ParseOrvixCommandLine(const QStringList& args);

/// The text of --help.
QString OrvixUsage();

/// The text of --version: name and version.
QString OrvixVersion();

/// The complaint about an unknown option.
QString UnknownOptionText(const QString& option);
