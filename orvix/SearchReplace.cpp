/*
 * Keeps one set of search settings for the window and runs each search on whatever editor the
 * callback names at that moment. A confirmed dialog writes the settings and runs once, and Repeat
 * runs again with them. After each run SearchFromCaret is set, so later runs go on from the caret
 * instead of covering the whole text.
 */
#include "SearchReplace.h"

#include <memory>

#include "EditorSearch.h"
#include "UiPrompts.h"
#include "dlgReplaceText.h"
#include "dlgSearchText.h"

TSearchReplace::TSearchReplace(TUiPrompts& prompts, QWidget* window, std::function<TEditor*()> activeEditor)
    : QObject(window), prompts_(prompts), window_(window), activeEditor_(std::move(activeEditor)) {}

void TSearchReplace::ShowSearchDialog(bool replace) {
  if (!activeEditor_()) return;
  // The replace dialog is held through a TTextSearchDialog pointer, so both kinds share Preset and
  // Read.
  const std::unique_ptr<TTextSearchDialog> dialog =
      replace ? std::make_unique<TTextReplaceDialog>(window_) : std::make_unique<TTextSearchDialog>(window_);
  dialog->Preset(settings_);
  if (prompts_.ShowModal(*dialog) != QDialog::Accepted) return;
  dialog->Read(settings_);
  settings_.SearchIsReplace = replace;
  // With an empty search text the dialog's other choices are still kept, but no search runs.
  if (settings_.SearchText.isEmpty()) return;
  DoSearchReplace(settings_.SearchIsReplace, settings_.SearchBackwards);
  settings_.SearchFromCaret = true;
}

void TSearchReplace::DoSearchReplace(bool replace, bool backwards) {
  TEditor* editor = activeEditor_();
  if (!editor) return;
  TSearchOptions options;
  options.Replace = replace;
  // Replace-all applies only to replace runs, so a plain search ignores the stored choice.
  options.ReplaceAll = replace && settings_.SearchReplaceAll;
  options.Backwards = backwards;
  options.MatchCase = settings_.SearchCaseSensitive;
  options.EntireScope = !settings_.SearchFromCaret;
  options.SelectedOnly = settings_.SearchSelectionOnly;
  options.WholeWord = settings_.SearchWholeWords;
  options.RegularExpression = settings_.SearchRegularExpression;
  // A count above zero means something was found or replaced; otherwise the beep plays and the
  // selection collapses toward the search direction.
  if (SearchReplace(*editor, settings_.SearchText, settings_.ReplaceText, options) > 0) return;
  prompts_.Sound(TSoundKind::Asterisk);
  CollapseSelection(*editor, backwards);
}

void TSearchReplace::Repeat() {
  DoSearchReplace(settings_.SearchIsReplace, settings_.SearchBackwards);
  settings_.SearchFromCaret = true;
}
