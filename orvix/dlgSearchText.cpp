/*
 * Builds the search dialog in code: a form of editable drop-down rows, an Options group of check
 * boxes, a Forward/Backward pair and OK/Cancel. Derived dialogs add rows and options through
 * AddTextRow and AddOption, which append to the layouts kept in fields_ and options_. Preset
 * copies settings into the widgets and Read copies them back; accept moves the entered text to the
 * top of its history before closing, and History caps the saved list at kHistorySize.
 */
#include "dlgSearchText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

TTextSearchDialog::TTextSearchDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TextSearchDialog"));
  setWindowTitle(QStringLiteral("Search Text"));
  auto* layout = new QVBoxLayout(this);
  // fields_ and options_ must exist before the first AddTextRow or AddOption call, since both
  // append to them.
  fields_ = new QFormLayout;
  layout->addLayout(fields_);
  searchText_ = AddTextRow(QStringLiteral("&Search for:"), "SearchText");

  auto* optionsGroup = new QGroupBox(QStringLiteral("Options"), this);
  // The layout's parent widget is the group box, which AddOption uses as owner of each new check
  // box.
  options_ = new QVBoxLayout(optionsGroup);
  caseSensitive_ = AddOption(QStringLiteral("C&ase sensitivity"), "SearchCaseSensitive");
  wholeWords_ = AddOption(QStringLiteral("&Whole words only"), "SearchWholeWords");
  fromCaret_ = AddOption(QStringLiteral("Search from &caret"), "SearchFromCaret");
  selectionOnly_ = AddOption(QStringLiteral("&Selected text only"), "SearchSelectionOnly");
  regularExpression_ = AddOption(QStringLiteral("&Regular expression"), "SearchRegularExpression");

  auto* directionGroup = new QGroupBox(QStringLiteral("Direction"), this);
  auto* direction = new QVBoxLayout(directionGroup);
  forward_ = new QRadioButton(QStringLiteral("&Forward"), directionGroup);
  forward_->setObjectName(QStringLiteral("Forward"));
  // Both radio buttons share directionGroup, so Qt keeps exactly one of them checked.
  forward_->setChecked(true);
  backward_ = new QRadioButton(QStringLiteral("&Backward"), directionGroup);
  backward_->setObjectName(QStringLiteral("SearchBackwards"));
  direction->addWidget(forward_);
  direction->addWidget(backward_);
  direction->addStretch();

  auto* groups = new QHBoxLayout;
  groups->addWidget(optionsGroup);
  groups->addWidget(directionGroup, 0);
  layout->addLayout(groups);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = NewButton(this, QStringLiteral("OK"), "OkButton");
  ok->setDefault(true);
  QPushButton* cancel = NewButton(this, QStringLiteral("Cancel"), "CancelButton");
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TTextSearchDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &TTextSearchDialog::reject);
  // A fixed size keeps the dialog at its size hint, so rows a derived dialog adds grow it and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  searchText_->setFocus();
}

// No inline completion: a typed text that starts an older one must stay what was typed.
QComboBox* TTextSearchDialog::AddTextRow(const QString& caption, const char* name) {
  auto* field = new QComboBox(this);
  field->setObjectName(QLatin1String(name));
  field->setEditable(true);
  // Typed text is not added to the list on Enter; MoveTextToTop does that on OK.
  field->setInsertPolicy(QComboBox::NoInsert);
  field->setCompleter(nullptr);
  field->setMinimumContentsLength(24);
  auto* label = new QLabel(caption, this);
  label->setBuddy(field);
  fields_->addRow(label, field);
  return field;
}

QCheckBox* TTextSearchDialog::AddOption(const QString& caption, const char* name) {
  // The box is owned by the Options group box, not by the dialog directly.
  QCheckBox* box = NewCheckBox(options_->parentWidget(), caption, name);
  options_->addWidget(box);
  return box;
}

void TTextSearchDialog::Preset(const TSearchSettings& settings) {
  (settings.SearchBackwards ? backward_ : forward_)->setChecked(true);
  caseSensitive_->setChecked(settings.SearchCaseSensitive);
  fromCaret_->setChecked(settings.SearchFromCaret);
  selectionOnly_->setChecked(settings.SearchSelectionOnly);
  wholeWords_->setChecked(settings.SearchWholeWords);
  regularExpression_->setChecked(settings.SearchRegularExpression);
  Fill(searchText_, settings.SearchHistory, settings.SearchText);
  searchText_->lineEdit()->selectAll();  // typing replaces the remembered text
}

void TTextSearchDialog::Read(TSearchSettings& settings) const {
  // Always cleared here; only the replace dialog sets it, after this call.
  settings.SearchReplaceAll = false;
  settings.SearchBackwards = backward_->isChecked();
  settings.SearchCaseSensitive = caseSensitive_->isChecked();
  settings.SearchFromCaret = fromCaret_->isChecked();
  settings.SearchSelectionOnly = selectionOnly_->isChecked();
  settings.SearchWholeWords = wholeWords_->isChecked();
  settings.SearchRegularExpression = regularExpression_->isChecked();
  // The edit text, which need not be a list entry.
  settings.SearchText = searchText_->currentText();
  settings.SearchHistory = History(searchText_);
}

void TTextSearchDialog::accept() {
  MoveTextToTop(searchText_);
  QDialog::accept();
}

// Example: list [a, b, c] with text "b" gives [b, a, c]; text "d" gives [d, a, b, c]; text "a"
// leaves the list as it is. Matching is case-sensitive, so "A" and "a" are kept as two entries.
void TTextSearchDialog::MoveTextToTop(QComboBox* field) {
  const QString text = field->currentText();
  if (text.isEmpty()) return;
  const int index = field->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index == 0) return;
  if (index > 0) field->removeItem(index);
  field->insertItem(0, text);
  // Removing and inserting changed the current item, so index 0 is selected to keep the moved text
  // in the field.
  field->setCurrentIndex(0);
}

QStringList TTextSearchDialog::History(const QComboBox* field) {
  QStringList history;
  // With 11 entries only the first 10 are kept, dropping the oldest at the bottom.
  for (int i = 0; i < field->count() && i < kHistorySize; ++i) history << field->itemText(i);
  return history;
}

void TTextSearchDialog::Fill(QComboBox* field, const QStringList& history, const QString& text) {
  field->clear();
  field->addItems(history);
  // The text is set after the items, because adding items to the emptied list would put the first
  // entry in the field.
  field->setEditText(text);
}
