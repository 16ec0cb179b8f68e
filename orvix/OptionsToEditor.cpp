/*
 * Converts stored option values (colours, fonts and option bits) to their Qt and QScintilla
 * counterparts and pushes a whole EditorOptions onto a TEditor. Settings the editor cannot hold
 * itself, the two caret shapes and whether bookmark keys are live, are kept in a TOptionsBinding
 * child object that Of creates once per editor. ApplyOptionSet feeds it the no-caret bit and
 * ApplyEditorOptions the rest, and each of these calls recomputes the caret style.
 */
#include "OptionsToEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>

#include "Bookmarks.h"
#include "Editor.h"
#include "Keystrokes.h"
#include "SynAnySyn.h"

namespace {

// A stored colour whose top byte equals this marker is a system colour number held in its low 24
// bits; any other value is a plain colour.
constexpr TColorRef kSystemColor = 0x80000000;
// Bounds applied when options reach the editor: extra line spacing is clamped to 0..64 and font
// size to 4..96 points.
constexpr int kMaxLineSpacing = 64;
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 96;

// The desktop colours that stored system colour numbers stand for.
QColor SystemColor(TColorRef index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case 5:
      return palette.color(QPalette::Base);  // window
    case 8:
      return palette.color(QPalette::Text);  // window text
    case 13:
      return palette.color(QPalette::Highlight);  // highlight
    case 14:
      return palette.color(QPalette::HighlightedText);  // highlight text
    case 17:
      return palette.color(QPalette::PlaceholderText);  // grey text
    case 18:
      return palette.color(QPalette::ButtonText);  // button text
    case 23:
      return palette.color(QPalette::ToolTipText);  // info text
    case 24:
      return palette.color(QPalette::ToolTipBase);  // info background
    default:
      return palette.color(QPalette::Button);  // button face and the rest
  }
}

// Per editor: the caret shapes, which change with insert and overwrite mode, and the bookmark keys.
class TOptionsBinding : public QObject {
 public:
  // Parenting to the editor ties the binding's lifetime to it, and the event filter sees key
  // presses before the editor does.
  explicit TOptionsBinding(TEditor& editor) : QObject(&editor), editor_(editor) {
    setObjectName(QStringLiteral("OptionsBinding"));
    editor.installEventFilter(this);
    connect(&editor, &TEditor::StatusChange, this, &TOptionsBinding::UpdateCaret);
  }

  // Looks for an existing direct child by object name, so repeated applies reuse one binding
  // instead of stacking filters and connections.
  static TOptionsBinding& Of(TEditor& editor) {
    auto* binding = editor.findChild<TOptionsBinding*>(QStringLiteral("OptionsBinding"), Qt::FindDirectChildrenOnly);
    return binding ? *binding : *new TOptionsBinding(editor);
  }

  // Takes the caret shapes and the bookmark-key flag; the no-caret state set through SetNoCaret is
  // left as it is.
  void Set(const EditorOptions& options) {
    insertCaret_ = options.InsertCaret;
    overwriteCaret_ = options.OverwriteCaret;
    bookmarkKeys_ = options.BookmarkEnableKeys;
    UpdateCaret();
  }

  void SetNoCaret(bool noCaret) {
    noCaret_ = noCaret;
    UpdateCaret();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // With bookmark keys off, or for any event other than a key press, the event passes on
    // untouched.
    if (!bookmarkKeys_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const TBookmarkKey key = BookmarkKeyOf(*static_cast<QKeyEvent*>(event));
    // A negative Number means the key is not a bookmark key, so it goes on to the editor; a
    // bookmark key is consumed.
    if (key.Number < 0) return false;
    if (key.Toggle)
      ToggleBookmark(editor_, key.Number);
    else
      GotoBookmark(editor_, key.Number);
    return true;
  }

 private:
  // The editor draws lines and blocks; horizontal line and half block come out as the nearer of those.
  void UpdateCaret() {
    // noCaret_ overrides either shape. Shape values from ctHalfBlock upward draw a block, and
    // lower values draw a line.
    const int shape = editor_.overwriteMode() ? overwriteCaret_ : insertCaret_;
    const long style = noCaret_               ? QsciScintillaBase::CARETSTYLE_INVISIBLE
                       : shape >= ctHalfBlock ? QsciScintillaBase::CARETSTYLE_BLOCK
                                              : QsciScintillaBase::CARETSTYLE_LINE;
    editor_.SendScintilla(QsciScintillaBase::SCI_SETCARETSTYLE, style);
  }

  TEditor& editor_;
  int insertCaret_ = ctVerticalLine;
  int overwriteCaret_ = ctBlock;
  bool bookmarkKeys_ = true;
  bool noCaret_ = false;
};

bool Has(std::uint32_t set, TEditorOption option) { return (set & OptionBit(option)) != 0; }

}  // namespace

QColor ToQColor(TColorRef color) {
  // The low byte is red. For example, 0x00FF8000 has a zero top byte and yields red 0x00, green
  // 0x80 and blue 0xFF.
  if ((color & 0xFF000000) == kSystemColor) return SystemColor(color & 0xFFFFFF);
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                static_cast<int>(color >> 16 & 0xFF));
}

