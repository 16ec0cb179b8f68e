#include "FileBackup.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Position of the extension's dot, or -1; a dot in a directory name or leading the file name is none.
qsizetype ExtensionDot(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(u'.');
  const qsizetype slash = fileName.lastIndexOf(u'/');
  return dot > slash + 1 ? dot : -1;
}

}  // namespace

QString BackupName(const QString& fileName) {
  const qsizetype dot = ExtensionDot(fileName);
  if (dot < 0) return fileName + QStringLiteral("~bak");
  return fileName.left(dot + 1) + u'~' + fileName.mid(dot + 1);
}

void MakeBackup(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) return;
  const QString backup = BackupName(fileName);
  QFile::remove(backup);
  QFile::rename(fileName, backup);
}
