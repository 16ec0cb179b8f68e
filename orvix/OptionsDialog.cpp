/*
 * Builds a three-page dialog over its own copy of EditorOptions. Each control is loaded from a
 * field of that copy and, through a connection made after the initial value is set, writes every
 * user change straight back into it. Accepting or cancelling therefore only decides whether the
 * caller reads Options(). Colour, font and sound choices go through the TUiPrompts reference. The
 * Keystrokes page shows options_.Keystrokes as a list whose row numbers equal the list indices;
 * FillKeyList rebuilds it after each AssignKeys or ResetKeys, and ShowKeysOfCurrent copies the
 * selected row's keys into the two key editors.
 */
#include "OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "IniOpts.h"
#include "Keystrokes.h"
#include "OptionsToEditor.h"
#include "UiPrompts.h"

namespace {

// Caption for each option bit, indexed by the bit number, so its order must follow the
// TEditorOption values that OptionsPage casts the index to.
constexpr std::array<const char*, kEditorOptionCount> kOptionCaptions{"Alt sets column mode",
                                                                      "Auto indent",
                                                                      "Auto size scroll width",
                                                                      "Disable scroll arrows",
                                                                      "Drag and drop editing",
                                                                      "Drop files",
                                                                      "Enhance Home key",
                                                                      "Enhance End key",
                                                                      "Group undo",
                                                                      "Half page scroll",
                                                                      "Hide scroll bars when not needed",
                                                                      "Keep caret X",
                                                                      "No caret",
                                                                      "No selection",
                                                                      "Right mouse moves cursor",
                                                                      "Scroll by one less",
                                                                      "Scroll hint follows",
                                                                      "Scroll past end of file",
                                                                      "Scroll past end of line",
                                                                      "Show scroll hint",
                                                                      "Show special chars",
                                                                      "Smart tab delete",
                                                                      "Smart tabs",
                                                                      "Special line default fg",
                                                                      "Tab indent",
                                                                      "Tabs to spaces",
                                                                      "Trim trailing spaces"};

// Listed in the order of the stored caret shape numbers, because the combo index is written to
// InsertCaret or OverwriteCaret unchanged.
const QStringList kCaretShapes{QStringLiteral("Vertical Line"), QStringLiteral("Horizontal Line"),
                               QStringLiteral("Half Block"), QStringLiteral("Block")};

// The position in this list is the stored BeepKind; the leading number in each caption repeats
// that index.
const QStringList kBeepNames{QStringLiteral("0: Default beep"),  QStringLiteral("1: Speaker beep"),
                             QStringLiteral("2: Asterisk"),      QStringLiteral("3: Exclamation"),
                             QStringLiteral("4: Critical stop"), QStringLiteral("5: Question"),
                             QStringLiteral("6: Default beep")};

// Upper bounds for the spin boxes. A stored value above them widens the range instead of being
// clamped, so opening and accepting the dialog keeps it as it was.
constexpr int kMaxRightEdge = 1024;
constexpr int kMaxLineSpacing = 64;

// Fills a 16 by 16 pixel icon with the colour, so a system colour number shows as the palette
// colour ToQColor resolves it to.
QIcon Swatch(TColorRef color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(ToQColor(color));
  return QIcon(pixmap);
}

// Button text such as "Mono, 10 pt", built from the stored name and size.
QString FontCaption(const TFontText& font) { return QStringLiteral("%1, %2 pt").arg(font.Name).arg(font.Size); }

// Only the first chord of a multi-chord sequence is kept, as Qt's combined key-and-modifier int;
// an empty sequence gives 0, which AssignKeys treats as no key.
int FirstKey(const QKeySequence& sequence) { return sequence.isEmpty() ? 0 : sequence[0].toCombined(); }

}  // namespace

