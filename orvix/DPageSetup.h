// The page setup dialog "Format der Druckseiten einstellen": margins, print options, header and footer.
#pragma once

#include <QColor>
#include <QDialog>
#include <array>
#include <optional>

#include "PrintMargins.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolBar;
class TEditPrint;
class THeaderFooter;
class TUiPrompts;

/// The page setup dialog; filled from the printer before it is shown and copied back on OK.
class TPageSetupDlg : public QDialog {
  Q_OBJECT

 public:
  /// The dialog; its font, colour and error boxes go through `prompts`.
  explicit TPageSetupDlg(TUiPrompts& prompts, QWidget* parent = nullptr);

  /// Fills every field from `print`.
  void FillFrom(const TEditPrint& print);
  /// Copies the fields into `print`; a margin that is not a number is reported, and it and the margins
  /// after it keep their values.
  void CopyTo(TEditPrint& print);

 private:
  static constexpr std::size_t kMarginCount = 10;

  // The widgets of the header or of the footer.
  struct THFSection {
    std::array<QTextEdit*, 3> Fields{};  // left, center, right
    QCheckBox* Mirror = nullptr;
    QCheckBox* Line = nullptr;
    QCheckBox* Box = nullptr;
    QCheckBox* Shadow = nullptr;
    QLabel* LineSample = nullptr;
    QLabel* ShadowSample = nullptr;
    QColor LineColor;
    QColor ShadowColor;
  };

  QWidget* CreateMarginsPage();
  QWidget* CreateHeaderFooterPage();
  QWidget* CreateSection(THFSection& section, const QString& title, const char* name, const QString& lineCaption);
  void CreateToolBar();
  QAction* ToolAction(const char* name, const QString& caption, void (TPageSetupDlg::*handler)());

  void ShowMargins();
  std::optional<double> ReadMargin(std::size_t index) const;
  void UnitsChanged(int index);
  void FocusChanged(QWidget* old, QWidget* now);
  void ChooseColor(QColor& color, QLabel& sample);
  void FillSection(THFSection& section, const THeaderFooter& source);
  void CopySection(const THFSection& section, THeaderFooter& target) const;

  void InsertMacro(const QString& macro);
  void PageNumberClick();
  void NumPagesClick();
  void TimeClick();
  void DateClick();
  void TitleClick();
  void FontClick();
  void BoldClick();
  void ItalicClick();
  void UnderlineClick();

  TUiPrompts& prompts_;
  std::array<QLineEdit*, kMarginCount> marginEdits_{};
  std::array<double, kMarginCount> shownMM_{};   // what each field showed, exactly, so an untouched field
  std::array<QString, kMarginCount> shownText_;  // gives back its value without rounding
  TUnitSystem shownUnit_ = TUnitSystem::MM;
  QComboBox* units_ = nullptr;
  QCheckBox* mirrorMargins_ = nullptr;
  QCheckBox* lineNumbers_ = nullptr;
  QCheckBox* lineNumbersInMargin_ = nullptr;
  QCheckBox* syntaxPrint_ = nullptr;
  QCheckBox* useColors_ = nullptr;
  QCheckBox* wrapLines_ = nullptr;
  THFSection header_;
  THFSection footer_;
  QToolBar* toolBar_ = nullptr;
  QTextEdit* activeField_ = nullptr;  // the rich-text field the tool bar acts on
};
