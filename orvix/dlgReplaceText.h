// The "Replace text" dialog: the search dialog with a replacement text and "ReplaceAll".
#pragma once

#include "dlgSearchText.h"

/// The replace dialog; shown fresh for every replace.
class TTextReplaceDialog : public TTextSearchDialog {
  Q_OBJECT

 public:
  /// The dialog with its English texts, "ReplaceAll" not ticked.
  explicit TTextReplaceDialog(QWidget* parent = nullptr);

  /// Also shows the replacement text and its list; "ReplaceAll" is left as it is.
  void Preset(const TSearchSettings& settings) override;
  /// Also writes the replacement text, its list and "ReplaceAll".
  void Read(TSearchSettings& settings) const override;

 public slots:
  /// "OK": the replacement text also goes to the top of its list.
  void accept() override;

 private:
  QComboBox* replaceText_;
  QCheckBox* replaceAll_;
};