// The tabs are built in order, and KeystrokesPage must run here because it creates keyList_ and
// the other key widgets that the later slots use. OK and Cancel only close the dialog with accept
// or reject, since options_ already holds every edit either way.
TOptionsDialog::TOptionsDialog(const EditorOptions& options, TUiPrompts& prompts, QWidget* parent)
    : QDialog(parent), options_(options), prompts_(prompts) {
  setObjectName(QStringLiteral("SynEditOptionsDialog"));
  setWindowTitle(QStringLiteral("Editor Options"));
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("Pages"));
  pages->addTab(DisplayPage(), QStringLiteral("Display"));
  pages->addTab(OptionsPage(), QStringLiteral("Options"));
  pages->addTab(KeystrokesPage(), QStringLiteral("Keystrokes"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);
}

// Binds a check box to a bool in options_ by reference. The initial state is set before
// connecting, so only a user toggle writes the value. The reference stays valid because options_
// lives as long as the dialog and its widgets.
QCheckBox* TOptionsDialog::Check(QVBoxLayout* layout, const char* name, const QString& caption, bool& value) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QLatin1String(name));
  box->setChecked(value);
  connect(box, &QCheckBox::toggled, this, [&value](bool checked) { value = checked; });
  layout->addWidget(box);
  return box;
}

// The click handler offers the current colour. If the prompt is cancelled, the stored value and
// the swatch stay as they were; otherwise both are updated.
QPushButton* TOptionsDialog::ColorButton(const char* name, const QString& caption, TColorRef& color) {
  auto* button = new QPushButton(Swatch(color), caption);
  button->setObjectName(QLatin1String(name));
  connect(button, &QPushButton::clicked, this, [this, button, &color] {
    QColor chosen = ToQColor(color);
    if (!prompts_.ChooseColor(chosen)) return;
    color = FromQColor(chosen);
    button->setIcon(Swatch(color));
  });
  return button;
}

// WithQFont keeps the stored colour, so a font choice does not overwrite the separate colour
// button that edits the same TFontText's Color. The caption is captured by value because the
// parameter ends with this call.
QPushButton* TOptionsDialog::FontButton(const char* name, const QString& caption, TFontText& font) {
  auto* button = new QPushButton(caption + QStringLiteral(": ") + FontCaption(font));
  button->setObjectName(QLatin1String(name));
  connect(button, &QPushButton::clicked, this, [this, button, caption, &font] {
    QFont chosen = ToQFont(font);
    if (!prompts_.ChooseFont(chosen)) return;
    font = WithQFont(font, chosen);
    button->setText(caption + QStringLiteral(": ") + FontCaption(font));
  });
  return button;
}

// Grid layout: Right Edge sits at row 0, column 0, with Editor below it, and Gutter fills column 1
// across both rows.
QWidget* TOptionsDialog::DisplayPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);

  auto* edge = new QGroupBox(QStringLiteral("Right Edge"));
  auto* edgeLayout = new QFormLayout(edge);
  auto* column = new QSpinBox;
  column->setObjectName(QStringLiteral("RightEdgeEdit"));
  column->setRange(0, std::max(kMaxRightEdge, options_.RightEdge));
  column->setValue(options_.RightEdge);
  connect(column, &QSpinBox::valueChanged, this, [this](int value) { options_.RightEdge = value; });
  edgeLayout->addRow(QStringLiteral("Edge column:"), column);
  edgeLayout->addRow(ColorButton("RightEdgeColorButton", QStringLiteral("Edge color"), options_.RightEdgeColor));
  layout->addWidget(edge, 0, 0);

  auto* gutter = new QGroupBox(QStringLiteral("Gutter"));
  auto* gutterLayout = new QVBoxLayout(gutter);
  Check(gutterLayout, "GutterVisible", QStringLiteral("Visible"), options_.GutterVisible);
  Check(gutterLayout, "GutterAutoSize", QStringLiteral("Auto size"), options_.GutterAutoSize);
  Check(gutterLayout, "GutterShowLineNumbers", QStringLiteral("Show line numbers"), options_.GutterShowLineNumbers);
  Check(gutterLayout, "GutterUseFontStyle", QStringLiteral("Use gutter font"), options_.GutterUseFontStyle);
  Check(gutterLayout, "GutterLeadingZeros", QStringLiteral("Leading zeros"), options_.GutterLeadingZeros);
  Check(gutterLayout, "GutterZeroStart", QStringLiteral("Zero start"), options_.GutterZeroStart);
  // The gutter font button and the gutter font colour button both edit options_.GutterFont: the
  // first its face and style, the second its Color.
  gutterLayout->addWidget(FontButton("GutterFontButton", QStringLiteral("Gutter font"), options_.GutterFont));
  gutterLayout->addWidget(
      ColorButton("GutterFontColorButton", QStringLiteral("Gutter font color"), options_.GutterFont.Color));
  gutterLayout->addWidget(ColorButton("GutterColorButton", QStringLiteral("Gutter color"), options_.GutterColor));
  layout->addWidget(gutter, 0, 1, 2, 1);

  auto* editor = new QGroupBox(QStringLiteral("Editor"));
  auto* editorLayout = new QVBoxLayout(editor);
  editorLayout->addWidget(FontButton("FontButton", QStringLiteral("Editor font"), options_.Font));
  editorLayout->addWidget(ColorButton("FontColorButton", QStringLiteral("Font color"), options_.Font.Color));
  editorLayout->addWidget(ColorButton("ColorButton", QStringLiteral("Background color"), options_.Color));
  layout->addWidget(editor, 1, 0);
  return page;
}

