/*
 * Extends the search dialog with a replacement row and a ReplaceAll box, handling them in Preset,
 * Read and accept after or before the base class does its part for the search fields.
 */
#include "dlgReplaceText.h"

#include <QCheckBox>
#include <QComboBox>

TTextReplaceDialog::TTextReplaceDialog(QWidget* parent) : TTextSearchDialog(parent) {
  setObjectName(QStringLiteral("TextReplaceDialog"));
  setWindowTitle(QStringLiteral("Replace text"));
  replaceText_ = AddTextRow(QStringLiteral("&Replace with:"), "ReplaceText");
  replaceAll_ = AddOption(QStringLiteral("ReplaceAll"), "ReplaceAll");
}

void TTextReplaceDialog::Preset(const TSearchSettings& settings) {
  TTextSearchDialog::Preset(settings);
  Fill(replaceText_, settings.ReplaceHistory, settings.ReplaceText);
}

void TTextReplaceDialog::Read(TSearchSettings& settings) const {
  // The base Read resets SearchReplaceAll to false, so the box must be read after it.
  TTextSearchDialog::Read(settings);
  settings.SearchReplaceAll = replaceAll_->isChecked();
  settings.ReplaceText = replaceText_->currentText();
  settings.ReplaceHistory = History(replaceText_);
}

void TTextReplaceDialog::accept() {
  // The replacement text is moved first; the base accept then moves the search text and closes the
  // dialog.
  MoveTextToTop(replaceText_);
  TTextSearchDialog::accept();
}
