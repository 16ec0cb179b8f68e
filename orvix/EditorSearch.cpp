#include "EditorSearch.h"

#include <QByteArray>

#include "Editor.h"

namespace {

using Sci = QsciScintillaBase;

/// A half-open stretch of the text in Scintilla's byte positions.
struct TRange {
  long Start = 0;
  long End = 0;
};

long Send(const TEditor& editor, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
  return editor.SendScintilla(message, wParam, lParam);
}

/// The bytes of the text between `from` and `to`.
QByteArray TextRange(const TEditor& editor, long from, long to) {
  QByteArray text(to - from + 1, '\0');
  editor.SendScintilla(Sci::SCI_GETTEXTRANGE, from, to, text.data());
  text.chop(1);
  return text;
}

/// One pattern searched through the editor's target, and the text that replaces a match.
class TTargetSearch {
 public:
  TTargetSearch(TEditor& editor, const QString& search, const QString& replace, const TSearchOptions& options)
      : editor_(editor), pattern_(search.toUtf8()), replacement_(replace.toUtf8()), regex_(options.RegularExpression) {
    int flags = 0;
    if (options.MatchCase) flags |= Sci::SCFIND_MATCHCASE;
    if (options.WholeWord) flags |= Sci::SCFIND_WHOLEWORD;
    if (regex_) flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
    Send(editor_, Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
  }

  /// The start of the first match between `from` and `to` (backwards when `from` > `to`), or -1.
  long Find(long from, long to) {
    Send(editor_, Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    const long pos = editor_.SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(pattern_.size()),
                                           pattern_.constData());
    Send(editor_, Sci::SCI_SETSTATUS);  // an invalid expression only finds nothing
    return pos < 0 ? -1 : pos;
  }

  /// The end of the match last found.
  long MatchEnd() const { return Send(editor_, Sci::SCI_GETTARGETEND); }

  /// The text that replaces the match last found. For an expression, \0 to \9 stand for the match and
  /// its groups, \n, \t, \r, \a, \b, \f, \v for control characters and \\ for a backslash.
  QByteArray Replacement() const {
    if (!regex_) return replacement_;
    QByteArray text;
    for (qsizetype i = 0; i < replacement_.size(); ++i) {
      const char c = replacement_[i];
      if (c != '\\' || i + 1 == replacement_.size()) {
        text += c;
        continue;
      }
      const char next = replacement_[++i];
      if (next >= '0' && next <= '9')
        text += Group(next - '0');
      else
        text += Escaped(next);
    }
    return text;
  }

  long After(long pos) const { return Send(editor_, Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(pos)); }
  long Before(long pos) const { return Send(editor_, Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(pos)); }

 private:
  QByteArray Group(int number) const {
    if (number == 0) return TextRange(editor_, Send(editor_, Sci::SCI_GETTARGETSTART), MatchEnd());
    const auto tag = static_cast<unsigned long>(number);
    QByteArray text(editor_.SendScintilla(Sci::SCI_GETTAG, tag, static_cast<void*>(nullptr)) + 1, '\0');
    editor_.SendScintilla(Sci::SCI_GETTAG, tag, static_cast<void*>(text.data()));
    text.chop(1);
    return text;
  }

  static QByteArray Escaped(char c) {
    switch (c) {
      case 'a':
        return "\a";
      case 'b':
        return "\b";
      case 'f':
        return "\f";
      case 'n':
        return "\n";
      case 'r':
        return "\r";
      case 't':
        return "\t";
      case 'v':
        return "\v";
      case '\\':
        return "\\";
      default:
        return QByteArray("\\") + c;
    }
  }

  TEditor& editor_;
  QByteArray pattern_;
  QByteArray replacement_;
  bool regex_;
};

// The selection when asked for and present; otherwise the text from the caret on (backwards: up to
// the caret), or all of it.
TRange SearchRange(const TEditor& editor, const TSearchOptions& options) {
  const long selStart = Send(editor, Sci::SCI_GETSELECTIONSTART);
  const long selEnd = Send(editor, Sci::SCI_GETSELECTIONEND);
  if (options.SelectedOnly && selStart != selEnd) return {selStart, selEnd};
  TRange range{0, Send(editor, Sci::SCI_GETLENGTH)};
  if (!options.EntireScope) (options.Backwards ? range.End : range.Start) = Send(editor, Sci::SCI_GETCURRENTPOS);
  return range;
}

void Select(TEditor& editor, long anchor, long caret) {
  Send(editor, Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
  Send(editor, Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(anchor), caret);
}

// Replaces `range` with `text` as one undoable change.
void ReplaceRange(TEditor& editor, TRange range, const QByteArray& text) {
  Send(editor, Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(range.Start), range.End);
  editor.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
}

// An empty match right where the search starts would be found again and again; the search steps past it.
int FindAndSelect(TEditor& editor, TTargetSearch& search, TRange range, bool backwards) {
  long from = backwards ? range.End : range.Start;
  const long to = backwards ? range.Start : range.End;
  long pos = search.Find(from, to);
  if (pos == from && search.MatchEnd() == pos && from != to) {
    from = backwards ? search.Before(from) : search.After(from);
    pos = search.Find(from, to);
  }
  if (pos < 0) return 0;
  const long end = search.MatchEnd();
  if (backwards)
    Select(editor, end, pos);
  else
    Select(editor, pos, end);
  return 1;
}

// The caret ends behind the new text, or before it when going backwards, so that repeating goes on.
int ReplaceNext(TEditor& editor, TTargetSearch& search, TRange range, bool backwards) {
  const long pos = backwards ? search.Find(range.End, range.Start) : search.Find(range.Start, range.End);
  if (pos < 0) return 0;
  const QByteArray text = search.Replacement();
  ReplaceRange(editor, {pos, search.MatchEnd()}, text);
  const long caret = backwards ? pos : pos + text.size();
  Select(editor, caret, caret);
  return 1;
}

// The matches are collected from left to right in either direction, and the stretch from the first to
// the last is rewritten in one change: each change costs the editor time in proportion to the text
// before it, so thousands of single replacements (and undoing them) would take minutes in a big file.
// After an empty match the search goes on one character further.
int ReplaceAll(TEditor& editor, TTargetSearch& search, TRange range, bool backwards) {
  const QByteArray original = TextRange(editor, range.Start, range.End);
  QByteArray text;
  TRange changed{-1, -1};
  int count = 0;
  for (long from = range.Start; from <= range.End;) {
    const long pos = search.Find(from, range.End);
    if (pos < 0) break;
    const long end = search.MatchEnd();
    if (changed.Start < 0) changed = {pos, pos};
    text += original.mid(changed.End - range.Start, pos - changed.End) + search.Replacement();
    changed.End = end;
    ++count;
    if (end > pos)
      from = end;
    else if (end < range.End)
      from = search.After(end);
    else
      break;
  }
  if (count == 0) return 0;
  ReplaceRange(editor, changed, text);
  const long caret = backwards ? changed.Start : changed.Start + text.size();
  Select(editor, caret, caret);
  return count;
}

}  // namespace

int SearchReplace(TEditor& editor, const QString& search, const QString& replace, const TSearchOptions& options) {
  if (search.isEmpty()) return 0;
  TTargetSearch target(editor, search, replace, options);
  const TRange range = SearchRange(editor, options);
  int found = 0;
  if (!options.Replace)
    found = FindAndSelect(editor, target, range, options.Backwards);
  else if (!options.ReplaceAll)
    found = ReplaceNext(editor, target, range, options.Backwards);
  else
    found = ReplaceAll(editor, target, range, options.Backwards);
  editor.CheckStatus();
  return found;
}

void CollapseSelection(TEditor& editor, bool backwards) {
  const long pos = Send(editor, backwards ? Sci::SCI_GETSELECTIONSTART : Sci::SCI_GETSELECTIONEND);
  Send(editor, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
  editor.CheckStatus();
}