// On the left is one check box per option bit. On the right are the bookmark flags, line spacing,
// caret shapes and the error sound.
QWidget* TOptionsDialog::OptionsPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);

  auto* set = new QGroupBox(QStringLiteral("Options"));
  auto* setLayout = new QGridLayout(set);
  // Bits fill a 14-row grid column by column. For example, bit 20 lands at row 20 % 14 = 6 in
  // column 20 / 14 = 1.
  for (int bit = 0; bit < kEditorOptionCount; ++bit) {
    const auto option = static_cast<TEditorOption>(bit);
    auto* box = new QCheckBox(QLatin1String(kOptionCaptions[static_cast<std::size_t>(bit)]));
    box->setObjectName(QStringLiteral("Option%1").arg(bit));
    box->setChecked(options_.Options & OptionBit(option));
    box->setEnabled(OptionTakesEffect(option));  // kept as it is, but this editor has nothing to switch
    // Each box sets or clears only its own bit, so bits whose box is disabled or never touched
    // keep their stored state.
    connect(box, &QCheckBox::toggled, this, [this, option](bool checked) {
      options_.Options = checked ? options_.Options | OptionBit(option) : options_.Options & ~OptionBit(option);
    });
    setLayout->addWidget(box, bit % 14, bit / 14);
  }
  layout->addWidget(set);

  auto* right = new QVBoxLayout;
  auto* bookmarks = new QGroupBox(QStringLiteral("Bookmarks"));
  auto* bookmarkLayout = new QVBoxLayout(bookmarks);
  Check(bookmarkLayout, "BookmarkEnableKeys", QStringLiteral("Bookmark keys (Ctrl+Shift+0..9, Ctrl+0..9)"),
        options_.BookmarkEnableKeys);
  Check(bookmarkLayout, "BookmarkGlyphsVisible", QStringLiteral("Bookmark glyphs"), options_.BookmarkGlyphsVisible);
  right->addWidget(bookmarks);

  auto* more = new QGroupBox(QStringLiteral("Line spacing, caret, tabs"));
  auto* form = new QFormLayout(more);
  auto* spacing = new QSpinBox;
  spacing->setObjectName(QStringLiteral("LineSpacingEdit"));
  // The range is widened to include the stored value, even a negative one, so that value is shown
  // and kept unchanged; ApplyEditorOptions clamps it only when applying.
  spacing->setRange(std::min(0, options_.ExtraLineSpacing), std::max(kMaxLineSpacing, options_.ExtraLineSpacing));
  spacing->setValue(options_.ExtraLineSpacing);
  connect(spacing, &QSpinBox::valueChanged, this, [this](int value) { options_.ExtraLineSpacing = value; });
  form->addRow(QStringLiteral("Extra line spacing:"), spacing);
  // Local helper for the two caret combos. The inner slot captures the referenced field in
  // options_, not the helper's locals, so it stays valid after OptionsPage returns.
  const auto caretCombo = [&](const char* name, int& shape) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->addItems(kCaretShapes);
    combo->setCurrentIndex(shape);
    connect(combo, &QComboBox::currentIndexChanged, this, [&shape](int index) { shape = index; });
    return combo;
  };
  form->addRow(QStringLiteral("Insert caret:"), caretCombo("InsertCaretCombo", options_.InsertCaret));
  form->addRow(QStringLiteral("Overwrite caret:"), caretCombo("OverwriteCaretCombo", options_.OverwriteCaret));
  auto* wantTabs = new QCheckBox(QStringLiteral("Want tabs"));
  wantTabs->setObjectName(QStringLiteral("WantTabs"));
  wantTabs->setChecked(options_.WantTabs);
  wantTabs->setEnabled(false);  // the editor always takes the Tab key; the stored flag is kept
  form->addRow(wantTabs);
  right->addWidget(more);

  auto* sound = new QGroupBox(QStringLiteral("Error sound"));
  auto* soundLayout = new QHBoxLayout(sound);
  auto* beep = new QComboBox;
  beep->setObjectName(QStringLiteral("BeepCombo"));
  beep->addItems(kBeepNames);
  beep->setCurrentIndex(options_.BeepKind);
  connect(beep, &QComboBox::currentIndexChanged, this, [this](int index) { options_.BeepKind = index; });
  auto* play = new QPushButton(QStringLiteral("Play"));
  play->setObjectName(QStringLiteral("BeepPlayButton"));
  // Plays the sound for the BeepKind currently chosen in the combo, which the combo has already
  // written to options_.
  connect(play, &QPushButton::clicked, this, [this] { prompts_.Sound(SoundForBeepKind(options_.BeepKind)); });
  soundLayout->addWidget(beep, 1);
  soundLayout->addWidget(play);
  right->addWidget(sound);
  right->addStretch();
  layout->addLayout(right);
  return page;
}

