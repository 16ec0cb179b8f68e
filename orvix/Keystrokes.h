// The key assignments of the editor's commands and their file, Orvix.kst.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "EditorOptions.h"

class QsciScintilla;

/// The editor's commands with the keys they have out of the box, in the editor's order.
QList<TKeyAssignment> DefaultKeystrokes();
/// The editor's English description of `command`, or empty for a command it does not know.
QString CommandDescription(int command);
/// A key code as text in Qt's portable notation ("Ctrl+Shift+Z"); empty for 0.
QString KeyText(int key);
/// The key code `text` names, 0 when it is empty; none when it names no single valid key.
std::optional<int> KeyFromText(const QString& text);

/// The file text: a comment header, then one command a line: number, key, alternate key, description.
QString KeystrokesToText(const QList<TKeyAssignment>& keys);
/// Takes the assignments of `text` into `keys`; lines that do not read and unknown commands are skipped.
void KeystrokesFromText(const QString& text, QList<TKeyAssignment>& keys);

/// Reads the key file `path` into `keys`; false (and `keys` unchanged) when it cannot be read.
bool LoadKeystrokeFile(const QString& path, QList<TKeyAssignment>& keys);
/// Replaces the key file `path` atomically; false with `error` set when that fails.
bool SaveKeystrokeFile(const QString& path, const QList<TKeyAssignment>& keys, QString& error);

/// Gives the commands of `editor` the keys of `keys`.
void ApplyKeystrokes(QsciScintilla& editor, const QList<TKeyAssignment>& keys);
