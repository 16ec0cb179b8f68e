/*
 * Draws the code column as a child widget laid over Scintilla margin 3, which it keeps free of
 * markers and sizes to fit the text, and paints the bound run's text beside each visible line. The
 * text can change after the run, so the widget records line insertions and removals as a list of
 * edits and maps through them: RunLine walks the list backwards and DocLine walks it forwards. An
 * insertion is only reported before it happens, so it waits in pending_ until Settle counts its
 * new lines at the next mapping, paint or change. The editor's painted and modified signals,
 * together with its resize and show events, drive relayout and repaint. The first edit marks the
 * shared run stale and emits Edited.
 */
#include "CodeMargin.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "Editor.h"

namespace {

constexpr int kPadding = 4;

// Wide enough for an address, two words and "…".
int ColumnWidth(const QFont& font) {
  // The sample string is as wide as the widest MarginText with two words; padding is added on both
  // sides.
  return QFontMetrics(font).horizontalAdvance(QStringLiteral("0000 0000 0000 …")) + 2 * kPadding;
}

QColor StyleColour(TEditor* editor, int message) {
  // Scintilla returns colours as 0xBBGGRR, so red is the low byte.
  const long rgb = editor->SendScintilla(message, static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER));
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

}  // namespace

TCodeMargin* TCodeMargin::Of(TEditor* editor) {
  // There is one column per editor, found as a direct child. The constructor parents the widget to
  // the editor, so the next call finds it.
  if (auto* margin = editor->findChild<TCodeMargin*>(QString(), Qt::FindDirectChildrenOnly)) return margin;
  return new TCodeMargin(editor);
}

TCodeMargin::TCodeMargin(TEditor* editor) : QWidget(editor), editor_(editor) {
  setObjectName(QStringLiteral("CodeMargin"));
  editor_->setMarginType(kMarginIndex, QsciScintilla::SymbolMargin);
  // A mask of 0 keeps every marker out of this margin; it takes no width until Relayout gives it
  // some.
  editor_->setMarginMarkerMask(kMarginIndex, 0);
  editor_->setMarginWidth(kMarginIndex, 0);
  // The filter lets the column follow the editor's resize and show events.
  editor_->installEventFilter(this);
  connect(editor_, &QsciScintillaBase::SCN_PAINTED, this, &TCodeMargin::Painted);
  connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
            Modified(position, type, length);
          });
  // The widget stays hidden until Relayout finds a bound run and a visible column.
  hide();
}

void TCodeMargin::Bind(std::shared_ptr<TShownRun> run, int file) {
  run_ = std::move(run);
  file_ = file;
  // Recorded edits refer to the old run's line numbers, so they are dropped on every bind.
  edits_.clear();
  pending_ = {};
  paintedKey_.clear();
  Relayout();
  update();
}

void TCodeMargin::SetColumnVisible(bool visible) {
  visible_ = visible;
  Relayout();
}

bool TCodeMargin::ColumnShown() const { return visible_ && run_; }

void TCodeMargin::Relayout() {
  const int width = ColumnShown() ? ColumnWidth(editor_->font()) : 0;
  // The width is set only when it differs, so that the call from Painted does not redraw the
  // editor again on every paint.
  if (editor_->marginWidth(kMarginIndex) != width) editor_->setMarginWidth(kMarginIndex, width);
  if (width == 0) {
    hide();
    return;
  }
  int x = 0;
  // The column starts where margins 0 to 2 end.
  for (int i = 0; i < kMarginIndex; ++i) x += editor_->marginWidth(i);
  const QRect viewport = editor_->viewport()->geometry();
  setGeometry(viewport.x() + x, viewport.y(), width, viewport.height());
  show();
  // Raised, so that it stays above the editor's viewport.
  raise();
}

// Scintilla paints after scrolling, editing and resizing; the column follows when its view changed.
void TCodeMargin::Painted() {
  if (!ColumnShown()) return;
  Relayout();
  Settle();
  // The key holds everything that moves or changes the drawn rows. An unchanged key skips the
  // repaint, so Scintilla's own paints do not cause endless updates of the column.
  const QList<int> key{static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE)),
                       editor_->lines(),
                       static_cast<int>(edits_.size()),
                       IsStale() ? 1 : 0,
                       height(),
                       static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL))};
  if (key == paintedKey_) return;
  paintedKey_ = key;
  update();
}

bool TCodeMargin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Relayout();
  return QWidget::eventFilter(watched, event);
}