// The list, the two key editors and the note label are kept in members because the slots below
// reach them after this function returns.
QWidget* TOptionsDialog::KeystrokesPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  keyList_ = new QTreeWidget;
  keyList_->setObjectName(QStringLiteral("KeystrokeList"));
  keyList_->setHeaderLabels({QStringLiteral("Command"), QStringLiteral("Keystroke"), QStringLiteral("Keystroke 2")});
  keyList_->setRootIsDecorated(false);
  keyList_->header()->setStretchLastSection(false);
  keyList_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  keyList_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  keyList_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  layout->addWidget(keyList_);

  auto* edits = new QFormLayout;
  keyEdit_ = new QKeySequenceEdit;
  keyEdit_->setObjectName(QStringLiteral("KeyEdit"));
  alternateEdit_ = new QKeySequenceEdit;
  alternateEdit_->setObjectName(QStringLiteral("AlternateKeyEdit"));
  edits->addRow(QStringLiteral("Keystroke:"), keyEdit_);
  edits->addRow(QStringLiteral("Keystroke 2:"), alternateEdit_);
  layout->addLayout(edits);

  auto* buttons = new QHBoxLayout;
  auto* assign = new QPushButton(QStringLiteral("Assign"));
  assign->setObjectName(QStringLiteral("AssignButton"));
  auto* clear = new QPushButton(QStringLiteral("Clear"));
  clear->setObjectName(QStringLiteral("ClearButton"));
  auto* reset = new QPushButton(QStringLiteral("Reset all"));
  reset->setObjectName(QStringLiteral("ResetKeysButton"));
  buttons->addWidget(assign);
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(reset);
  layout->addLayout(buttons);
  keyNote_ = new QLabel;
  keyNote_->setObjectName(QStringLiteral("KeyNote"));
  layout->addWidget(keyNote_);

  connect(keyList_, &QTreeWidget::currentItemChanged, this, &TOptionsDialog::ShowKeysOfCurrent);
  connect(assign, &QPushButton::clicked, this, &TOptionsDialog::AssignKeys);
  // Clear empties both editors and then assigns, so the row ends up with no keys. Since both keys
  // are then 0, nothing is taken from other commands.
  connect(clear, &QPushButton::clicked, this, [this] {
    keyEdit_->clear();
    alternateEdit_->clear();
    AssignKeys();
  });
  connect(reset, &QPushButton::clicked, this, &TOptionsDialog::ResetKeys);
  // Filled last, once keyNote_ and the key editors exist.
  FillKeyList();
  return page;
}

