// The "Search Text" dialog: the text to find with its history, the options and the direction.
#pragma once

#include <QDialog>

#include "SearchSettings.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QVBoxLayout;
class QRadioButton;

/// The search dialog; shown fresh for every search.
class TTextSearchDialog : public QDialog {
  Q_OBJECT

 public:
  /// The dialog with its English texts, "&Forward" chosen.
  explicit TTextSearchDialog(QWidget* parent = nullptr);

  /// Shows `settings` in the fields, the check boxes and the direction.
  virtual void Preset(const TSearchSettings& settings);
  /// Writes what the dialog shows into `settings`.
  virtual void Read(TSearchSettings& settings) const;

  /// At most this many texts are kept in a history list.
  static constexpr int kHistorySize = 10;

 public slots:
  /// "OK": the entered texts go to the top of their lists before the dialog closes.
  void accept() override;

 protected:
  /// A labelled editable drop-down list in the row below the search field; the replace dialog adds one.
  QComboBox* AddTextRow(const QString& caption, const char* name);
  /// A check box at the end of the "Options" group.
  QCheckBox* AddOption(const QString& caption, const char* name);
  /// Puts the field's text at the top of its list (moved there if it is already in it) unless it is empty.
  static void MoveTextToTop(QComboBox* field);
  /// The list entries, at most kHistorySize of them.
  static QStringList History(const QComboBox* field);
  /// Fills the list with `history` and the field with `text`.
  static void Fill(QComboBox* field, const QStringList& history, const QString& text);

 private:
  QFormLayout* fields_;
  QVBoxLayout* options_;
  QComboBox* searchText_;
  QCheckBox* caseSensitive_;
  QCheckBox* wholeWords_;
  QCheckBox* fromCaret_;
  QCheckBox* selectionOnly_;
  QCheckBox* regularExpression_;
  QRadioButton* forward_;
  QRadioButton* backward_;
};
