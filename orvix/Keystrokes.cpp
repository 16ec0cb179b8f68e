/*
 * Reads, writes and applies the key assignments of QScintilla's standard commands. Default keys
 * and English descriptions are taken once from a scratch editor and cached. The key file is text
 * with one tab-separated line per command, written with KeyText and read back with KeyFromText.
 * Loading only updates commands already in the list, and ApplyKeystrokes clears all keys of an
 * editor before binding the list.
 */
#include "Keystrokes.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QSaveFile>

namespace {

struct TCommandInfo {
  TKeyAssignment Keys;
  QString Description;
};

// What a fresh editor knows of its commands, taken once from a scratch editor.
const QList<TCommandInfo>& StandardCommands() {
  // Built on the first call and kept; since it creates a widget, the first call needs a
  // QApplication to exist.
  static const QList<TCommandInfo> commands = [] {
    QList<TCommandInfo> list;
    QsciScintilla scratch;
    for (const QsciCommand* command : scratch.standardCommands()->commands())
      list.append({{command->command(), command->key(), command->alternateKey()}, command->description()});
    return list;
  }();
  return commands;
}

const QString kHeader = QStringLiteral(
    "# Orvix key assignments, one editor command a line, fields separated by tabs:\n"
    "# command number, key, alternate key (Qt notation such as Ctrl+Shift+Z; empty for none), # description\n");

}  // namespace

QList<TKeyAssignment> DefaultKeystrokes() {
  QList<TKeyAssignment> keys;
  for (const TCommandInfo& info : StandardCommands()) keys.append(info.Keys);
  return keys;
}

QString CommandDescription(int command) {
  for (const TCommandInfo& info : StandardCommands())
    if (info.Keys.Command == command) return info.Description;
  return {};
}

// Portable notation keeps the file the same on every platform.
QString KeyText(int key) { return key == 0 ? QString() : QKeySequence(key).toString(QKeySequence::PortableText); }

std::optional<int> KeyFromText(const QString& text) {
  // A blank field means no key, which is 0.
  if (text.trimmed().isEmpty()) return 0;
  const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
  // Multi-chord sequences such as "Ctrl+K, Ctrl+C" have a count above one and are refused.
  if (sequence.count() != 1) return std::nullopt;
  const int key = sequence[0].toCombined();
  // Keys QScintilla cannot bind are refused as well.
  if (!QsciCommand::validKey(key)) return std::nullopt;
  return key;
}

QString KeystrokesToText(const QList<TKeyAssignment>& keys) {
  QString text = kHeader;
  // The description follows "#" and is ignored when the file is read back.
  for (const TKeyAssignment& key : keys)
    text += QStringLiteral("%1\t%2\t%3\t# %4\n")
                .arg(key.Command)
                .arg(KeyText(key.Key), KeyText(key.AlternateKey), CommandDescription(key.Command));
  return text;
}

void KeystrokesFromText(const QString& text, QList<TKeyAssignment>& keys) {
  for (QString line : text.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    // The header and other "#" lines are skipped; blank lines fail the number check below.
    if (line.trimmed().startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    bool ok = false;
    const int command = fields.value(0).trimmed().toInt(&ok);
    // Number, key and alternate key are required; the description field is optional.
    if (!ok || fields.size() < 3) continue;
    const std::optional<int> key = KeyFromText(fields[1]);
    const std::optional<int> alternate = KeyFromText(fields[2]);
    // Either key failing rejects the whole line, leaving that command as it was.
    if (!key || !alternate) continue;
    for (TKeyAssignment& assignment : keys)
      if (assignment.Command == command) assignment = {command, *key, *alternate};
  }
}

bool LoadKeystrokeFile(const QString& path, QList<TKeyAssignment>& keys) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Read as UTF-8 only.
  KeystrokesFromText(QString::fromUtf8(file.readAll()), keys);
  return true;
}

bool SaveKeystrokeFile(const QString& path, const QList<TKeyAssignment>& keys, QString& error) {
  // A folder that cannot be made surfaces as the open below failing, which sets `error`.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  const QByteArray bytes = KeystrokesToText(keys).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

void ApplyKeystrokes(QsciScintilla& editor, const QList<TKeyAssignment>& keys) {
  // Cleared first: a key moving from one command to another must not be unbound by the old owner.
  QsciCommandSet* set = editor.standardCommands();
  set->clearKeys();
  set->clearAlternateKeys();
  for (const TKeyAssignment& assignment : keys) {
    // Commands this QScintilla does not know are skipped; commands missing from `keys` stay
    // without keys after the clearing.
    QsciCommand* command = set->find(static_cast<QsciCommand::Command>(assignment.Command));
    if (!command) continue;
    command->setKey(assignment.Key);
    command->setAlternateKey(assignment.AlternateKey);
  }
}
