#include "EditorSearch.h"

#include <QByteArray>
#include <QRegularExpression>

#include "Editor.h"

namespace {

using Sci = QsciScintillaBase;

long Send(const TEditor& editor, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
  return editor.SendScintilla(message, wParam, lParam);
}

/// A half-open stretch of the text, in UTF-16 indexes of the text as a QString.
struct TSpan {
  qsizetype Start = 0;
  qsizetype End = 0;
};

/// Converts between the editor's UTF-8 byte positions and the indexes of the same text as a QString.
/// Cheap when the positions asked for grow; going back starts again from the beginning.
class TPositions {
 public:
  explicit TPositions(const QString& text) : text_(text) {}

  /// The byte position of `index`.
  long Byte(qsizetype index) {
    if (index < index_) Reset();
    while (index_ < index) Step();
    return byte_;
  }

  /// The index of the character at byte position `byte`.
  qsizetype Index(long byte) {
    if (byte < byte_) Reset();
    while (byte_ < byte && index_ < text_.size()) Step();
    return index_;
  }

 private:
  void Reset() { index_ = 0, byte_ = 0; }

  // A surrogate pair is one character of four bytes.
  void Step() {
    const char16_t c = text_[index_].unicode();
    if (QChar::isHighSurrogate(c) && index_ + 1 < text_.size()) {
      index_ += 2;
      byte_ += 4;
      return;
    }
    ++index_;
    byte_ += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
  }

  const QString& text_;
  qsizetype index_ = 0;
  long byte_ = 0;
};

// Literal text is escaped; whole words have no letter, digit or underscore beside them. Lines end with
// CR, LF or CR LF for ^ and $, and letters outside ASCII match in any case too.
QRegularExpression Pattern(const QString& search, const TSearchOptions& options) {
  QString pattern = options.RegularExpression ? search : QRegularExpression::escape(search);
  if (options.WholeWord) pattern = QStringLiteral("(?<!\\w)(?:%1)(?!\\w)").arg(pattern);
  QRegularExpression::PatternOptions flags =
      QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
  if (!options.MatchCase) flags |= QRegularExpression::CaseInsensitiveOption;
  return QRegularExpression(QStringLiteral("(*ANYCRLF)") + pattern, flags);
}

/// The text of one tab searched with one pattern.
class TTextSearch {
 public:
  TTextSearch(const QString& text, const QString& search, const QString& replace, const TSearchOptions& options)
      : text_(text), pattern_(Pattern(search, options)), replace_(replace), regex_(options.RegularExpression) {}

  /// Whether the pattern can be searched for.
  bool IsValid() const { return pattern_.isValid(); }

  /// The first match that begins at `from` or later and ends by `to`; an empty match at `from` only
  /// when `emptyAtFrom`.
  QRegularExpressionMatch Next(qsizetype from, qsizetype to, bool emptyAtFrom) const {
    QRegularExpressionMatchIterator it = pattern_.globalMatch(text_, from);
    while (it.hasNext()) {
      QRegularExpressionMatch match = it.next();
      if (match.capturedEnd() > to) break;
      if (emptyAtFrom || match.capturedLength() > 0 || match.capturedStart() > from) return match;
    }
    return {};
  }

  /// The last match in `span`, left to right; an empty match at its end only when `emptyAtEnd`.
  QRegularExpressionMatch Previous(TSpan span, bool emptyAtEnd) const {
    QRegularExpressionMatch last;
    QRegularExpressionMatchIterator it = pattern_.globalMatch(text_, span.Start);
    while (it.hasNext()) {
      QRegularExpressionMatch match = it.next();
      if (match.capturedEnd() > span.End) break;
      if (emptyAtEnd || match.capturedLength() > 0 || match.capturedStart() < span.End) last = match;
    }
    return last;
  }

  /// Every match in `span`, left to right.
  QList<QRegularExpressionMatch> All(TSpan span) const {
    QList<QRegularExpressionMatch> matches;
    QRegularExpressionMatchIterator it = pattern_.globalMatch(text_, span.Start);
    while (it.hasNext()) {
      QRegularExpressionMatch match = it.next();
      if (match.capturedEnd() > span.End) break;
      matches << match;
    }
    return matches;
  }

  /// The text that replaces `match`. For an expression, \0 to \9 stand for the match and its groups,
  /// \n, \t, \r, \a, \b, \f, \v for control characters and \\ for a backslash.
  QString Replacement(const QRegularExpressionMatch& match) const {
    if (!regex_) return replace_;
    QString text;
    for (qsizetype i = 0; i < replace_.size(); ++i) {
      const QChar c = replace_[i];
      if (c != u'\\' || i + 1 == replace_.size()) {
        text += c;
        continue;
      }
      const QChar next = replace_[++i];
      if (next >= u'0' && next <= u'9')
        text += match.captured(next.unicode() - u'0');
      else
        text += Escaped(next);
    }
    return text;
  }

