#include "Editor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace {

constexpr int kGutterOffset = 6;  // blank pixels left and right of the line numbers
constexpr int kGutterFontSize = 10;
constexpr int kExtraLineSpacing = 1;
constexpr int kEditorFontSize = 10;

// Assembler sources line up in columns, so the editor starts with the desktop's fixed-pitch font.
QFont EditorFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(kEditorFontSize);
  return font;
}

QFont GutterFont(const QFont& editorFont) {
  QFont font = editorFont;
  font.setPointSize(kGutterFontSize);
  return font;
}

// QScintilla's accessibility layer turns byte positions into character offsets by counting from the start
// of the text: at every inserted or deleted piece of text, and, once an editor has an accessible interface,
// at every caret move. In a long file that is a pass over all of it per key. Qt creates an editor's
// interface at its first change notice even when no assistive technology listens; so while none listens,
// editors get a plain interface and keep their text changes to themselves. Once one starts listening,
// the plain interfaces go, QScintilla's full one takes their place and text changes are reported again.
class TPlainEditorAccessible : public QAccessibleWidget {
 public:
  explicit TPlainEditorAccessible(QWidget* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}
};

// As the platform last said; Qt tells the activation observers whenever that changes.
bool listening = false;

QAccessibleInterface* PlainWhileNoOneListens(const QString& className, QObject* object) {
  if (listening || className != QLatin1String(TEditor::staticMetaObject.className())) return nullptr;
  return new TPlainEditorAccessible(static_cast<QWidget*>(object));
}

class TFollowListeners : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    listening = active;
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* editor = qobject_cast<TEditor*>(widget);
      if (!editor) continue;
      editor->ReportTextChanges(active);
      QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(editor);
      if (shown && (dynamic_cast<TPlainEditorAccessible*>(shown) != nullptr) == active)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(shown));
    }
  }
};

bool AssistiveTechnologyListens() {
  static const bool installed = [] {
    listening = QAccessible::isActive();
    QAccessible::installFactory(PlainWhileNoOneListens);
    static TFollowListeners observer;
    QAccessible::installActivationObserver(&observer);
    return true;
  }();
  return installed && listening;
}

}  // namespace

TEditor::TEditor(QWidget* parent) : QsciScintilla(parent) {
  ReportTextChanges(AssistiveTechnologyListens());
  setUtf8(true);
  setFrameStyle(QFrame::NoFrame);
  setFont(EditorFont());
  gutter_.Font = GutterFont(font());
  setMarginsFont(gutter_.Font);
  setMarginLineNumbers(0, true);
  setMarginWidth(1, 0);
  setExtraDescent(kExtraLineSpacing);
  UpdateGutterWidth();
  ApplyOptions();
  connect(this, &QsciScintilla::linesChanged, this, &TEditor::UpdateGutterWidth);
  // Without text change reports the line count shows when the editor next updates.
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
    if (updated & SC_UPDATE_CONTENT) UpdateGutterWidth();
  });
  // Scintilla reports caret moves only when it next paints; key presses and SetCaret report at once.
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &TEditor::CheckStatus);
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &TEditor::UpdateLineNumberTexts);
  connect(this, &QsciScintilla::modificationChanged, this, &TEditor::CheckStatus);
}

// The option set every tab gets, in QScintilla's terms. Drag-and-drop editing is QScintilla's default;
// the enhanced End key and the scroll hint have no counterpart and are left out.
void TEditor::ApplyOptions() {
  setAutoIndent(true);
  setIndentationsUseTabs(false);                                                               // tabs to spaces
  setTabIndents(true);                                                                         // smart tabs
  setBackspaceUnindents(true);                                                                 // smart tab delete
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION | SCVS_USERACCESSIBLE);  // scroll past EOL
}

// Scintilla reports a change when any of its flags is in the mask; an insertion also carries the flags
// of how it came about, so those go too.
void TEditor::ReportTextChanges(bool report) {
  constexpr unsigned long kAll = SC_MODEVENTMASKALL;
  constexpr unsigned long kTextChanges = SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER | SC_PERFORMED_UNDO |
                                         SC_PERFORMED_REDO | SC_MULTISTEPUNDOREDO | SC_LASTSTEPINUNDOREDO |
                                         SC_STARTACTION | SC_MULTILINEUNDOREDO;
  SendScintilla(SCI_SETMODEVENTMASK, report ? kAll : kAll & ~kTextChanges);
}

