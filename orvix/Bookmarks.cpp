/*
 * Keeps ten numbered bookmarks per editor as Scintilla markers 10 to 19, each with its own digit
 * glyph, shown in a symbol margin whose mask admits only those markers. A bookmark's line lives in
 * its marker. Its column lives in a list of ten ints stored as a dynamic property on the editor,
 * so toggling writes both and jumping reads both. SetupBookmarks defines the glyphs and the
 * margin. BookmarkKeyOf turns a key press into a number and a toggle flag, which callers then pass
 * to ToggleBookmark or GotoBookmark.
 */
#include "Bookmarks.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include "Editor.h"

namespace {

constexpr int kFirstMarker = 10;  // markers 10..19; lower numbers stay free for other marks
constexpr int kCount = 10;
// Margin 1 holds the glyphs; the code column uses margin 3, so the two do not share a margin.
constexpr int kMarginIndex = 1;
constexpr int kMarginWidth = 16;
constexpr int kGlyphSize = 12;
// Name of the editor's dynamic property that holds the column of every bookmark.
const char* const kColumnProperty = "bookmarkColumns";

QImage Glyph(int number) {
  QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0x30, 0x60, 0xC0));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(image.rect(), 2, 2);
  QFont font = painter.font();
  // The digit is two pixels smaller than the square so that it fits inside it, drawn bold and
  // centred.
  font.setPixelSize(kGlyphSize - 2);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
  return image;
}

// A missing or short property becomes a list padded with 1 up to ten entries, so columns[number]
// is valid for 0..9. A bookmark whose column was never stored jumps to column 1.
QList<int> Columns(const TEditor& editor) {
  QList<int> columns = editor.property(kColumnProperty).value<QList<int>>();
  columns.resize(kCount, 1);
  return columns;
}

// X11 and Wayland key codes of the digit row, 1 to 9 and then 0; they stay the same under Shift.
int DigitOfScanCode(quint32 code) {
  constexpr quint32 kKey1 = 10;
  // Code 10 gives 1 and code 18 gives 9; code 19 wraps to (19 - 10 + 1) % 10 = 0. Codes outside
  // 10..19 give -1.
  return code >= kKey1 && code < kKey1 + kCount ? static_cast<int>(code - kKey1 + 1) % kCount : -1;
}

}  // namespace

void SetupBookmarks(TEditor& editor, bool glyphsVisible) {
  int mask = 0;
  for (int n = 0; n < kCount; ++n) {
    editor.markerDefine(Glyph(n), kFirstMarker + n);
    // Bit 10 + n lets this margin draw marker 10 + n; markers outside 10..19 stay out of it.
    mask |= 1 << (kFirstMarker + n);
  }
  editor.setMarginType(kMarginIndex, QsciScintilla::SymbolMargin);
  editor.setMarginMarkerMask(kMarginIndex, mask);
  // A zero width keeps the markers on their lines but hides the column.
  editor.setMarginWidth(kMarginIndex, glyphsVisible ? kMarginWidth : 0);
}

int BookmarkLine(const TEditor& editor, int number) {
  if (number < 0 || number >= kCount) return 0;
  const int line = editor.markerFindNext(0, 1 << (kFirstMarker + number));
  // Converts to 1-based, so that 0 can mean "not set".
  return line < 0 ? 0 : line + 1;
}

void ToggleBookmark(TEditor& editor, int number) {
  if (number < 0 || number >= kCount) return;
  const int caretLine = editor.CaretLine();
  // Both values are compared as 1-based lines; markerAdd below gets caretLine - 1.
  const bool here = BookmarkLine(editor, number) == caretLine;
  // Clearing first means that setting a bookmark on a new line drops its old line.
  editor.markerDeleteAll(kFirstMarker + number);
  if (here) return;
  editor.markerAdd(caretLine - 1, kFirstMarker + number);
  QList<int> columns = Columns(editor);
  // The column is stored only here; later edits that shift text on the line leave it unchanged.
  columns[number] = editor.CaretColumn();
  editor.setProperty(kColumnProperty, QVariant::fromValue(columns));
}

void GotoBookmark(TEditor& editor, int number) {
  const int line = BookmarkLine(editor, number);
  if (line == 0) return;
  editor.SetCaret(line, Columns(editor)[number]);
  // The line is 1-based, while ensureLineVisible takes a 0-based line.
  editor.ensureLineVisible(line - 1);
}

TBookmarkKey BookmarkKeyOf(const QKeyEvent& event) {
  // The keypad flag is dropped, so the digits of the number pad count like the digit row.
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const bool toggle = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  if (mods != Qt::ControlModifier && !toggle) return {};
  int digit = event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9 ? event.key() - Qt::Key_0 : -1;
  // Only the toggle falls back to the scan code. When a layout turns Shift+digit into a symbol,
  // key() is not a digit, but the physical key still is.
  if (digit < 0 && toggle) digit = DigitOfScanCode(event.nativeScanCode());
  return digit < 0 ? TBookmarkKey{} : TBookmarkKey{digit, toggle};
}