 private:
  static QString Escaped(QChar c) {
    switch (c.unicode()) {
      case u'a':
        return QStringLiteral("\a");
      case u'b':
        return QStringLiteral("\b");
      case u'f':
        return QStringLiteral("\f");
      case u'n':
        return QStringLiteral("\n");
      case u'r':
        return QStringLiteral("\r");
      case u't':
        return QStringLiteral("\t");
      case u'v':
        return QStringLiteral("\v");
      case u'\\':
        return QStringLiteral("\\");
      default:
        return QStringLiteral("\\") + c;
    }
  }

  const QString& text_;
  QRegularExpression pattern_;
  QString replace_;
  bool regex_;
};

/// One run on one editor: its text, the stretch searched, and the changes made.
class TRun {
 public:
  TRun(TEditor& editor, const QString& text, const TSearchOptions& options)
      : editor_(editor), positions_(text), options_(options) {}

  // The selection when asked for and present; otherwise the text from the caret on (backwards: up to
  // the caret), or all of it.
  TSpan SearchSpan() {
    const long selStart = Send(editor_, Sci::SCI_GETSELECTIONSTART);
    const long selEnd = Send(editor_, Sci::SCI_GETSELECTIONEND);
    if (options_.SelectedOnly && selStart != selEnd) return {positions_.Index(selStart), positions_.Index(selEnd)};
    TSpan span{0, positions_.Index(Send(editor_, Sci::SCI_GETLENGTH))};
    if (!options_.EntireScope)
      (options_.Backwards ? span.End : span.Start) = positions_.Index(Send(editor_, Sci::SCI_GETCURRENTPOS));
    return span;
  }

  /// Selects `span`, the caret at its start when going backwards, else at its end.
  void Select(TSpan span) {
    const long start = positions_.Byte(span.Start);
    const long end = positions_.Byte(span.End);
    const long anchor = options_.Backwards ? end : start;
    const long caret = options_.Backwards ? start : end;
    Send(editor_, Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    Send(editor_, Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(anchor), caret);
  }

  /// Replaces `span` with `text` as one undoable change; the caret goes before the new text when going
  /// backwards, else behind it.
  void Replace(TSpan span, const QString& text) {
    const auto start = static_cast<unsigned long>(positions_.Byte(span.Start));
    const QByteArray bytes = text.toUtf8();
    Send(editor_, Sci::SCI_SETTARGETRANGE, start, positions_.Byte(span.End));
    editor_.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    const long caret = static_cast<long>(start) + (options_.Backwards ? 0 : bytes.size());
    Send(editor_, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    Send(editor_, Sci::SCI_SCROLLCARET);
  }

 private:
  TEditor& editor_;
  TPositions positions_;
  const TSearchOptions& options_;
};

TSpan SpanOf(const QRegularExpressionMatch& match) { return {match.capturedStart(), match.capturedEnd()}; }

// An empty match right where the search starts would be found again and again, so it does not count.
int FindAndSelect(TRun& run, const TTextSearch& search, TSpan span, bool backwards) {
  const QRegularExpressionMatch match =
      backwards ? search.Previous(span, false) : search.Next(span.Start, span.End, false);
  if (!match.hasMatch()) return 0;
  run.Select(SpanOf(match));
  return 1;
}

int ReplaceNext(TRun& run, const TTextSearch& search, TSpan span, bool backwards) {
  const QRegularExpressionMatch match =
      backwards ? search.Previous(span, true) : search.Next(span.Start, span.End, true);
  if (!match.hasMatch()) return 0;
  run.Replace(SpanOf(match), search.Replacement(match));
  return 1;
}

// The stretch from the first match to the last is rewritten in one change: the editor spends time in
// proportion to the text before a change on each change, so thousands of single replacements (and
// undoing them) would take minutes in a big file. The matches are the same in either direction.
int ReplaceAll(TRun& run, const TTextSearch& search, const QString& text, TSpan span) {
  const QList<QRegularExpressionMatch> matches = search.All(span);
  if (matches.isEmpty()) return 0;
  const TSpan changed{matches.first().capturedStart(), matches.last().capturedEnd()};
  QString replaced;
  qsizetype copied = changed.Start;
  for (const QRegularExpressionMatch& match : matches) {
    replaced += QStringView(text).sliced(copied, match.capturedStart() - copied);
    replaced += search.Replacement(match);
    copied = match.capturedEnd();
  }
  run.Replace(changed, replaced);
  return static_cast<int>(matches.size());
}

}  // namespace

int SearchReplace(TEditor& editor, const QString& search, const QString& replace, const TSearchOptions& options) {
  if (search.isEmpty()) return 0;
  const QString text = QString::fromUtf8(editor.Utf8Text());
  const TTextSearch target(text, search, replace, options);
  if (!target.IsValid()) return 0;
  TRun run(editor, text, options);
  const TSpan span = run.SearchSpan();
  int found = 0;
  if (!options.Replace)
    found = FindAndSelect(run, target, span, options.Backwards);
  else if (!options.ReplaceAll)
    found = ReplaceNext(run, target, span, options.Backwards);
  else
    found = ReplaceAll(run, target, text, span);
  editor.CheckStatus();
  return found;
}

void CollapseSelection(TEditor& editor, bool backwards) {
  const long pos = Send(editor, backwards ? Sci::SCI_GETSELECTIONSTART : Sci::SCI_GETSELECTIONEND);
  Send(editor, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
  editor.CheckStatus();
}
