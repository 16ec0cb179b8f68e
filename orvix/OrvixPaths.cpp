/*
 * Works out the config folder, either portable or under XDG, and the ordered list of Syntax
 * folders, from the environment and the program's location.
 */
#include "OrvixPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString AppDir() { return QCoreApplication::applicationDirPath(); }

QString PortableIni() { return QDir(AppDir()).filePath(QStringLiteral("orvix.ini")); }

QString XdgConfigHome() {
  const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as the XDG rules require.
  if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) return configured;
  return QDir::homePath() + QStringLiteral("/.config");
}

// Data folders named by XDG_DATA_DIRS (highest priority first, as the variable lists them).
QStringList XdgDataDirs() {
  QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
  if (dirs.isEmpty()) dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
  return dirs;
}

}  // namespace

QString ConfigDir() {
  // Portable mode requires orvix.ini to exist as a file next to the program.
  if (QFileInfo(PortableIni()).isFile()) return AppDir();
  return QDir::cleanPath(XdgConfigHome() + QStringLiteral("/orvix"));
}

QString IniFilePath() { return QDir(ConfigDir()).filePath(QStringLiteral("orvix.ini")); }

QString KeystrokeFilePath() { return QDir(ConfigDir()).filePath(QStringLiteral("Orvix.kst")); }

QStringList SyntaxDirs() {
  QStringList dirs;
  // Removing an earlier copy before appending moves a repeated folder to its later,
  // higher-priority place. In portable mode ConfigDir equals AppDir, so that folder appears only
  // once, at the end.
  const auto add = [&dirs](const QString& dir) {
    const QString clean = QDir::cleanPath(dir + QStringLiteral("/Syntax"));
    dirs.removeAll(clean);
    dirs << clean;
  };
  // Installed data: the prefix this build installs to, then XDG_DATA_DIRS from lowest priority up.
  add(QStringLiteral(ORVIX_INSTALL_DATADIR "/orvix"));
  add(AppDir() + QStringLiteral("/../share/orvix"));
  const QStringList dataDirs = XdgDataDirs();
  // Walked backwards so the first XDG entry ends up latest: with XDG_DATA_DIRS=/a:/b,
  // /b/orvix/Syntax is added before /a/orvix/Syntax.
  for (auto it = dataDirs.crbegin(); it != dataDirs.crend(); ++it) add(*it + QStringLiteral("/orvix"));
  add(AppDir());
  add(ConfigDir());
  return dirs;
}
