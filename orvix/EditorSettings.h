// The editor options the window's tabs share: loaded at start, changed in "Optionen", saved at the end.
#pragma once

#include <QObject>

#include "EditorOptions.h"

class TEditor;
class TIniFile;
class TUiPrompts;
class QWidget;

/// Owns the shared editor options and copies them onto editors.
class TEditorSettings : public QObject {
  Q_OBJECT

 public:
  /// Options at their defaults.
  explicit TEditorSettings(QObject* parent = nullptr);

  /// The current options.
  const EditorOptions& Options() const { return options_; }
  /// Replaces the current options.
  void SetOptions(const EditorOptions& options) { options_ = options; }
  /// The sound of an assembler error, 0..6.
  int BeepKind() const { return options_.BeepKind; }

  /// Reads section "Editor" of `ini` and the key file beside it.
  void Load(const TIniFile& ini);
  /// Writes section "Editor" into `ini` and the key file; false with `error` naming the key file and the cause.
  bool Save(TIniFile& ini, QString& error) const;

  /// The options, then the option set every new tab has.
  void ApplyToNewEditor(TEditor& editor) const;
  /// The options, their option set included.
  void ApplyTo(TEditor& editor) const;

  /// Shows "Editor Options" on a copy of the options; true when the user confirmed and the options changed.
  bool RunDialog(TUiPrompts& prompts, QWidget* parent);

 private:
  EditorOptions options_;
};
