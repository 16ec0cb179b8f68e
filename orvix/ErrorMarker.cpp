/*
 * Keeps at most one error mark per editor, in a child object that Of finds or makes: a symbol in
 * margin kMarginIndex, a squiggle under one character, and the trimmed message. Show replaces any
 * earlier mark. Clear removes all three and hides the margin by giving it width 0. The editor's
 * modification signal ends the mark when an insert or delete is about to touch the marked line.
 * handle_ is -1 whenever there is no mark, which Line, Underlines and Modified check first.
 */
#include "ErrorMarker.h"

#include <algorithm>

#include "Editor.h"

namespace {

constexpr int kMarginWidth = 14;

}  // namespace

TErrorMarker* TErrorMarker::Of(TEditor* editor) {
  // Only a direct child of this type counts, so repeated calls return the same object; the
  // constructor parents it to the editor, so it lives as long as the editor.
  if (auto* marker = editor->findChild<TErrorMarker*>(QString(), Qt::FindDirectChildrenOnly)) return marker;
  return new TErrorMarker(editor);
}

TErrorMarker::TErrorMarker(TEditor* editor) : QObject(editor), editor_(editor) {
  editor_->markerDefine(QsciScintilla::RightTriangle, kMarker);
  editor_->setMarkerBackgroundColor(Qt::red, kMarker);
  editor_->setMarkerForegroundColor(Qt::darkRed, kMarker);
  editor_->setMarginType(kMarginIndex, QsciScintilla::SymbolMargin);
  editor_->setMarginMarkerMask(kMarginIndex, 1 << kMarker);
  // The margin starts hidden and takes kMarginWidth only while a mark is shown.
  editor_->setMarginWidth(kMarginIndex, 0);
  editor_->SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, kIndicator, QsciScintillaBase::INDIC_SQUIGGLE);
  editor_->SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, kIndicator, QColor(Qt::red));
  connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
            Modified(position, type, length);
          });
}

// The column is a character index into the line; past its end the last character is underlined.
void TErrorMarker::Show(int lineNo, int column, const QString& message) {
  Clear();
  const int lineCount = editor_->lines();
  // Clear has already run, so a line outside 1..lines() leaves no mark at all, for example lineNo
  // 0.
  if (lineNo < 1 || lineNo > lineCount) return;
  const auto line = static_cast<unsigned long>(lineNo - 1);
  message_ = message.trimmed();
  handle_ = editor_->markerAdd(static_cast<int>(line), kMarker);
  editor_->setMarginWidth(kMarginIndex, kMarginWidth);
  const long start = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const long end = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  // An empty line gets the margin symbol but no underline.
  if (end == start) return;
  const long length =
      editor_->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end);
  // Example: on a 5-character line, column 9 gives clamp(8, 0, 4) = 4, the last character, and
  // column 0 gives 0. Counting in characters and stepping with POSITIONRELATIVE and POSITIONAFTER
  // underlines a multi-byte character whole.
  const long index = std::clamp<long>(column - 1, 0, length - 1);
  const long from =
      editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, static_cast<unsigned long>(start), index);
  const long to = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(from));
  editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, kIndicator);
  editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), to - from);
}

void TErrorMarker::Clear() {
  if (handle_ < 0) return;
  handle_ = -1;
  message_.clear();
  editor_->markerDeleteAll(kMarker);
  editor_->setMarginWidth(kMarginIndex, 0);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, kIndicator);
  editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL,
                         editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

int TErrorMarker::Line() const { return handle_ < 0 ? -1 : editor_->markerLine(handle_); }

bool TErrorMarker::Underlines(long position) const {
  return handle_ >= 0 && editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, kIndicator, position) != 0;
}

// Typing on the marked line, or removing it, ends the mark (told before the change happens).
void TErrorMarker::Modified(int position, int type, int length) {
  if (handle_ < 0) return;
  // Only the before-change notices count, so line positions are still those of the text before the
  // edit.
  const bool insert = type & QsciScintillaBase::SC_MOD_BEFOREINSERT;
  if (!insert && !(type & QsciScintillaBase::SC_MOD_BEFOREDELETE)) return;
  const int line = Line();
  const auto line_of = [this](int pos) {
    return static_cast<int>(
        editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
  };
  const int first = line_of(position);
  // A delete may span several lines and checks every line from its start to its end; an insert
  // checks only the line it starts on. A negative Line also ends the mark.
  const int last = insert ? first : line_of(position + length);
  if (line < 0 || (line >= first && line <= last)) Clear();
}
