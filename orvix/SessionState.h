// What Orvix remembers between runs besides the editor options: the window's place, the files open
// at exit and the recently closed files with the submenu that offers them.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QWidget;
class TIniFile;

/// A file with a caret position (1-based); an empty FileName marks a free entry.
struct TFileEntry {
  QString FileName;
  int Line = 0;
  int Column = 0;
  bool operator==(const TFileEntry&) const = default;
};

/// The ini section of the window's place; other features may keep keys of their own there.
inline const QString kMainSection = QStringLiteral("Main");

/// The recent files (ten, most recent first), the files to reopen (up to 100) and the window's place.
class TSessionState : public QObject {
  Q_OBJECT

 public:
  static constexpr int kClosedCount = 10;
  static constexpr int kOpenCount = 100;

  /// Keeps the recent-files items in `historie`.
  explicit TSessionState(QMenu* historie, QObject* parent = nullptr);

  /// Puts `window` at the stored rectangle when it is sound, and maximizes it when it was.
  static void LoadWindow(const TIniFile& ini, QWidget& window);
  /// Writes the window's normal rectangle and whether it is maximized.
  static void SaveWindow(TIniFile& ini, const QWidget& window);

  /// Reads the recent files, closing gaps in their numbering, and rebuilds the submenu.
  void LoadClosedFiles(const TIniFile& ini);
  /// Writes the recent files as File0.. without repeats; unused numbers lose their keys.
  void SaveClosedFiles(TIniFile& ini) const;
  /// Reads the files to reopen; keys of files that are gone (or beyond 100) are deleted. True when any were.
  bool LoadOpenFiles(TIniFile& ini);
  /// Replaces section "OpenFiles" with `tabs`, in order.
  static void SaveOpenFiles(TIniFile& ini, const QList<TFileEntry>& tabs);

  /// Puts `entry` first in the recent files, dropping an older copy and the eleventh file.
  void Remember(const TFileEntry& entry);
  /// The recent files; used entries are packed at the front.
  const std::array<TFileEntry, kClosedCount>& ClosedFiles() const { return closed_; }
  /// The files read for reopening, in tab order.
  const QList<TFileEntry>& OpenFiles() const { return open_; }

  /// Line and column from a recent-files item's name ("FMH_" index "_" line "_" column).
  static TFileEntry PositionOfItem(const QAction& item);

 signals:
  /// A recent-files item was chosen.
  void RecentFileChosen(QAction* item);

 private:
  void RebuildMenu();

  QMenu* historie_;
  std::array<TFileEntry, kClosedCount> closed_;
  QList<TFileEntry> open_;
};
