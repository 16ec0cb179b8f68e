// "Editor Options": the pages Display, Options and Keystrokes over a copy of the editor options.
#pragma once

#include <QDialog>

#include "EditorOptions.h"

class QCheckBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class TUiPrompts;

/// Edits a copy of the options; a control the user does not touch leaves its value exactly as it was.
class TOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  /// Font and colour choices and the error sound go through `prompts`.
  TOptionsDialog(const EditorOptions& options, TUiPrompts& prompts, QWidget* parent = nullptr);

  /// The options as edited.
  const EditorOptions& Options() const { return options_; }

 private:
  QWidget* DisplayPage();
  QWidget* OptionsPage();
  QWidget* KeystrokesPage();
  QCheckBox* Check(QVBoxLayout* layout, const char* name, const QString& caption, bool& value);
  QPushButton* ColorButton(const char* name, const QString& caption, TColorRef& color);
  QPushButton* FontButton(const char* name, const QString& caption, TFontText& font);

  void FillKeyList();
  void ShowKeysOfCurrent();
  void AssignKeys();
  void ResetKeys();

  EditorOptions options_;
  TUiPrompts& prompts_;
  QTreeWidget* keyList_ = nullptr;
  QKeySequenceEdit* keyEdit_ = nullptr;
  QKeySequenceEdit* alternateEdit_ = nullptr;
  QLabel* keyNote_ = nullptr;
};