// Rebuilds the list from options_.Keystrokes, one row per entry in the same order, and restores
// the previously selected row by number. Restoring the selection emits currentItemChanged, which
// reloads the key editors from the updated entry.
void TOptionsDialog::FillKeyList() {
  const int current = keyList_->currentIndex().row();
  keyList_->clear();
  for (const TKeyAssignment& key : options_.Keystrokes) {
    auto* item =
        new QTreeWidgetItem(keyList_, {CommandDescription(key.Command), KeyText(key.Key), KeyText(key.AlternateKey)});
    // The command id is kept on the item, although the slots below find entries by row.
    item->setData(0, Qt::UserRole, key.Command);
  }
  if (current >= 0) keyList_->setCurrentItem(keyList_->topLevelItem(current));
}

// The row guard covers moments when the list has no current item, such as while it is being
// cleared.
void TOptionsDialog::ShowKeysOfCurrent() {
  const int row = keyList_->currentIndex().row();
  if (row < 0 || row >= options_.Keystrokes.size()) return;
  keyEdit_->setKeySequence(QKeySequence(options_.Keystrokes[row].Key));
  alternateEdit_->setKeySequence(QKeySequence(options_.Keystrokes[row].AlternateKey));
}

// A key belongs to one command only: assigning it here takes it away from the command that had it.
void TOptionsDialog::AssignKeys() {
  // Works by row index into options_.Keystrokes and does nothing when no row is selected.
  const int row = keyList_->currentIndex().row();
  if (row < 0 || row >= options_.Keystrokes.size()) return;
  const int key = FirstKey(keyEdit_->keySequence());
  const int alternate = FirstKey(alternateEdit_->keySequence());
  QStringList moved;
  for (qsizetype i = 0; i < options_.Keystrokes.size(); ++i) {
    if (i == row) continue;
    TKeyAssignment& other = options_.Keystrokes[i];
    for (int* held : {&other.Key, &other.AlternateKey}) {
      // Zero slots are skipped, so clearing a row never strips keys from others. For example,
      // assigning Ctrl+S to row 2 while row 5 holds Ctrl+S as its second key sets row 5's
      // AlternateKey to 0 and records it in moved.
      if (*held == 0 || (*held != key && *held != alternate)) continue;
      moved << QStringLiteral("%1 (%2)").arg(KeyText(*held), CommandDescription(other.Command));
      *held = 0;
    }
  }
  options_.Keystrokes[row].Key = key;
  // An alternate equal to the main key is dropped, so one command never holds the same key twice.
  options_.Keystrokes[row].AlternateKey = alternate == key ? 0 : alternate;
  // The note lists every key that was taken away, or is emptied when none was.
  keyNote_->setText(moved.isEmpty() ? QString() : QStringLiteral("Taken from: ") + moved.join(QStringLiteral(", ")));
  FillKeyList();
}

// Replaces the whole list with the defaults, which drops every assignment made so far in this
// dialog, and clears the note about the last assignment.
void TOptionsDialog::ResetKeys() {
  options_.Keystrokes = DefaultKeystrokes();
  keyNote_->clear();
  FillKeyList();
}
