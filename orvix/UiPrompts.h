// Every dialog and message box the main window shows, behind one interface that tests replace.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "Sounds.h"

class QColor;
class QDialog;
class QFont;
class QPrinter;
class QWidget;

/// The questions and messages the main window puts to the user.
class TUiPrompts {
 public:
  virtual ~TUiPrompts() = default;
  /// The file chosen in the open dialog (filters "caption (patterns)", first preselected), or empty.
  virtual QString OpenFileName(const QStringList& filters) = 0;
  /// The file chosen in the save dialog preset with `preset`, or empty; it asks before overwriting.
  virtual QString SaveFileName(const QString& preset) = 0;
  /// A Yes/No message box without owner window; true for Yes.
  virtual bool AskYesNo(const QString& caption, const QString& text) = 0;
  /// A message box with one OK button.
  virtual void ShowMessage(const QString& caption, const QString& text) = 0;
  /// Shows a dialog modally and returns its result.
  virtual int ShowModal(QDialog& dialog) = 0;
  /// Plays an event sound.
  virtual void Sound(TSoundKind kind) = 0;
  /// The print dialog for `printer`, which keeps the choices made; true when the user chose to print.
  virtual bool PrintDialog(QPrinter& printer) = 0;
  /// The font dialog preset with `font`; true, with `font` changed, when the user chose one.
  virtual bool ChooseFont(QFont& font) = 0;
  /// The colour dialog preset with `color`; true, with `color` changed, when the user chose one.
  virtual bool ChooseColor(QColor& color) = 0;
};

/// The real dialogs, owned by `parent`'s window.
class TDialogPrompts : public TUiPrompts {
 public:
  /// Dialogs open centred on `parent`.
  explicit TDialogPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  QString OpenFileName(const QStringList& filters) override;
  QString SaveFileName(const QString& preset) override;
  bool AskYesNo(const QString& caption, const QString& text) override;
  void ShowMessage(const QString& caption, const QString& text) override;
  int ShowModal(QDialog& dialog) override;
  void Sound(TSoundKind kind) override;
  bool PrintDialog(QPrinter& printer) override;
  bool ChooseFont(QFont& font) override;
  bool ChooseColor(QColor& color) override;

 private:
  QWidget* parent_;
  std::unique_ptr<TSoundPlayer> sounds_;
};
