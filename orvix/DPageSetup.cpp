/*
 * Builds the dialog for the print page settings and moves those settings between it and a
 * TEditPrint: FillFrom loads them and CopyTo writes them back. Margins are kept in millimetres in
 * shownMM_ and displayed in the chosen unit. shownText_ remembers the exact text shown, so an
 * untouched field gives back its stored millimetres instead of a value parsed from text. Header
 * and footer each have three plain-text fields, for left, centre and right, whose lines carry
 * their own fonts. These are edited through a tool bar that acts on the header or footer field
 * focused last. Colours and fonts are chosen through TUiPrompts.
 */
#include "DPageSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "EditPrint.h"
#include "HeaderFooterField.h"
#include "UiPrompts.h"

namespace {

struct TMarginField {
  const char* Label;
  const char* Name;
  // A member pointer lets one loop read and write any margin of TPrintMargins.
  double TPrintMargins::*Value;
};

// In the order the fields are read back: a field that is not a number stops the reading.
constexpr std::array<TMarginField, 10> kMarginFields{{
    {"Left:", "EditLeft", &TPrintMargins::Left},
    {"Right:", "EditRight", &TPrintMargins::Right},
    {"Top:", "EditTop", &TPrintMargins::Top},
    {"Bottom:", "EditBottom", &TPrintMargins::Bottom},
    {"Gutter", "EditGutter", &TPrintMargins::Gutter},
    {"Header:", "EditHeader", &TPrintMargins::Header},
    {"Footer:", "EditFooter", &TPrintMargins::Footer},
    {"HFInternalMargin:", "EditHFInternalMargin", &TPrintMargins::HFInternalMargin},
    {"LeftHFTextIndent:", "EditLeftHFTextIndent", &TPrintMargins::LeftHFTextIndent},
    {"RightHFTextIndent:", "EditRightHFTextIndent", &TPrintMargins::RightHFTextIndent},
}};

// Field index 0, 1, 2 stands for left, centre, right, both when filling and when copying back.
constexpr std::array<THFAlign, 3> kFieldAlignments{THFAlign::Left, THFAlign::Center, THFAlign::Right};
constexpr int kSampleSize = 16;
constexpr int kFieldHeight = 70;

// The check box gets an object name, so it can be looked up by name.
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

void ShowSample(QLabel& sample, const QColor& color) {
  // color.name() gives the colour in #rrggbb form for the style sheet.
  sample.setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(color.name()));
}

}  // namespace

TPageSetupDlg::TPageSetupDlg(TUiPrompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
  setObjectName(QStringLiteral("PageSetupDlg"));
  setWindowTitle(QStringLiteral("Format der Druckseiten einstellen"));
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl"));
  // "&&" shows a literal ampersand in the tab title instead of marking a mnemonic.
  pages->addTab(CreateMarginsPage(), QStringLiteral("Margins && Options"));
  pages->addTab(CreateHeaderFooterPage(), QStringLiteral("Header && Footer"));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OKBtn"));
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);
  // Watching focus across the whole application lets the tool bar follow whichever field the user
  // enters. The connection ends with the dialog.
  connect(qApp, &QApplication::focusChanged, this, &TPageSetupDlg::FocusChanged);
}

QWidget* TPageSetupDlg::CreateMarginsPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  // Edit i belongs to kMarginFields[i], so the layout order is also the order in which the fields
  // are read back.
  for (std::size_t i = 0; i < kMarginCount; ++i) {
    marginEdits_[i] = new QLineEdit(page);
    marginEdits_[i]->setObjectName(QLatin1String(kMarginFields[i].Name));
    form->addRow(QLatin1String(kMarginFields[i].Label), marginEdits_[i]);
  }
  units_ = new QComboBox(page);
  units_->setObjectName(QStringLiteral("CBUnits"));
  // The item order must match TUnitSystem, because the selected index is cast to it.
  units_->addItems(
      {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("Inches"), QStringLiteral("Thousandths Of Inches")});
  form->addRow(QStringLiteral("Units:"), units_);
  // UnitsChanged reads the fields in the old unit before it switches.
  connect(units_, &QComboBox::currentIndexChanged, this, &TPageSetupDlg::UnitsChanged);

  auto* boxes = new QVBoxLayout;
  mirrorMargins_ = NewCheckBox(page, "CBMirrorMargins", QStringLiteral("Mirror margins"));
  lineNumbers_ = NewCheckBox(page, "CBLineNumbers", QStringLiteral("Line numbers"));
  lineNumbersInMargin_ = NewCheckBox(page, "CBLineNumbersInMargin", QStringLiteral("Print line numbers in margin"));
  syntaxPrint_ = NewCheckBox(page, "CBHighlight", QStringLiteral("Syntax print"));
  useColors_ = NewCheckBox(page, "CBColors", QStringLiteral("Use colors"));
  wrapLines_ = NewCheckBox(page, "CBWrap", QStringLiteral("Wrap lines"));
  for (QCheckBox* box : {mirrorMargins_, lineNumbers_, lineNumbersInMargin_, syntaxPrint_, useColors_, wrapLines_})
    boxes->addWidget(box);
  boxes->addStretch();

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(form);
  layout->addLayout(boxes);
  return page;
}