// Lines inserted or removed are noted, so that the greyed data stay beside the lines they belong to.
// Text that begins at a line start pushes that line down. Editors report changes only before they
// happen (the reports after them cost a pass over the text), and without the inserted text: an
// insertion's new lines are counted once it is done, at the next look at the mapping.
void TCodeMargin::Modified(int position, int type, int length) {
  const bool insert = type & QsciScintillaBase::SC_MOD_BEFOREINSERT;
  const bool remove = type & QsciScintillaBase::SC_MOD_BEFOREDELETE;
  if (!run_ || (!insert && !remove)) return;
  // A pending insertion must be counted before a new change overwrites pending_.
  Settle();
  const auto pos = static_cast<unsigned long>(position);
  int at = static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, pos));
  const bool atLineStart =
      editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(at)) == position;
  if (insert) {
    pending_ = {true, atLineStart ? at - 1 : at, editor_->lines()};
  } else {
    const auto end = static_cast<unsigned long>(position + length);
    const int delta = at - static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
    // A removal that ends just after a newline and starts at a line start removes whole lines, so
    // the first of them loses its data too.
    const bool wholeLines = length > 0 && editor_->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, end - 1) == '\n';
    if (delta != 0) edits_.push_back({atLineStart && wholeLines ? at - 1 : at, delta});
  }
  const bool wasStale = run_->Stale;
  // Stale is shared by every margin bound to this run, so Edited fires only on the first change.
  run_->Stale = true;
  if (!wasStale) emit Edited();
  update();
}

// This is const because the const mapping methods call it; pending_ and edits_ are mutable for
// that reason.
void TCodeMargin::Settle() const {
  if (!pending_.Active) return;
  pending_.Active = false;
  // An insertion without a newline adds no line and leaves no edit.
  const int delta = editor_->lines() - pending_.LinesBefore;
  if (delta != 0) edits_.push_back({pending_.At, delta});
}

int TCodeMargin::RunLine(int docLine) const {
  Settle();
  int d = docLine;
  for (auto it = edits_.rbegin(); it != edits_.rend(); ++it) {
    if (it->Delta > 0) {
      if (d > it->At && d <= it->At + it->Delta) return 0;
      if (d > it->At + it->Delta) d -= it->Delta;
    } else if (d > it->At) {
      d -= it->Delta;
    }
  }
  return d + 1;
}

int TCodeMargin::DocLine(int runLine) const {
  Settle();
  // Edits are replayed from oldest to newest. Lines inside a removed range collapse onto its At
  // line.
  int d = runLine - 1;
  for (const TEdit& e : edits_) {
    if (e.Delta > 0) {
      if (d > e.At) d += e.Delta;
    } else if (d > e.At - e.Delta) {
      d += e.Delta;
    } else if (d > e.At) {
      d = e.At;
    }
  }
  return d;
}

const TLineCode* TCodeMargin::CodeAt(int docLine) const {
  if (!run_ || !run_->Info) return nullptr;
  const int runLine = RunLine(docLine);
  // Lines typed since the run map to 0 and show nothing.
  return runLine > 0 ? run_->Info->Line(file_, runLine) : nullptr;
}

QString TCodeMargin::LineText(int docLine) const {
  const TLineCode* code = CodeAt(docLine);
  return code ? run_->Info->MarginText(*code) : QString();
}

QString TCodeMargin::LineToolTip(int docLine) const {
  const TLineCode* code = CodeAt(docLine);
  return code ? run_->Info->MarginToolTip(*code) : QString();
}

void TCodeMargin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), StyleColour(editor_, QsciScintillaBase::SCI_STYLEGETBACK));
  if (!run_) return;
  painter.setFont(editor_->font());
  // The text is greyed once the run is stale; otherwise it uses the line-number style's colours.
  painter.setPen(IsStale() ? QColor(Qt::gray) : StyleColour(editor_, QsciScintillaBase::SCI_STYLEGETFORE));
  const int first = static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
  // The +1 and the inclusive loop also cover a partly shown last row.
  const int onScreen = static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN)) + 1;
  const int lineHeight = static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
  const int lineCount = editor_->lines();
  for (int visible = first; visible <= first + onScreen; ++visible) {
    const auto doc = static_cast<int>(
        editor_->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(visible)));
    // Visible rows past the end of the document draw nothing.
    if (doc >= lineCount) break;
    // A wrapped line shows its text beside its first row only.
    if (editor_->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(doc)) != visible)
      continue;
    const QString text = LineText(doc);
    if (text.isEmpty()) continue;
    // Each row is placed at a multiple of the first line's height from the viewport top.
    const QRect row(kPadding, (visible - first) * lineHeight, width() - 2 * kPadding, lineHeight);
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, text);
  }
}

int TCodeMargin::DocLineAt(int y) const {
  // The widget's top equals the viewport's top, so y needs no conversion.
  const long pos = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, 0UL, static_cast<long>(y));
  return static_cast<int>(
      editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
}

bool TCodeMargin::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString tip = LineToolTip(DocLineAt(help->pos().y()));
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, this);
  // The tool-tip event is consumed in both cases; an empty tip hides any tip already shown.
  return true;
}