// Always produces a plain colour with a zero top byte, so a colour picked in the dialog never
// becomes a system colour.
TColorRef FromQColor(const QColor& color) {
  return static_cast<TColorRef>(color.red()) | static_cast<TColorRef>(color.green()) << 8 |
         static_cast<TColorRef>(color.blue()) << 16;
}

QFont ToQFont(const TFontText& font) {
  QFont result(font.Name);
  // Out-of-range stored sizes are clamped; for example, 200 becomes 96.
  result.setPointSize(std::clamp(font.Size, kMinFontSize, kMaxFontSize));
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setUnderline(font.Underline);
  result.setStrikeOut(font.StrikeOut);
  // Only a Pitch of 2 asks for a fixed-pitch font; other values leave Qt's defaults.
  if (font.Pitch == 2) result.setStyleHint(QFont::TypeWriter);
  if (font.Pitch == 2) result.setFixedPitch(true);
  return result;
}

TFontText WithQFont(TFontText font, const QFont& chosen) {
  font.Name = chosen.family();
  // pointSize() is -1 for a font sized in pixels, and in that case the stored size is kept.
  font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
  font.Underline = chosen.underline();
  font.StrikeOut = chosen.strikeOut();
  return font;
}

// The nine options listed here are exactly those that ApplyOptionSet maps; the dialog disables the
// boxes of all the others.
bool OptionTakesEffect(TEditorOption option) {
  switch (option) {
    case eoAutoIndent:
    case eoAutoSizeMaxScrollWidth:
    case eoNoCaret:
    case eoScrollPastEof:
    case eoScrollPastEol:
    case eoShowSpecialChars:
    case eoSmartTabDelete:
    case eoSmartTabs:
    case eoTabsToSpaces:
      return true;
    default:
      return false;
  }
}

void ApplyOptionSet(std::uint32_t set, TEditor& editor) {
  editor.setAutoIndent(Has(set, eoAutoIndent));
  editor.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, Has(set, eoAutoSizeMaxScrollWidth));
  // Scintilla's flag means the reverse of the option, hence the negation; the same holds for tabs
  // to spaces below.
  editor.SendScintilla(QsciScintillaBase::SCI_SETENDATLASTLINE, !Has(set, eoScrollPastEof));
  // Rectangular selections may always reach into virtual space; the option adds free caret
  // movement past line ends.
  editor.SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS,
                       Has(set, eoScrollPastEol)
                           ? QsciScintillaBase::SCVS_RECTANGULARSELECTION | QsciScintillaBase::SCVS_USERACCESSIBLE
                           : QsciScintillaBase::SCVS_RECTANGULARSELECTION);
  const bool special = Has(set, eoShowSpecialChars);
  editor.setWhitespaceVisibility(special ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
  editor.setEolVisibility(special);
  editor.setBackspaceUnindents(Has(set, eoSmartTabDelete));
  editor.setTabIndents(Has(set, eoSmartTabs));
  editor.setIndentationsUseTabs(!Has(set, eoTabsToSpaces));
  TOptionsBinding::Of(editor).SetNoCaret(Has(set, eoNoCaret));
}

void ApplyEditorOptions(const EditorOptions& options, TEditor& editor) {
  const QColor text = ToQColor(options.Font.Color);
  // A highlighter decides the looks of the text, so font and colours go through it.
  TSynAnySyn::SetEditorFont(editor, ToQFont(options.Font));
  TSynAnySyn::SetEditorColors(editor, text, ToQColor(options.Color));
  editor.setCaretForegroundColor(text);
  editor.setExtraDescent(std::clamp(options.ExtraLineSpacing, 0, kMaxLineSpacing));

  // Without the gutter font style, the gutter uses the editor font, including its colour for the
  // margin text.
  const TFontText& gutterFont = options.GutterUseFontStyle ? options.GutterFont : options.Font;
  editor.SetGutterLook({options.GutterVisible, options.GutterAutoSize, options.GutterShowLineNumbers,
                        options.GutterLeadingZeros, options.GutterZeroStart, ToQFont(gutterFont)});
  editor.setMarginsForegroundColor(ToQColor(gutterFont.Color));
  editor.setMarginsBackgroundColor(ToQColor(options.GutterColor));
  // Bookmark glyphs are shown only when the gutter is visible.
  SetupBookmarks(editor, options.GutterVisible && options.BookmarkGlyphsVisible);

  // A RightEdge of 0 or below hides the edge line, and the column is clamped so it is never
  // negative.
  editor.setEdgeMode(options.RightEdge > 0 ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
  editor.setEdgeColumn(std::max(options.RightEdge, 0));
  editor.setEdgeColor(ToQColor(options.RightEdgeColor));

  ApplyKeystrokes(editor, options.Keystrokes);
  ApplyOptionSet(options.Options, editor);
  // Runs last, after ApplyOptionSet has set the no-caret state, so the final caret style reflects
  // both.
  TOptionsBinding::Of(editor).Set(options);
}