void TEditor::SetGutterLook(const TGutterLook& look) {
  gutter_ = look;
  setMarginsFont(look.Font);
  SendScintilla(SCI_MARGINTEXTCLEARALL);
  if (OwnLineNumbers())
    setMarginType(0, TextMarginRightJustified);
  else
    setMarginLineNumbers(0, look.LineNumbers);
  UpdateGutterWidth();
  UpdateLineNumberTexts();
}

// Scintilla counts from 1 without padding; other numberings are written into the margin as text.
bool TEditor::OwnLineNumbers() const { return gutter_.LineNumbers && (gutter_.LeadingZeros || gutter_.ZeroStart); }

// A fixed gutter still widens for line numbers beyond four digits, so they are never cut off.
int TEditor::NumberDigits() const {
  const int highest = gutter_.ZeroStart ? lines() - 1 : lines();
  const int needed = static_cast<int>(QString::number(highest).size());
  return gutter_.AutoSize ? qMax(2, needed) : qMax(4, needed);
}

void TEditor::UpdateGutterWidth() {
  const int numbers =
      gutter_.LineNumbers ? QFontMetrics(gutter_.Font).horizontalAdvance(QString(NumberDigits(), u'9')) : 0;
  const int width = gutter_.Visible ? numbers + 2 * kGutterOffset : 0;
  if (marginWidth(0) != width) setMarginWidth(0, width);
}

// Only the lines in view get their text, so long files cost nothing extra.
void TEditor::UpdateLineNumberTexts() {
  if (!OwnLineNumbers()) return;
  const int digits = NumberDigits();
  const int first = static_cast<int>(SendScintilla(SCI_DOCLINEFROMVISIBLE, firstVisibleLine()));
  const int last = qMin(lines(), first + static_cast<int>(SendScintilla(SCI_LINESONSCREEN)) + 1);
  for (int line = first; line < last; ++line) {
    QString text = QString::number(gutter_.ZeroStart ? line : line + 1);
    if (gutter_.LeadingZeros) text = text.rightJustified(digits, u'0');
    QByteArray current(static_cast<int>(SendScintilla(SCI_MARGINGETTEXT, line, static_cast<const char*>(nullptr))),
                       '\0');
    SendScintilla(SCI_MARGINGETTEXT, line, current.data());
    if (current != text.toLatin1()) setMarginText(line, text, STYLE_LINENUMBER);
  }
}

QByteArray TEditor::Utf8Text() const {
  const auto length = static_cast<qsizetype>(SendScintilla(SCI_GETLENGTH));
  QByteArray text(length + 1, '\0');
  SendScintilla(SCI_GETTEXT, static_cast<unsigned long>(text.size()), text.data());
  text.truncate(length);
  return text;
}

void TEditor::LoadUtf8Text(const QByteArray& utf8) {
  SendScintilla(SCI_CLEARALL);
  SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
  SendScintilla(SCI_GOTOPOS, 0L);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  setModified(false);
}

int TEditor::CaretLine() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos))) + 1;
}

int TEditor::CaretColumn() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  const long column = SendScintilla(SCI_GETCOLUMN, static_cast<unsigned long>(pos));
  const long main = SendScintilla(SCI_GETMAINSELECTION);
  const long virtualSpace = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, static_cast<unsigned long>(main));
  return static_cast<int>(column + virtualSpace) + 1;
}

void TEditor::SetCaret(int line, int column) {
  const int lastLine = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
  const auto lineIndex = static_cast<unsigned long>(std::clamp(line, 1, lastLine) - 1);
  const long pos = SendScintilla(SCI_FINDCOLUMN, lineIndex, static_cast<long>(std::max(column, 1) - 1));
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(pos));
  CheckStatus();
}

TEditorStatus TEditor::CurrentStatus() const { return {CaretLine(), CaretColumn(), isModified(), overwriteMode()}; }

TEditorStatus TEditor::TakeStatus() {
  shown_ = CurrentStatus();
  return shown_;
}

void TEditor::CheckStatus() {
  const TEditorStatus now = CurrentStatus();
  if (now == shown_) return;
  shown_ = now;
  emit StatusChange(this);
}

void TEditor::ReleaseKeys(const QList<QKeySequence>& keys) {
  for (const QKeySequence& sequence : keys) {
    const int key = sequence[0].toCombined();
    for (QsciCommand* command : standardCommands()->commands()) {
      if (command->key() == key) command->setKey(0);
      if (command->alternateKey() == key) command->setAlternateKey(0);
    }
  }
}

void TEditor::keyPressEvent(QKeyEvent* event) {
  QsciScintilla::keyPressEvent(event);
  CheckStatus();
}
