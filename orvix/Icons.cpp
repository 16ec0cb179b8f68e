/*
 * Builds the tool-bar icons: each asks the desktop theme by name and falls back to a standard icon
 * of the application's style. When the theme has no save-all icon, one is painted from two copies
 * of the save icon.
 */
#include "Icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

QIcon Themed(const char* name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

}  // namespace

QIcon NewFileIcon() { return Themed("document-new", QStyle::SP_FileIcon); }

QIcon OpenFileIcon() { return Themed("document-open", QStyle::SP_DialogOpenButton); }

QIcon SaveFileIcon() { return Themed("document-save", QStyle::SP_DialogSaveButton); }

QIcon SaveAllIcon() {
  if (QIcon::hasThemeIcon(QStringLiteral("document-save-all")))
    return QIcon::fromTheme(QStringLiteral("document-save-all"));
  constexpr int kSize = 16;
  constexpr int kPart = 12;
  const QPixmap save = SaveFileIcon().pixmap(kPart, kPart);
  // A 16×16 transparent canvas gets two 12×12 save images at (0,0) and (4,4); the one drawn second
  // covers the first where they overlap.
  QPixmap both(kSize, kSize);
  both.fill(Qt::transparent);
  QPainter painter(&both);
  painter.drawPixmap(0, 0, save);
  painter.drawPixmap(kSize - kPart, kSize - kPart, save);
  return QIcon(both);
}

QIcon UndoIcon() { return Themed("edit-undo", QStyle::SP_ArrowBack); }

QIcon RedoIcon() { return Themed("edit-redo", QStyle::SP_ArrowForward); }
