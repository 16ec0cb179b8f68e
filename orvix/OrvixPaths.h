// Where Orvix keeps its files: the ini file, the key assignments and the highlighter folders.
#pragma once

#include <QString>
#include <QStringList>

/// The folder of orvix.ini and Orvix.kst: the program's folder when a portable orvix.ini is there,
/// otherwise $XDG_CONFIG_HOME/orvix (default ~/.config/orvix). Not created here.
QString ConfigDir();

/// The full name of orvix.ini.
QString IniFilePath();

/// The full name of the key-assignment file Orvix.kst.
QString KeystrokeFilePath();

/// The "Syntax" folders that may hold highlighter files, in rising priority: the installed data
/// folders (XDG_DATA_DIRS, then the install prefix), the program's folder, then the user's config folder.
QStringList SyntaxDirs();
