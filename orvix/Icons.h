// Tool-bar images: the desktop theme's icons where it has them, else Qt's own.
#pragma once

#include <QIcon>

/// "Neue Datei".
QIcon NewFileIcon();
/// "Datei Öffnen".
QIcon OpenFileIcon();
/// "Datei Speichern".
QIcon SaveFileIcon();
/// "Alles Speichern": two save images, one behind the other.
QIcon SaveAllIcon();
/// Undo.
QIcon UndoIcon();
/// Redo.
QIcon RedoIcon();
