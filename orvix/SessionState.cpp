/*
 * Stores the main window's rectangle, the recently closed files and the files to reopen in an ini
 * file, and keeps the recent-files submenu in step with a fixed array of ten entries. Each file
 * entry is three keys in its section: File<n>, Line<n> and Posi<n>. Recent files are packed to the
 * front when read and may leave gaps when written, because repeats lose their keys. Loading and
 * Remember rebuild the submenu, whose items carry the slot, line and column in their object names.
 */
#include "SessionState.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "IniFile.h"

namespace {

const QString kClosedFiles = QStringLiteral("ClosedFiles");
const QString kOpenFiles = QStringLiteral("OpenFiles");
constexpr int kMaxCoordinate = 32767;  // window systems keep coordinates in 16 bits

QString FileKey(int i) { return QStringLiteral("File%1").arg(i); }
QString LineKey(int i) { return QStringLiteral("Line%1").arg(i); }
QString PosiKey(int i) { return QStringLiteral("Posi%1").arg(i); }

TFileEntry ReadEntry(const TIniFile& ini, const QString& section, int i) {
  // Missing keys give an empty name and a line and column of 0, which callers treat as a free
  // entry.
  return {ini.ReadString(section, FileKey(i)), ini.ReadInteger(section, LineKey(i), 0),
          ini.ReadInteger(section, PosiKey(i), 0)};
}

void WriteEntry(TIniFile& ini, const QString& section, int i, const TFileEntry& entry) {
  ini.WriteString(section, FileKey(i), entry.FileName);
  ini.WriteInteger(section, LineKey(i), entry.Line);
  ini.WriteInteger(section, PosiKey(i), entry.Column);
}

void DeleteEntry(TIniFile& ini, const QString& section, int i) {
  ini.DeleteKey(section, FileKey(i));
  ini.DeleteKey(section, LineKey(i));
  ini.DeleteKey(section, PosiKey(i));
}

// A rectangle from a hand-edited file must still leave the window where the user can reach it.
bool Reachable(const QRect& rect) {
  // Corners outside ±32767 and sides longer than that are turned away first; after that the
  // rectangle only has to overlap one screen's available virtual area, so a window that is partly
  // off screen is kept.
  const auto within = [](int v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; };
  if (!within(rect.left()) || !within(rect.top()) || rect.width() > kMaxCoordinate || rect.height() > kMaxCoordinate)
    return false;
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&](const QScreen* screen) { return screen->availableVirtualGeometry().intersects(rect); });
}

// The numbers n of the keys "File<n>" in `section` below `limit`, ascending; a huge count in a damaged
// file costs no more than the keys that are really there.
std::vector<int> FileNumbers(const TIniFile& ini, const QString& section, int limit) {
  // At most nine digits, so toInt cannot overflow int; comparing with FileKey afterwards drops
  // spellings such as "File01" while keeping case variants such as "file3".
  static const QRegularExpression pattern(QStringLiteral("^File(\\d{1,9})$"),
                                          QRegularExpression::CaseInsensitiveOption);
  std::vector<int> numbers;
  for (const QString& key : ini.Keys(section)) {
    const QRegularExpressionMatch match = pattern.match(key);
    const int number = match.hasMatch() ? match.captured(1).toInt() : -1;
    if (number >= 0 && number < limit && FileKey(number).compare(key, Qt::CaseInsensitive) == 0)
      numbers.push_back(number);
  }
  // Two keys that differ only in case give the same number; unique keeps that number once.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

}  // namespace

TSessionState::TSessionState(QMenu* historie, QObject* parent) : QObject(parent), historie_(historie) {}