QWidget* TPageSetupDlg::CreateHeaderFooterPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // The tool bar is built before the sections and sits above both of them.
  CreateToolBar();
  layout->addWidget(toolBar_);
  layout->addWidget(CreateSection(header_, QStringLiteral("Header"), "Header", QStringLiteral("Line under")));
  layout->addWidget(CreateSection(footer_, QStringLiteral("Footer"), "Footer", QStringLiteral("Line above")));
  return page;
}

QWidget* TPageSetupDlg::CreateSection(THFSection& section, const QString& title, const char* name,
                                      const QString& lineCaption) {
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  const std::array<QString, 3> captions{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
  const QString prefix = QLatin1String(name);
  for (std::size_t i = 0; i < section.Fields.size(); ++i) {
    auto* field = new QTextEdit(box);
    // Object names such as "HeaderLeft" or "FooterCenter".
    field->setObjectName(prefix + captions[i]);
    field->setAcceptRichText(false);  // fonts come from the tool bar, not from pasted text
    field->setLineWrapMode(QTextEdit::NoWrap);
    field->setFixedHeight(kFieldHeight);
    section.Fields[i] = field;
    grid->addWidget(new QLabel(captions[i], box), 0, static_cast<int>(i));
    grid->addWidget(field, 1, static_cast<int>(i));
  }
  // These check boxes get no parent here; the grid layout reparents them to the group box.
  const auto check = [&](const char* suffix, const QString& caption) {
    auto* checkBox = new QCheckBox(caption);
    checkBox->setObjectName(prefix + QLatin1String(suffix));
    return checkBox;
  };
  section.Mirror = check("MirrorPosition", QStringLiteral("Mirror position"));
  section.Line = check("Line", lineCaption);
  section.Box = check("Box", QStringLiteral("Box"));
  section.Shadow = check("Shadow", QStringLiteral("Shadow"));

  auto* frames = new QHBoxLayout;
  for (QCheckBox* check : {section.Mirror, section.Line, section.Box, section.Shadow}) frames->addWidget(check);
  frames->addStretch();
  grid->addLayout(frames, 2, 0, 1, 3);

  auto* colors = new QHBoxLayout;
  const auto colorButton = [&](const QString& caption, QColor& color, QLabel*& sample) {
    auto* button = new QPushButton(caption, box);
    // Spaces are removed, so "Line color" under "Header" gives "HeaderLinecolor".
    button->setObjectName(prefix + QString(caption).remove(u' '));
    sample = new QLabel(box);
    sample->setFixedSize(kSampleSize, kSampleSize);
    colors->addWidget(button);
    colors->addWidget(sample);
    colors->addSpacing(kSampleSize);
    // The pointer is copied for the lambda. color refers to the section's member, which lives as
    // long as the dialog.
    QLabel* shown = sample;
    connect(button, &QPushButton::clicked, this, [this, &color, shown] { ChooseColor(color, *shown); });
  };
  colorButton(QStringLiteral("Line color"), section.LineColor, section.LineSample);
  colorButton(QStringLiteral("Shadow color"), section.ShadowColor, section.ShadowSample);
  colors->addStretch();
  grid->addLayout(colors, 3, 0, 1, 3);
  return box;
}

QAction* TPageSetupDlg::ToolAction(const char* name, const QString& caption, void (TPageSetupDlg::*handler)()) {
  // Qt's addAction with a receiver and a member function connects the handler.
  QAction* action = toolBar_->addAction(caption, this, handler);
  action->setObjectName(QLatin1String(name));
  // Disabled until a header or footer field takes focus.
  action->setEnabled(false);
  return action;
}

void TPageSetupDlg::CreateToolBar() {
  toolBar_ = new QToolBar;
  toolBar_->setObjectName(QStringLiteral("ToolBar"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ToolAction("PageNumAction", QStringLiteral("Page number"), &TPageSetupDlg::PageNumberClick);
  ToolAction("PagesAction", QStringLiteral("Num. pages"), &TPageSetupDlg::NumPagesClick);
  ToolAction("TimeAction", QStringLiteral("Time"), &TPageSetupDlg::TimeClick);
  ToolAction("DateAction", QStringLiteral("Date"), &TPageSetupDlg::DateClick);
  ToolAction("TitleAction", QStringLiteral("Title"), &TPageSetupDlg::TitleClick);
  toolBar_->addSeparator();
  ToolAction("FontAction", QStringLiteral("Font"), &TPageSetupDlg::FontClick);
  ToolAction("BoldAction", QStringLiteral("Bold"), &TPageSetupDlg::BoldClick);
  ToolAction("ItalicAction", QStringLiteral("Italic"), &TPageSetupDlg::ItalicClick);
  ToolAction("UnderlineAction", QStringLiteral("Underline"), &TPageSetupDlg::UnderlineClick);
  // Every button stays visible instead of moving into an overflow menu.
  toolBar_->setMinimumWidth(toolBar_->sizeHint().width());  // every button visible, none in an overflow menu
}

// The tool bar's buttons take no focus, so a click on them leaves the field focused.
void TPageSetupDlg::FocusChanged(QWidget*, QWidget* now) {
  auto* field = qobject_cast<QTextEdit*>(now);
  // Only the six header and footer fields count; focus anywhere else disables the tool bar.
  const bool ours = field && (std::ranges::find(header_.Fields, field) != header_.Fields.end() ||
                              std::ranges::find(footer_.Fields, field) != footer_.Fields.end());
  // activeField_ keeps the last such field while focus is elsewhere.
  if (ours) activeField_ = field;
  for (QAction* action : toolBar_->actions()) action->setEnabled(ours);
}

void TPageSetupDlg::InsertMacro(const QString& macro) {
  // Inserting with the field's current format gives the macro the font at the caret.
  if (activeField_) activeField_->textCursor().insertText(macro, activeField_->currentCharFormat());
}

void TPageSetupDlg::PageNumberClick() { InsertMacro(QStringLiteral("$PAGENUM$")); }
void TPageSetupDlg::NumPagesClick() { InsertMacro(QStringLiteral("$PAGECOUNT$")); }
void TPageSetupDlg::TimeClick() { InsertMacro(QStringLiteral("$TIME$")); }
void TPageSetupDlg::DateClick() { InsertMacro(QStringLiteral("$DATE$")); }
void TPageSetupDlg::TitleClick() { InsertMacro(QStringLiteral("$TITLE$")); }

void TPageSetupDlg::FontClick() {
  QTextEdit* field = activeField_;
  if (!field) return;
  // The font dialog starts from the caret line's font, and a change applies to that whole line.
  QFont font = CaretLineFont(*field);
  // Cancelling the font dialog leaves the line unchanged.
  if (!prompts_.ChooseFont(font)) return;
  ChangeCaretLineFont(*field, [&font](QFont& line) { line = font; });
}

void TPageSetupDlg::BoldClick() {
  // Toggles relative to the caret line's current font.
  if (activeField_) ChangeCaretLineFont(*activeField_, [](QFont& font) { font.setBold(!font.bold()); });
}

void TPageSetupDlg::ItalicClick() {
  if (activeField_) ChangeCaretLineFont(*activeField_, [](QFont& font) { font.setItalic(!font.italic()); });
}

void TPageSetupDlg::UnderlineClick() {
  if (activeField_) ChangeCaretLineFont(*activeField_, [](QFont& font) { font.setUnderline(!font.underline()); });
}

void TPageSetupDlg::ChooseColor(QColor& color, QLabel& sample) {
  // A cancelled colour choice leaves both the colour and its sample unchanged.
  if (!prompts_.ChooseColor(color)) return;
  ShowSample(sample, color);
}

void TPageSetupDlg::ShowMargins() {
  for (std::size_t i = 0; i < kMarginCount; ++i) {
    // The shown text is recorded, so that ReadMargin can recognise an untouched field.
    shownText_[i] = FormatMargin(shownMM_[i], shownUnit_);
    marginEdits_[i]->setText(shownText_[i]);
  }
}

std::optional<double> TPageSetupDlg::ReadMargin(std::size_t index) const {
  const QString text = marginEdits_[index]->text();
  // An untouched field returns its stored millimetres. Otherwise the text is parsed in the unit
  // currently shown and converted.
  if (text == shownText_[index]) return shownMM_[index];
  const std::optional<double> value = ParseMargin(text);
  if (!value) return std::nullopt;
  return ToMM(*value, shownUnit_);
}

// A field that is not a number keeps the margin it showed before.
void TPageSetupDlg::UnitsChanged(int index) {
  for (std::size_t i = 0; i < kMarginCount; ++i)
    if (const std::optional<double> mm = ReadMargin(i)) shownMM_[i] = *mm;
  // Relies on the combo box order matching TUnitSystem.
  shownUnit_ = static_cast<TUnitSystem>(index);
  ShowMargins();
}

void TPageSetupDlg::FillFrom(const TEditPrint& print) {
  const TPrintMargins& margins = print.Margins;
  for (std::size_t i = 0; i < kMarginCount; ++i) shownMM_[i] = margins.*kMarginFields[i].Value;
  shownUnit_ = margins.UnitSystem;
  {
    // Blocked so that setting the index does not run UnitsChanged, which would read edits that are
    // not filled yet.
    const QSignalBlocker blocker(units_);
    units_->setCurrentIndex(static_cast<int>(shownUnit_));
  }
  ShowMargins();
  mirrorMargins_->setChecked(margins.MirrorMargins);
  lineNumbers_->setChecked(print.Options.LineNumbers);
  lineNumbersInMargin_->setChecked(print.Options.LineNumbersInMargin);
  syntaxPrint_->setChecked(print.Options.Highlight);
  useColors_->setChecked(print.Options.Colors);
  wrapLines_->setChecked(print.Options.Wrap);
  FillSection(header_, print.Header);
  FillSection(footer_, print.Footer);
}

void TPageSetupDlg::FillSection(THFSection& section, const THeaderFooter& source) {
  for (std::size_t i = 0; i < section.Fields.size(); ++i) {
    QList<THFLine> lines;
    for (const THeaderFooterItem& item : source.Items)
      if (item.Alignment == kFieldAlignments[i]) lines.append({item.Text, item.Font});
    SetHFLines(*section.Fields[i], source.DefaultFont, lines);
  }
  section.Mirror->setChecked(source.MirrorPosition);
  section.Line->setChecked(source.LineFrame);
  section.Box->setChecked(source.BoxFrame);
  section.Shadow->setChecked(source.ShadowFrame);
  // The colours are kept in the section, because they have no widget of their own; only the
  // samples show them.
  section.LineColor = source.LineColor;
  section.ShadowColor = source.ShadowColor;
  ShowSample(*section.LineSample, section.LineColor);
  ShowSample(*section.ShadowSample, section.ShadowColor);
}

void TPageSetupDlg::CopyTo(TEditPrint& print) {
  TPrintMargins& margins = print.Margins;
  // The unit is written before the margins are checked, so it is kept even when a field fails.
  margins.UnitSystem = shownUnit_;
  for (std::size_t i = 0; i < kMarginCount; ++i) {
    const std::optional<double> mm = ReadMargin(i);
    // Reading stops at the first invalid field. For example, an invalid Top leaves Left and Right
    // updated and Top through RightHFTextIndent unchanged; the options and sections below are
    // still copied.
    if (!mm) {
      prompts_.ShowMessage(QStringLiteral("Error"), QStringLiteral("Invalid number!"));
      break;
    }
    margins.*kMarginFields[i].Value = *mm;
  }
  margins.MirrorMargins = mirrorMargins_->isChecked();
  print.Options.LineNumbers = lineNumbers_->isChecked();
  print.Options.LineNumbersInMargin = lineNumbersInMargin_->isChecked();
  print.Options.Highlight = syntaxPrint_->isChecked();
  print.Options.Colors = useColors_->isChecked();
  print.Options.Wrap = wrapLines_->isChecked();
  CopySection(header_, print.Header);
  CopySection(footer_, print.Footer);
}

// Line i of a field becomes an item on line i, whatever line it stood on before.
void TPageSetupDlg::CopySection(const THFSection& section, THeaderFooter& target) const {
  target.LineFrame = section.Line->isChecked();
  target.BoxFrame = section.Box->isChecked();
  target.ShadowFrame = section.Shadow->isChecked();
  target.LineColor = section.LineColor;
  target.ShadowColor = section.ShadowColor;
  target.MirrorPosition = section.Mirror->isChecked();
  // The items are rebuilt from the fields alone, so items of any earlier layout do not survive.
  target.Items.clear();
  for (std::size_t i = 0; i < section.Fields.size(); ++i) {
    const QList<THFLine> lines = HFLines(*section.Fields[i]);
    for (qsizetype line = 0; line < lines.size(); ++line)
      target.Add(lines[line].Text, lines[line].Font, kFieldAlignments[i], static_cast<int>(line) + 1);
  }
}
