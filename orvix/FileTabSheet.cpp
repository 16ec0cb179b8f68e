/*
 * A tab widget that owns its editor and keeps the file's name, whether that name is a real file,
 * and the encoding found at load. Load decodes the bytes, keeps their encoding, sets the line-end
 * mode from the text and hands UTF-8 to the editor. Write encodes back into that encoding and
 * writes through a QSaveFile. Only then does it turn the old file into its backup, and it commits
 * last.
 */
#include "FileTabSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVBoxLayout>

#include "Editor.h"
#include "FileBackup.h"

namespace {

QString WriteError(const QString& target, const QString& cause) {
  return QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden (%2).").arg(target, cause);
}

// A character Windows-1252 cannot hold is not replaced or dropped: the save is refused and the text
// stays in the tab, so the user decides what to do with it.
QString EncodingError(const TEditor& editor, const QByteArray& text, qsizetype offset, const QString& target) {
  const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(offset));
  // mid(offset, 4) takes at most one UTF-8 sequence's length from the offending byte, and left(1)
  // keeps the first character that decodes from it.
  const QString character = QString::fromUtf8(text.mid(offset, 4)).left(1);
  return QStringLiteral(
             "Die Datei \"%1\" wurde nicht gespeichert: Zeile %2 enthält das Zeichen \"%3\", "
             "das in ihrer Kodierung Windows-1252 nicht vorkommt.")
      .arg(target)
      .arg(line + 1)
      .arg(character);
}

}  // namespace

TFileTabSheet::TFileTabSheet(const QString& fileName, bool hasFileName, QWidget* parent)
    : QWidget(parent), hasFileName_(hasFileName), fileName_(fileName), editor_(new TEditor(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
}

QString TFileTabSheet::Caption() const { return QFileInfo(fileName_).fileName(); }

bool TFileTabSheet::Load(QString& error) {
  // A name with no file behind it is not an error: the editor stays empty and HasFileName becomes
  // false.
  if (!QFileInfo(fileName_).isFile()) {
    hasFileName_ = false;
    return true;
  }
  QFile file(fileName_);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (%2).").arg(fileName_, file.errorString());
    return false;
  }
  const TDecodedText decoded = DecodeFileBytes(file.readAll());
  encoding_ = decoded.Encoding;
  editor_->setEolMode(DetectEolMode(decoded.Utf8));
  editor_->LoadUtf8Text(decoded.Utf8);
  return true;
}

QString TFileTabSheet::Write(const QString& target, const QString& backupOf) {
  const QByteArray text = editor_->Utf8Text();
  qsizetype badOffset = -1;
  const QByteArray bytes = EncodeFileBytes(text, encoding_, badOffset);
  // The encoding is checked before any file is opened, so a character that cannot be encoded
  // leaves the disk untouched.
  if (badOffset >= 0) return EncodingError(*editor_, text, badOffset, target);

  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return WriteError(target, file.errorString());
  // A short write or failed flush cancels the QSaveFile, so the target keeps its old content.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QString cause = file.errorString();
    file.cancelWriting();
    return WriteError(target, cause);
  }
  // This runs after the new bytes are fully written but before commit, so a failed write or open
  // never touches backupOf.
  MakeBackup(backupOf);
  if (!file.commit()) return WriteError(target, file.errorString());
  return {};
}

void TFileTabSheet::Rename(const QString& fileName) {
  fileName_ = fileName;
  hasFileName_ = true;
}
