// Search and replace in the active tab: the two dialogs, the remembered settings and "Wiederholen".
#pragma once

#include <QObject>
#include <functional>

#include "SearchSettings.h"

class TEditor;
class TUiPrompts;
class QWidget;

/// The search feature of the main window.
class TSearchReplace : public QObject {
  Q_OBJECT

 public:
  /// Dialogs open over `window` through `prompts`; `activeEditor` names the editor to work on (null: no tab).
  TSearchReplace(TUiPrompts& prompts, QWidget* window, std::function<TEditor*()> activeEditor);

  /// Shows the search (or replace) dialog; on "OK" takes its settings and searches.
  void ShowSearchDialog(bool replace);
  /// One search or replace run with the remembered settings on the active tab; beeps when nothing is found.
  void DoSearchReplace(bool replace, bool backwards);
  /// "Wiederholen": the last search or replace again, from the caret.
  void Repeat();

  /// The remembered settings.
  const TSearchSettings& Settings() const { return settings_; }

 private:
  TUiPrompts& prompts_;
  QWidget* window_;
  std::function<TEditor*()> activeEditor_;
  TSearchSettings settings_;
};