void TSessionState::LoadWindow(const TIniFile& ini, QWidget& window) {
  const QRect rect(ini.ReadInteger(kMainSection, QStringLiteral("Left"), 0),
                   ini.ReadInteger(kMainSection, QStringLiteral("Top"), 0),
                   ini.ReadInteger(kMainSection, QStringLiteral("Width"), 0),
                   ini.ReadInteger(kMainSection, QStringLiteral("Height"), 0));
  // Missing keys read as 0, and a zero width or height leaves the window where it is.
  if (rect.width() > 0 && rect.height() > 0 && Reachable(rect)) window.setGeometry(rect);
  if (ini.ReadInteger(kMainSection, QStringLiteral("Maximized"), 0) != 0)
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void TSessionState::SaveWindow(TIniFile& ini, const QWidget& window) {
  // A maximized window saves its normal rectangle, so the size it had before maximizing comes
  // back.
  const QRect rect = window.isMaximized() ? window.normalGeometry() : window.geometry();
  ini.WriteInteger(kMainSection, QStringLiteral("Left"), rect.left());
  ini.WriteInteger(kMainSection, QStringLiteral("Top"), rect.top());
  ini.WriteInteger(kMainSection, QStringLiteral("Width"), rect.width());
  ini.WriteInteger(kMainSection, QStringLiteral("Height"), rect.height());
  ini.WriteInteger(kMainSection, QStringLiteral("Maximized"), window.isMaximized() ? 1 : 0);
}

void TSessionState::LoadClosedFiles(const TIniFile& ini) {
  // Example: if File0 is empty and File1 is set, File1 lands in slot 0, so gaps left by
  // SaveClosedFiles close on the next load.
  closed_ = {};
  int n = 0;
  for (int i = 0; i < kClosedCount; ++i) {
    const TFileEntry entry = ReadEntry(ini, kClosedFiles, i);
    if (!entry.FileName.isEmpty()) closed_[static_cast<std::size_t>(n++)] = entry;
  }
  RebuildMenu();
}

void TSessionState::SaveClosedFiles(TIniFile& ini) const {
  for (int i = 0; i < kClosedCount; ++i) {
    const TFileEntry& entry = closed_[static_cast<std::size_t>(i)];
    // Only FileName is compared; a later entry for a file already written has its keys deleted,
    // which leaves a gap at its index.
    const bool repeated = std::any_of(closed_.begin(), closed_.begin() + i,
                                      [&](const TFileEntry& earlier) { return earlier.FileName == entry.FileName; });
    if (!entry.FileName.isEmpty() && !repeated)
      WriteEntry(ini, kClosedFiles, i, entry);
    else
      DeleteEntry(ini, kClosedFiles, i);
  }
}

bool TSessionState::LoadOpenFiles(TIniFile& ini) {
  open_.clear();
  bool deleted = false;
  // Num bounds which File<n> keys are read; a key at or above Num is neither read nor deleted.
  for (const int k : FileNumbers(ini, kOpenFiles, ini.ReadInteger(kOpenFiles, QStringLiteral("Num"), 0))) {
    const TFileEntry entry = ReadEntry(ini, kOpenFiles, k);
    if (entry.FileName.isEmpty()) continue;
    // Files no longer on disk, and any beyond the hundredth kept, lose their keys and make the
    // result true.
    if (QFileInfo(entry.FileName).isFile() && open_.size() < kOpenCount) {
      open_.append(entry);
    } else {
      DeleteEntry(ini, kOpenFiles, k);
      deleted = true;
    }
  }
  return deleted;
}

void TSessionState::SaveOpenFiles(TIniFile& ini, const QList<TFileEntry>& tabs) {
  // Erasing the section first removes entries numbered beyond the new count.
  ini.EraseSection(kOpenFiles);
  ini.WriteInteger(kOpenFiles, QStringLiteral("Num"), static_cast<int>(tabs.size()));
  for (qsizetype k = 0; k < tabs.size(); ++k) WriteEntry(ini, kOpenFiles, static_cast<int>(k), tabs[k]);
}

void TSessionState::Remember(const TFileEntry& entry) {
  // The new entry goes to slot 0 and each old entry moves down one slot until the old copy of the
  // same file name is overwritten. Example: [A,B,C,D…] with C gives [C,A,B,D…], while a new name
  // pushes the tenth entry out.
  TFileEntry carried = std::exchange(closed_[0], entry);
  for (std::size_t i = 1; i < closed_.size(); ++i) {
    if (carried.FileName == entry.FileName) break;
    std::swap(carried, closed_[i]);
  }
  RebuildMenu();
}

TFileEntry TSessionState::PositionOfItem(const QAction& item) {
  const QStringList parts = item.objectName().split(u'_');
  return {{}, parts.value(2).toInt(), parts.value(3).toInt()};
}

void TSessionState::RebuildMenu() {
  // This removes every action in the submenu, not only earlier recent-file items.
  for (QAction* action : historie_->actions()) delete action;
  for (std::size_t n = 0; n < closed_.size(); ++n) {
    const TFileEntry& entry = closed_[n];
    if (entry.FileName.isEmpty()) continue;
    QString caption = entry.FileName;
    auto* item = new QAction(caption.replace(u'&', QStringLiteral("&&")), historie_);  // "&" shown, no mnemonic
    // n is the slot index, which is also stored in data().
    item->setObjectName(QStringLiteral("FMH_%1_%2_%3").arg(n).arg(entry.Line).arg(entry.Column));
    item->setData(static_cast<int>(n));
    connect(item, &QAction::triggered, this, [this, item] { emit RecentFileChosen(item); });
    historie_->addAction(item);
  }
}
