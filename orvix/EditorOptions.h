// The editor settings every tab shares, as plain values, and the text forms they are stored in.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

/// A colour as stored: 00BBGGRR, or 80000000h + index for a desktop colour.
using TColorRef = std::uint32_t;

constexpr TColorRef kClWindow = 0x80000005;      ///< the desktop's window background
constexpr TColorRef kClWindowText = 0x80000008;  ///< the desktop's window text
constexpr TColorRef kClBtnFace = 0x8000000F;     ///< the desktop's button face
constexpr TColorRef kClSilver = 0x00C0C0C0;

/// The editor option bits, numbered as in the stored option set.
enum TEditorOption : int {
  eoAltSetsColumnMode,
  eoAutoIndent,
  eoAutoSizeMaxScrollWidth,
  eoDisableScrollArrows,
  eoDragDropEditing,
  eoDropFiles,
  eoEnhanceHomeKey,
  eoEnhanceEndKey,
  eoGroupUndo,
  eoHalfPageScroll,
  eoHideShowScrollbars,
  eoKeepCaretX,
  eoNoCaret,
  eoNoSelection,
  eoRightMouseMovesCursor,
  eoScrollByOneLess,
  eoScrollHintFollows,
  eoScrollPastEof,
  eoScrollPastEol,
  eoShowScrollHint,
  eoShowSpecialChars,
  eoSmartTabDelete,
  eoSmartTabs,
  eoSpecialLineDefaultFg,
  eoTabIndent,
  eoTabsToSpaces,
  eoTrimTrailingSpaces,
  kEditorOptionCount
};

/// The bit of `option` in an option set.
constexpr std::uint32_t OptionBit(TEditorOption option) { return std::uint32_t{1} << option; }

/// The option set every new tab gets.
constexpr std::uint32_t kTabOptionSet =
    OptionBit(eoAutoIndent) | OptionBit(eoDragDropEditing) | OptionBit(eoEnhanceEndKey) | OptionBit(eoScrollPastEol) |
    OptionBit(eoShowScrollHint) | OptionBit(eoSmartTabDelete) | OptionBit(eoSmartTabs) | OptionBit(eoTabsToSpaces);

/// A font as stored: style, character set, colour, pitch, size in points and face name.
struct TFontText {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int Charset = 1;  ///< kept and written back; fonts here have no character set
  TColorRef Color = kClWindowText;
  int Pitch = 0;  ///< 0 default, 1 variable, 2 fixed
  int Size = 10;
  QString Name;
  bool operator==(const TFontText&) const = default;
};

/// One editor command with its two keys (Qt key codes with modifiers, 0 for none).
struct TKeyAssignment {
  int Command = 0;
  int Key = 0;
  int AlternateKey = 0;
  bool operator==(const TKeyAssignment&) const = default;
};

/// The caret shapes.
enum TCaretShape : int { ctVerticalLine, ctHorizontalLine, ctHalfBlock, ctBlock };

/// Every stored editor setting, plus the error sound of the assemble command.
struct EditorOptions {
  std::uint32_t Options = kTabOptionSet;
  bool BookmarkEnableKeys = true;
  bool BookmarkGlyphsVisible = true;
  TColorRef Color = kClWindow;
  TFontText Font;
  int ExtraLineSpacing = 1;
  bool GutterVisible = true;
  bool GutterAutoSize = false;
  bool GutterLeadingZeros = false;
  bool GutterShowLineNumbers = true;
  bool GutterUseFontStyle = true;
  bool GutterZeroStart = false;
  TFontText GutterFont;
  TColorRef GutterColor = kClBtnFace;
  bool WantTabs = false;
  int RightEdge = 80;
  TColorRef RightEdgeColor = kClSilver;
  int InsertCaret = ctVerticalLine;
  int OverwriteCaret = ctBlock;
  QList<TKeyAssignment> Keystrokes;  ///< every command of the editor with its keys
  int BeepKind = 4;                  ///< 0..6, the sound of an assembler error
  bool operator==(const EditorOptions&) const = default;
};

/// The options before the ini file is read: the tab option set, line numbers, 10-point fonts.
EditorOptions DefaultEditorOptions();

/// Two upper-case hex digits per byte, in byte order.
QString BytesToHex(const QByteArray& bytes);
/// `count` bytes from the first 2 × `count` hex digits of `text`; none when it is too short or a pair is no hex.
std::optional<QByteArray> HexToBytes(const QString& text, int count);

/// "[BIUS], charset, $colour, pitch, size, name".
QString FontToText(const TFontText& font);

/// A colour as the ini writes it: "$" and eight upper-case hex digits ("$00C0C0C0").
QString ColorToText(TColorRef color);
/// Reads a font text field by field into `font`; a field that does not read keeps the value it had.
void TextToFont(const QString& text, TFontText& font);

/// Splits the next field off `text` at `pos`: blanks skipped, up to the next "," or the end; `pos` moves past the ",".
QString NextField(const QString& text, qsizetype& pos);
