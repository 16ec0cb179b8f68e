// A stand-in for the window's dialogs: scripted answers, and a record of what was asked.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QStringList>
#include <functional>

#include "UiPrompts.h"

class TFakePrompts : public TUiPrompts {
 public:
  QStringList OpenNames;                         // answers of the open dialog, in order; none left = cancelled
  QStringList SaveNames;                         // answers of the save dialog, in order; none left = cancelled
  QList<bool> Answers;                           // Yes (true) / No answers, in order; none left = No
  std::function<int(QDialog&)> OnModal;          // plays the user of a modal dialog; none = accepted at once
  std::function<bool(QPrinter&)> OnPrintDialog;  // plays the print dialog; none = cancelled
  QList<QFont> Fonts;                            // answers of the font dialog, in order; none left = cancelled
  QList<QColor> Colors;                          // answers of the colour dialog, in order; none left = cancelled

  QStringList SavePresets;  // preset of every save dialog shown
  QStringList Questions;    // "caption|text" of every question
  QStringList Messages;     // "caption|text" of every message
  int Modals = 0;
  QList<TSoundKind> Sounds;  // every event sound played

  QString OpenFileName(const QStringList&) override { return OpenNames.isEmpty() ? QString() : OpenNames.takeFirst(); }
  QString SaveFileName(const QString& preset) override {
    SavePresets << preset;
    return SaveNames.isEmpty() ? QString() : SaveNames.takeFirst();
  }
  bool AskYesNo(const QString& caption, const QString& text) override {
    Questions << caption + u'|' + text;
    return !Answers.isEmpty() && Answers.takeFirst();
  }
  void ShowMessage(const QString& caption, const QString& text) override { Messages << caption + u'|' + text; }
  int ShowModal(QDialog& dialog) override {
    ++Modals;
    return OnModal ? OnModal(dialog) : QDialog::Accepted;
  }
  void Sound(TSoundKind kind) override { Sounds << kind; }
  bool PrintDialog(QPrinter& printer) override { return OnPrintDialog && OnPrintDialog(printer); }
  bool ChooseFont(QFont& font) override {
    if (Fonts.isEmpty()) return false;
    font = Fonts.takeFirst();
    return true;
  }
  bool ChooseColor(QColor& color) override {
    if (Colors.isEmpty()) return false;
    color = Colors.takeFirst();
    return true;
  }
};
