/*
 * Highlights text for any number of Scintilla editors from one rule set. Each editor's
 * SCN_STYLENEEDED signal leads through StyleNeeded to StyleLines, which reads a byte range, styles
 * it line by line with the scanner's StyleLine and writes the styles back. When the rules have
 * block comments, each line's end state is stored as Scintilla line state for the next line. A
 * look without a colour falls back to the text and paper colours kept per editor in editors_.
 */
#include "SynAnySyn.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "AnySynScanner.h"

namespace {

using Sci = QsciScintillaBase;

// A paint that needs lines this far past the styled part styles only what it shows; the lines
// between follow when they are shown themselves.
constexpr long kSkipLines = 500;

// Styles 0 to kAnySynAttrCount-1 are rule attributes; any other style, such as STYLE_DEFAULT,
// keeps the editor's own looks.
bool IsAttrStyle(int style) { return style >= 0 && style < kAnySynAttrCount; }

long Send(const QsciScintilla& editor, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
  return editor.SendScintilla(message, wParam, lParam);
}

}  // namespace

TSynAnySyn::TSynAnySyn(QObject* parent) : QsciLexerCustom(parent), rules_(DesignedRules()) {}

void TSynAnySyn::SetRules(const TAnySynRules& rules) {
  rules_ = rules;
  // Only live editors are updated; each gets the new looks and is repainted, which makes it ask
  // for styles again.
  for (QsciScintilla* editor : Editors()) {
    ApplyLooks(*editor);
    Send(*editor, Sci::SCI_STARTSTYLING, 0);  // all of the text counts as unstyled again
    editor->viewport()->update();
  }
}

// QsciLexerCustom serves one editor at a time; this highlighter answers every attached editor's
// requests itself, so the editor it was attached to last plays no part.
void TSynAnySyn::setEditor(QsciScintilla* editor) { QsciLexer::setEditor(editor); }

void TSynAnySyn::Attach(QsciScintilla* editor) {
  editor->setLexer(this);
  ApplyLooks(*editor);
  // Each connection answers for its own editor, whichever editor() the lexer holds.
  connect(editor, &QsciScintillaBase::SCN_STYLENEEDED, this, [this, editor](int pos) { StyleNeeded(*editor, pos); });
  editors_.removeIf([](const TAttached& attached) { return attached.Editor.isNull(); });  // closed tabs
  // The editor's colours at this moment become its fallback for looks without a colour.
  editors_.append({editor, editor->color(), editor->paper()});
}

QList<QsciScintilla*> TSynAnySyn::Editors() const {
  QList<QsciScintilla*> alive;
  for (const TAttached& attached : editors_)
    if (attached.Editor) alive.append(attached.Editor.data());
  return alive;
}

const TSynAnySyn::TAttached* TSynAnySyn::Find(const QsciScintilla* editor) const {
  for (const TAttached& attached : editors_)
    if (editor && attached.Editor == editor) return &attached;
  return nullptr;
}

void TSynAnySyn::SetEditorFont(QsciScintilla& editor, const QFont& font) {
  // The widget font is the base that FontFor reads for every style.
  editor.QWidget::setFont(font);
  if (auto* lexer = qobject_cast<TSynAnySyn*>(editor.lexer()))
    lexer->ApplyLooks(editor);
  else
    editor.setFont(font);
}

void TSynAnySyn::SetEditorColors(QsciScintilla& editor, const QColor& text, const QColor& paper) {
  auto* lexer = qobject_cast<TSynAnySyn*>(editor.lexer());
  const auto attached = [&editor](const TAttached& entry) { return entry.Editor == &editor; };
  const auto entry =
      lexer ? std::find_if(lexer->editors_.begin(), lexer->editors_.end(), attached) : QList<TAttached>::iterator();
  if (!lexer || entry == lexer->editors_.end()) {
    editor.setColor(text);
    editor.setPaper(paper);
    return;
  }
  // Stored in the entry so that ColorFor and PaperFor fall back to them, then applied to every
  // style.
  entry->Text = text;
  entry->Paper = paper;
  lexer->ApplyLooks(editor);
}

