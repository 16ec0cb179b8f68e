// The search and replace settings the editor remembers for the rest of the run.
#pragma once

#include <QString>
#include <QStringList>

/// The choices of the last confirmed search or replace dialog; all off or empty at start.
struct TSearchSettings {
  bool SearchBackwards = false;          ///< towards the start of the text
  bool SearchCaseSensitive = false;      ///< match case
  bool SearchFromCaret = false;          ///< start at the caret; else the whole text
  bool SearchSelectionOnly = false;      ///< only within the selection
  bool SearchWholeWords = false;         ///< whole words only
  bool SearchRegularExpression = false;  ///< the search text is a regular expression
  bool SearchIsReplace = false;          ///< the last confirmed dialog was the replace dialog
  bool SearchReplaceAll = false;         ///< replace every match, not only the next
  QString SearchText;                    ///< text to find
  QStringList SearchHistory;             ///< earlier search texts, most recent first
  QString ReplaceText;                   ///< replacement text
  QStringList ReplaceHistory;            ///< earlier replacement texts, most recent first
};
