/*
 * Puts each user prompt on a real Qt dialog, run modally with exec() and owned by parent_ so it
 * opens over that window; AskYesNo alone has no owner. The prompts that return a choice give an
 * empty name or false when the user cancels, and leave the passed font or colour untouched then.
 * The sound player is made on first use and kept for later sounds.
 */
#include "UiPrompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QString TDialogPrompts::OpenFileName(const QStringList& filters) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist opens an empty tab
  dialog.setNameFilters(filters);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // The first filter is preselected so its patterns apply when the dialog opens.
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
  // Accepting with no selected file is treated like cancelling.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString TDialogPrompts::SaveFileName(const QString& preset) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // With ReadOnly cleared the dialog lets the user create folders while choosing where to save.
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setSizeGripEnabled(true);
  // The preset name is filled in as the file to save, so accepting at once keeps it.
  dialog.selectFile(preset);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

bool TDialogPrompts::AskYesNo(const QString& caption, const QString& text) {
  return QMessageBox::question(nullptr, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TDialogPrompts::ShowMessage(const QString& caption, const QString& text) {
  QMessageBox::warning(parent_, caption, text, QMessageBox::Ok);
}

int TDialogPrompts::ShowModal(QDialog& dialog) { return dialog.exec(); }

void TDialogPrompts::Sound(TSoundKind kind) {
  // The player is created on the first sound only, so a session that never plays one never makes
  // it.
  if (!sounds_) sounds_ = MakeDesktopSoundPlayer();
  sounds_->Play(kind);
}

// Copies and page ranges stay in `printer`, which prints them; printing only the current page or the
// selection has no meaning for a whole file.
bool TDialogPrompts::PrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

bool TDialogPrompts::ChooseFont(QFont& font) {
  bool ok = false;
  // getFont reports the choice through `ok`; `font` changes only when the user confirmed.
  const QFont chosen = QFontDialog::getFont(&ok, font, parent_);
  if (ok) font = chosen;
  return ok;
}

bool TDialogPrompts::ChooseColor(QColor& color) {
  // getColor returns an invalid colour on cancel, so validity is the only sign of a choice and
  // `color` keeps its value otherwise.
  const QColor chosen = QColorDialog::getColor(color, parent_);
  if (!chosen.isValid()) return false;
  color = chosen;
  return true;
}