const char* TSynAnySyn::language() const { return "SynAnySyn"; }

QString TSynAnySyn::description(int style) const {
  return IsAttrStyle(style) ? AnySynAttrName(static_cast<TAnySynAttr>(style)) : QString();
}

// These QsciLexer queries answer for editor(); the per-editor work calls ColorFor, PaperFor and
// FontFor directly.
QColor TSynAnySyn::color(int style) const { return ColorFor(editor(), style); }

QColor TSynAnySyn::paper(int style) const { return PaperFor(editor(), style); }

QFont TSynAnySyn::font(int style) const { return FontFor(editor(), style); }

// "None" lets the editor's own colours and font show.
QColor TSynAnySyn::ColorFor(const QsciScintilla* editor, int style) const {
  const TAttached* attached = Find(editor);
  // Fallback order: colours kept for an attached editor, then the editor's own, then the lexer
  // default when there is no editor. Example: an attribute with an invalid Foreground shows in the
  // kept text colour.
  const QColor own = attached ? attached->Text : editor ? editor->color() : defaultColor(style);
  if (!IsAttrStyle(style)) return own;
  const QColor& look = rules_.Looks[static_cast<std::size_t>(style)].Foreground;
  return look.isValid() ? look : own;
}

QColor TSynAnySyn::PaperFor(const QsciScintilla* editor, int style) const {
  const TAttached* attached = Find(editor);
  const QColor own = attached ? attached->Paper : editor ? editor->paper() : defaultPaper(style);
  if (!IsAttrStyle(style)) return own;
  const QColor& look = rules_.Looks[static_cast<std::size_t>(style)].Background;
  return look.isValid() ? look : own;
}

QFont TSynAnySyn::FontFor(const QsciScintilla* editor, int style) const {
  QFont font = editor ? editor->font() : defaultFont(style);
  if (!IsAttrStyle(style)) return font;
  const TAnySynLook& look = rules_.Looks[static_cast<std::size_t>(style)];
  // These are set from the look and not added to the font, so a bold editor font turns plain for a
  // look without Bold.
  font.setBold(look.Bold);
  font.setItalic(look.Italic);
  font.setUnderline(look.Underline);
  return font;
}

void TSynAnySyn::ApplyLooks(QsciScintilla& editor) const {
  const auto apply = [&](int style) {
    const QFont font = FontFor(&editor, style);
    const QByteArray family = font.family().toUtf8();
    editor.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style), ColorFor(&editor, style));
    editor.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(style), PaperFor(&editor, style));
    editor.SendScintilla(Sci::SCI_STYLESETFONT, static_cast<unsigned long>(style), family.constData());
    // Example: 10.5 pt times SC_FONT_SIZE_MULTIPLIER (100) sends 1050.
    Send(editor, Sci::SCI_STYLESETSIZEFRACTIONAL, style,
         static_cast<long>(font.pointSizeF() * static_cast<int>(Sci::SC_FONT_SIZE_MULTIPLIER)));
    Send(editor, Sci::SCI_STYLESETBOLD, style, font.bold());
    Send(editor, Sci::SCI_STYLESETITALIC, style, font.italic());
    Send(editor, Sci::SCI_STYLESETUNDERLINE, style, font.underline());
  };
  apply(Sci::STYLE_DEFAULT);
  for (int style = 0; style < kAnySynAttrCount; ++style) apply(style);
}

void TSynAnySyn::styleText(int start, int end) {
  if (!editor()) return;
  // end-1 keeps a range that ends at a line start from adding that line, and max keeps an empty
  // range on start's line.
  StyleLines(*editor(), Send(*editor(), Sci::SCI_LINEFROMPOSITION, start),
             Send(*editor(), Sci::SCI_LINEFROMPOSITION, std::max(start, end - 1)));
}

