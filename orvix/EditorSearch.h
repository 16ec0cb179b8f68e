// The editor's search-and-replace operation: the tab's text searched with Qt's Unicode-aware patterns.
#pragma once

#include <QString>

class TEditor;

/// How one search-and-replace run works.
struct TSearchOptions {
  bool Replace = false;            ///< replace the match instead of selecting it
  bool ReplaceAll = false;         ///< with Replace: every match in the range, as one undo step
  bool Backwards = false;          ///< towards the start of the text
  bool MatchCase = false;          ///< letter case must match
  bool EntireScope = false;        ///< the whole text; else from the caret on
  bool SelectedOnly = false;       ///< only within the selection, when there is one
  bool WholeWord = false;          ///< the match must be a whole word
  bool RegularExpression = false;  ///< `search` is a Perl-style expression; \1 in `replace` inserts a group
};

/// Searches `search` in `editor`: selects the next match, or replaces it or all of them.
/// Returns the number of matches found (replaced); an empty or invalid search finds none.
int SearchReplace(TEditor& editor, const QString& search, const QString& replace, const TSearchOptions& options);

/// Collapses the selection onto its start (backwards) or its end and puts the caret there.
void CollapseSelection(TEditor& editor, bool backwards);
