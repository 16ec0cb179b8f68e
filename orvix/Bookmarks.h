// Bookmarks 0..9 of an editor: a marker on a line, remembered with its column, shown in the gutter.
#pragma once

class QKeyEvent;
class TEditor;

/// Prepares the bookmark markers of `editor`; the glyph column shows when `glyphsVisible`.
void SetupBookmarks(TEditor& editor, bool glyphsVisible);
/// Sets bookmark `number` on the caret line, or clears it when it already is on that line.
void ToggleBookmark(TEditor& editor, int number);
/// Moves the caret to bookmark `number`; nothing happens when it is not set.
void GotoBookmark(TEditor& editor, int number);
/// The line (1-based) of bookmark `number`, or 0 when it is not set.
int BookmarkLine(const TEditor& editor, int number);

/// What a key press means for bookmarks.
struct TBookmarkKey {
  int Number = -1;      ///< 0..9, or -1 when the press is no bookmark key
  bool Toggle = false;  ///< Ctrl+Shift+digit toggles, Ctrl+digit jumps
};
/// Reads Ctrl+digit and Ctrl+Shift+digit, also where Shift turns the digit key into a symbol.
TBookmarkKey BookmarkKeyOf(const QKeyEvent& event);