// Scintilla asks for styles from the end of the styled part up to `pos`. When that part ends far
// above the lines on screen and the request ends among them (a paint), only those lines are styled and the styled part
// stays where it was, so that the lines skipped are asked for again once they are shown. A comment that runs across
// lines needs every line before, so then the styling goes on line by line.
void TSynAnySyn::StyleNeeded(QsciScintilla& editor, long pos) const {
  const long firstLine = Send(editor, Sci::SCI_LINEFROMPOSITION, Send(editor, Sci::SCI_GETENDSTYLED));
  // pos-1 stops a request that ends exactly at a line start from pulling in that line.
  const long lastLine = Send(editor, Sci::SCI_LINEFROMPOSITION, std::max(0L, pos - 1));
  if (!rules_.HasBlockComments()) {
    const long topShown = Send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
    const long firstShown = Send(editor, Sci::SCI_DOCLINEFROMVISIBLE, topShown);
    const long lastShown =
        Send(editor, Sci::SCI_DOCLINEFROMVISIBLE, topShown + Send(editor, Sci::SCI_LINESONSCREEN) + 1);
    if (firstShown - firstLine > kSkipLines && lastLine >= firstShown && lastLine <= lastShown) {
      StyleLines(editor, firstShown, lastLine);
      // StyleLines moved end-styled past the shown lines; moving it back to the start of firstLine
      // keeps the skipped lines counted as unstyled.
      Send(editor, Sci::SCI_STARTSTYLING, Send(editor, Sci::SCI_POSITIONFROMLINE, firstLine));
      return;
    }
  }
  StyleLines(editor, firstLine, lastLine);
}

void TSynAnySyn::StyleTo(QsciScintilla& editor, long pos) const {
  const long styled = Send(editor, Sci::SCI_GETENDSTYLED);
  if (pos <= styled) return;
  StyleLines(editor, Send(editor, Sci::SCI_LINEFROMPOSITION, styled), Send(editor, Sci::SCI_LINEFROMPOSITION, pos - 1));
}

void TSynAnySyn::StyleLines(QsciScintilla& editor, long firstLine, long lastLine) const {
  const long lineCount = Send(editor, Sci::SCI_GETLINECOUNT);
  const long start = Send(editor, Sci::SCI_POSITIONFROMLINE, firstLine);
  // The range runs to the next line's start, so it includes the last line's line ending; for the
  // document's last line it runs to the length.
  const long end = lastLine + 1 < lineCount ? Send(editor, Sci::SCI_POSITIONFROMLINE, lastLine + 1)
                                            : Send(editor, Sci::SCI_GETLENGTH);
  if (start < 0 || end <= start) return;
  // One byte more for the terminating NUL that GETTEXTRANGE writes; pop_back removes it so text
  // and styles match in length.
  std::string text(static_cast<std::size_t>(end - start) + 1, '\0');
  editor.SendScintilla(Sci::SCI_GETTEXTRANGE, static_cast<int>(start), static_cast<int>(end), text.data());
  text.pop_back();
  std::string styles(text.size(), '\0');

  const bool blocks = rules_.HasBlockComments();
  auto state = TAnySynState::Normal;
  // A range that starts inside a block comment resumes from the state stored on the line before.
  if (blocks && firstLine > 0)
    state = static_cast<TAnySynState>(Send(editor, Sci::SCI_GETLINESTATE, static_cast<unsigned long>(firstLine - 1)));
  const std::string_view all(text);
  std::size_t from = 0;
  for (long line = firstLine; from < all.size(); ++line) {
    std::size_t to = all.find_first_of("\r\n", from);
    // Each piece keeps its own line ending, and "\r\n" counts as one ending; for example, "a\r\nb"
    // splits into "a\r\n" and "b".
    to = to == std::string_view::npos ? all.size() : to + (all.substr(to, 2) == "\r\n" ? 2 : 1);
    // StyleLine writes one style byte per text byte and returns the state at the end of the line.
    state = StyleLine(rules_, all.substr(from, to - from), state, styles.data() + from);
    if (blocks) Send(editor, Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line), static_cast<long>(state));
    from = to;
  }
  // All styles are written at once from the start of the range, which also moves end-styled to the
  // end of the range.
  Send(editor, Sci::SCI_STARTSTYLING, static_cast<unsigned long>(start));
  editor.SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles.size()), styles.data());
}
