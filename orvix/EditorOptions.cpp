/*
 * Turns the shared editor settings into their stored text forms and back. FontToText writes six
 * comma-separated fields, using ColorToText for the colour. TextToFont reads them back in the same
 * order through NextField, and a field that fails ReadNumber leaves its old value. HexToBytes
 * undoes BytesToHex pair by pair through HexDigit.
 */
#include "EditorOptions.h"

#include <QFontDatabase>

#include "IniFile.h"
#include "Keystrokes.h"

namespace {

constexpr int kFontSize = 10;

// Either case reads as a digit; -1 marks any other character so that HexToBytes can reject the
// pair.
int HexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  return -1;
}

}  // namespace

EditorOptions DefaultEditorOptions() {
  EditorOptions options;
  options.Font.Name = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  options.Font.Size = kFontSize;
  options.GutterFont = options.Font;
  options.Keystrokes = DefaultKeystrokes();
  return options;
}

QString BytesToHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()).toUpper(); }

std::optional<QByteArray> HexToBytes(const QString& text, int count) {
  // The length check comes first so that every index below stays inside `text`; characters past 2
  // × `count` are ignored. For example, "0aFFzz" with count 2 gives the bytes 0A and FF.
  if (count < 0 || text.size() < 2 * qsizetype{count}) return std::nullopt;
  QByteArray bytes;
  for (int i = 0; i < count; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.append(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

QString FontToText(const TFontText& font) {
  QString styles;
  if (font.Bold) styles += u'B';
  if (font.Italic) styles += u'I';
  if (font.Underline) styles += u'U';
  if (font.StrikeOut) styles += u'S';
  // The defaults give "[], 1, $80000008, 0, 10, " followed by the face name; bold and italic would
  // give "[BI]".
  return QStringLiteral("[%1], %2, %3, %4, %5, %6")
      .arg(styles, QString::number(font.Charset), ColorToText(font.Color), QString::number(font.Pitch),
           QString::number(font.Size), font.Name);
}

QString ColorToText(TColorRef color) { return u'$' + QString::number(color, 16).toUpper().rightJustified(8, u'0'); }

QString NextField(const QString& text, qsizetype& pos) {
  while (pos < text.size() && text[pos] == u' ') ++pos;
  const qsizetype comma = text.indexOf(u',', pos);
  const qsizetype end = comma < 0 ? text.size() : comma;
  const QString field = text.mid(pos, end - pos);
  // With no comma left, `pos` goes to the end, so every later call returns an empty field.
  pos = comma < 0 ? text.size() : comma + 1;
  return field;
}

void TextToFont(const QString& text, TFontText& font) {
  qsizetype pos = 0;
  const QString styles = NextField(text, pos);
  // The field keeps its brackets; only the letters inside it are looked for.
  font.Bold = styles.contains(u'B');
  font.Italic = styles.contains(u'I');
  font.Underline = styles.contains(u'U');
  font.StrikeOut = styles.contains(u'S');
  int number = 0;
  if (ReadNumber(NextField(text, pos), number)) font.Charset = number;
  if (ReadNumber(NextField(text, pos), number)) font.Color = static_cast<TColorRef>(number);
  // A pitch outside 0..2 leaves the old pitch in place.
  if (ReadNumber(NextField(text, pos), number) && number >= 0 && number <= 2) font.Pitch = number;
  if (ReadNumber(NextField(text, pos), number)) font.Size = number;
  font.Name = NextField(text, pos);
}
