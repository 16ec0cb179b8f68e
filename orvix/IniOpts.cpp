/*
 * Maps EditorOptions to and from section "Editor" of an ini file. LoadEditorOptions starts from
 * the defaults and overwrites a field only when its key is present and reads, so missing or
 * garbled keys keep the defaults. SaveEditorOptions writes every key into the in-memory ini, which
 * the caller still has to save to disk. The key assignments go to a separate key file through the
 * keystroke functions, loaded and saved last.
 */
#include "IniOpts.h"

#include "IniFile.h"
#include "Keystrokes.h"

namespace {

const QString kEditor = QStringLiteral("Editor");

// Colours are stored as numbers, so "$FF" gives 255; text that does not read leaves `color` as it
// was.
void ReadColor(const TIniFile& ini, const QString& key, TColorRef& color) {
  int number = 0;
  if (ReadNumber(ini.ReadString(kEditor, key), number)) color = static_cast<TColorRef>(number);
}

// A missing key reads as true; a present one is false only when it is exactly "0".
bool ReadFlag(const TIniFile& ini, const QString& key) { return ini.ReadBool(kEditor, key, true); }

void ReadOptionSet(const TIniFile& ini, EditorOptions& options) {
  // The value must decode to exactly 4 bytes, otherwise the default set stays.
  const std::optional<QByteArray> bytes = HexToBytes(ini.ReadString(kEditor, QStringLiteral("Options")), 4);
  if (!bytes) return;
  std::uint32_t set = 0;
  // Byte 0 is the lowest: bytes 78 56 34 12 give 0x12345678.
  for (int i = 3; i >= 0; --i) set = set << 8 | static_cast<std::uint8_t>(bytes->at(i));
  options.Options = set;
}

QString OptionSetText(std::uint32_t set) {
  QByteArray bytes;
  // Same order as reading, lowest byte first, so a saved set reads back unchanged.
  for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>(set >> (8 * i) & 0xFF));
  return BytesToHex(bytes);
}

void ReadCaret(const QString& field, int& shape) {
  int number = 0;
  // A number outside ctVerticalLine..ctBlock keeps the current shape.
  if (ReadNumber(field, number) && number >= ctVerticalLine && number <= ctBlock) shape = number;
}

}  // namespace

int GutterFlags(const EditorOptions& options) {
  // Visible sets both 0x01 and 0x20; e.g. a visible gutter with line numbers gives 0x29.
  return (options.GutterVisible ? 0x01 | 0x20 : 0) | (options.GutterAutoSize ? 0x02 : 0) |
         (options.GutterLeadingZeros ? 0x04 : 0) | (options.GutterShowLineNumbers ? 0x08 : 0) |
         (options.GutterUseFontStyle ? 0x10 : 0) | (options.GutterZeroStart ? 0x40 : 0) |
         (options.WantTabs ? 0x100 : 0);
}

void SetGutterFlags(EditorOptions& options, int flags) {
  options.GutterVisible = flags & 0x01;
  options.GutterAutoSize = flags & 0x02;
  options.GutterLeadingZeros = flags & 0x04;
  options.GutterShowLineNumbers = flags & 0x08;
  options.GutterUseFontStyle = flags & 0x10;
  // Overwrites the value from bit 0, so 0x01 without 0x20 gives a hidden gutter.
  options.GutterVisible = flags & 0x20;
  options.GutterZeroStart = flags & 0x40;
  options.WantTabs = flags & 0x100;
}

void LoadEditorOptions(const TIniFile& ini, EditorOptions& options, const QString& keystrokeFile) {
  // Reset first, so keys absent from the ini give defaults rather than earlier values.
  options = DefaultEditorOptions();
  ReadOptionSet(ini, options);
  options.BookmarkEnableKeys = ReadFlag(ini, QStringLiteral("BookmarkEnaKeys"));
  options.BookmarkGlyphsVisible = ReadFlag(ini, QStringLiteral("BookmarkGlyphsVisible"));
  ReadColor(ini, QStringLiteral("Color"), options.Color);
  if (const QString font = ini.ReadString(kEditor, QStringLiteral("Font")); !font.isEmpty())
    TextToFont(font, options.Font);
  options.ExtraLineSpacing = ini.ReadInteger(kEditor, QStringLiteral("LineSpacing"), options.ExtraLineSpacing);
  // Falling back to the defaults' own flags keeps them when the key is missing or garbled.
  SetGutterFlags(options, ini.ReadInteger(kEditor, QStringLiteral("GutterOpts"), GutterFlags(options)));
  if (const QString font = ini.ReadString(kEditor, QStringLiteral("GutterFont")); !font.isEmpty())
    TextToFont(font, options.GutterFont);
  ReadColor(ini, QStringLiteral("GutterColor"), options.GutterColor);

  const QString rightEdge = ini.ReadString(kEditor, QStringLiteral("RightEdge"));
  qsizetype pos = 0;
  int number = 0;
  // "RightEdge" holds "edge, colour"; NextField advances `pos`, so the second call reads the
  // colour.
  if (ReadNumber(NextField(rightEdge, pos), number)) options.RightEdge = number;
  if (ReadNumber(NextField(rightEdge, pos), number)) options.RightEdgeColor = static_cast<TColorRef>(number);

  const QString caret = ini.ReadString(kEditor, QStringLiteral("Caret"));
  pos = 0;
  // "Caret" holds the insert shape, then the overwrite shape.
  ReadCaret(NextField(caret, pos), options.InsertCaret);
  ReadCaret(NextField(caret, pos), options.OverwriteCaret);

  if (ReadNumber(ini.ReadString(kEditor, QStringLiteral("Beeps")), number))
    options.BeepKind = number < 0 || number > 6 ? 4 : number;

  LoadKeystrokeFile(keystrokeFile, options.Keystrokes);  // an unreadable file leaves the default keys
}

bool SaveEditorOptions(TIniFile& ini, const EditorOptions& options, const QString& keystrokeFile, QString& error) {
  ini.WriteString(kEditor, QStringLiteral("Options"), OptionSetText(options.Options));
  ini.WriteBool(kEditor, QStringLiteral("BookmarkEnaKeys"), options.BookmarkEnableKeys);
  ini.WriteBool(kEditor, QStringLiteral("BookmarkGlyphsVisible"), options.BookmarkGlyphsVisible);
  ini.WriteString(kEditor, QStringLiteral("Color"), ColorToText(options.Color));
  ini.WriteString(kEditor, QStringLiteral("Font"), FontToText(options.Font));
  ini.WriteInteger(kEditor, QStringLiteral("LineSpacing"), options.ExtraLineSpacing);
  ini.WriteString(kEditor, QStringLiteral("GutterOpts"),
                  u'$' + QString::number(GutterFlags(options), 16).toUpper().rightJustified(2, u'0'));
  ini.WriteString(kEditor, QStringLiteral("GutterFont"), FontToText(options.GutterFont));
  ini.WriteString(kEditor, QStringLiteral("GutterColor"), ColorToText(options.GutterColor));
  ini.WriteString(kEditor, QStringLiteral("RightEdge"),
                  QString::number(options.RightEdge) + QStringLiteral(", ") + ColorToText(options.RightEdgeColor));
  ini.WriteString(kEditor, QStringLiteral("Caret"),
                  QStringLiteral("%1, %2").arg(options.InsertCaret).arg(options.OverwriteCaret));
  ini.WriteInteger(kEditor, QStringLiteral("Beeps"), options.BeepKind);
  // Only the key file's result is returned; the ini changes stay in memory.
  return SaveKeystrokeFile(keystrokeFile, options.Keystrokes, error);
}
