/*
 * Converts between a list of lines with one font each and the blocks of a QTextEdit. SetHFLines
 * writes one block per line and gives it that line's font as both block and character format.
 * HFLines reads each block's text with the font of its first fragment, or of the block when it is
 * empty, completed from the document's default font. The caret-line functions read and rewrite
 * that same per-line font.
 */
#include "HeaderFooterField.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QTextCharFormat FontFormat(const QFont& font) {
  QTextCharFormat format;
  format.setFont(font, QTextCharFormat::FontPropertiesAll);
  return format;
}

QFont LineFont(const QTextBlock& block, const QFont& defaultFont) {
  const QTextCharFormat format =
      block.begin() != block.end() ? block.begin().fragment().charFormat() : block.charFormat();
  // resolve fills in every property the format leaves unset from the default font.
  return format.font().resolve(defaultFont);
}

}  // namespace

void SetHFLines(QTextEdit& field, const QFont& defaultFont, const QList<THFLine>& lines) {
  field.clear();
  field.document()->setDefaultFont(defaultFont);
  field.setCurrentCharFormat(FontFormat(defaultFont));
  QTextCursor cursor(field.document());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QTextCharFormat format = FontFormat(lines[i].Font);
    // The first line goes into the document's existing block and each later one opens a new block,
    // so n lines make n blocks.
    if (i > 0) cursor.insertBlock(QTextBlockFormat(), format);
    cursor.setBlockCharFormat(format);
    cursor.insertText(lines[i].Text, format);
  }
  field.moveCursor(QTextCursor::Start);
}

QList<THFLine> HFLines(const QTextEdit& field) {
  const QTextDocument& document = *field.document();
  QList<THFLine> lines;
  // An empty document still has one block, which would otherwise come back as one empty line.
  if (document.isEmpty()) return lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    lines.append({block.text(), LineFont(block, document.defaultFont())});
  return lines;
}

QFont CaretLineFont(const QTextEdit& field) {
  return LineFont(field.textCursor().block(), field.document()->defaultFont());
}

void ChangeCaretLineFont(QTextEdit& field, const std::function<void(QFont&)>& change) {
  const QTextBlock block = field.textCursor().block();
  QFont font = LineFont(block, field.document()->defaultFont());
  change(font);
  const QTextCharFormat format = FontFormat(font);
  QTextCursor line(block);
  line.setBlockCharFormat(format);
  line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  line.setCharFormat(format);
  // Setting the current format too makes text typed next at the caret use the new font.
  field.setCurrentCharFormat(format);
}
