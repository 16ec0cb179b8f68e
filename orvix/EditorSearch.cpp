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

/// One pattern searched and replaced through the editor's target.
class TTargetSearch {
 public:
  TTargetSearch(TEditor& editor, const QString& search, const QString& replace, const TSearchOptions& options)
      : editor_(editor), pattern_(search.toUtf8()), replacement_(replace.toUtf8()), regex_(options.RegularExpression) {
    int flags = 0;
    if (options.MatchCase) flags |= Sci::SCFIND_MATCHCASE;
    if (options.WholeWord) flags |= Sci::SCFIND_WHOLEWORD;
    if (regex_) flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
    editor_.SendScintilla(Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
  }

  /// The start of the first match between `from` and `to` (backwards when `from` > `to`), or -1.
  /// The match is the target afterwards.
  long Find(long from, long to) {
    editor_.SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    const long pos = editor_.SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(pattern_.size()),
                                           pattern_.constData());
    editor_.SendScintilla(Sci::SCI_SETSTATUS, 0UL);  // an invalid expression only finds nothing
    return pos < 0 ? -1 : pos;
  }

  /// The end of the match last found.
  long MatchEnd() const { return editor_.SendScintilla(Sci::SCI_GETTARGETEND); }

  /// Replaces the match last found; returns the length of the text put in its place.
  long Replace() {
    const unsigned int message = regex_ ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
    return editor_.SendScintilla(message, static_cast<unsigned long>(replacement_.size()), replacement_.constData());
  }

  long After(long pos) const { return editor_.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(pos)); }
  long Before(long pos) const {
    return editor_.SendScintilla(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(pos));
  }

 private:
  TEditor& editor_;
  QByteArray pattern_;
  QByteArray replacement_;
  bool regex_;
};

long Send(const TEditor& editor, unsigned int message) { return editor.SendScintilla(message); }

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
  editor.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
  editor.SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(anchor), caret);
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
  const long length = search.Replace();
  const long caret = backwards ? pos : pos + length;
  Select(editor, caret, caret);
  return 1;
}

// Forwards the range's end moves with every replacement; after an empty match the search goes on one
// character further. Backwards, every replacement lies behind what is still to be searched.
int ReplaceAll(TEditor& editor, TTargetSearch& search, TRange range, bool backwards) {
  int count = 0;
  long caret = -1;
  editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
  if (backwards) {
    for (long limit = range.End; limit >= range.Start;) {
      const long pos = search.Find(limit, range.Start);
      if (pos < 0) break;
      const bool empty = search.MatchEnd() == pos;
      search.Replace();
      ++count;
      caret = pos;
      if (!empty) {
        limit = pos;
      } else if (pos > range.Start) {
        limit = search.Before(pos);
      } else {
        break;
      }
    }
  } else {
    for (long from = range.Start; from <= range.End;) {
      const long pos = search.Find(from, range.End);
      if (pos < 0) break;
      const long matchLength = search.MatchEnd() - pos;
      const long length = search.Replace();
      ++count;
      range.End += length - matchLength;
      caret = pos + length;
      if (matchLength > 0) {
        from = caret;
      } else if (caret < range.End) {
        from = search.After(caret);
      } else {
        break;
      }
    }
  }
  editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
  if (count > 0) Select(editor, caret, caret);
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
  editor.SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
  editor.CheckStatus();
}
