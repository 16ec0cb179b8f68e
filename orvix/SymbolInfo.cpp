/*
 * Installs one event filter per editor viewport that answers tool-tip and context-menu events.
 * Both handlers find the name under the mouse with NameAt and resolve it with Find against the run
 * that the editor's code margin shows. A tool tip shows the error marker's message first, then a
 * symbol's text. The context menu adds a jump entry that calls the TGoto callback given to Attach.
 */
#include "SymbolInfo.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <algorithm>

#include "CodeMargin.h"
#include "Editor.h"
#include "ErrorMarker.h"

namespace {

// The characters of a name, as the assembler's scanner reads them.
bool IsNameChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '.' ||
         QStringView(u"ÄÖÜäöüß").contains(c);
}

}  // namespace

TSymbolInfo* TSymbolInfo::Attach(TEditor* editor, TGoto gotoDefinition) {
  // Returning an existing direct child stops a second Attach from installing a second filter.
  if (auto* info = editor->findChild<TSymbolInfo*>(QString(), Qt::FindDirectChildrenOnly)) return info;
  return new TSymbolInfo(editor, std::move(gotoDefinition));
}

TSymbolInfo::TSymbolInfo(TEditor* editor, TGoto gotoDefinition)
    : QObject(editor), editor_(editor), viewport_(editor->viewport()), goto_(std::move(gotoDefinition)) {
  editor_->viewport()->installEventFilter(this);
}

QString TSymbolInfo::NameAt(TEditor* editor, long position) {
  if (position < 0) return {};
  const auto line = static_cast<int>(
      editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
  const long lineStart =
      editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long index =
      editor->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), position);
  const QString text = editor->text(line);
  // Clamped to the line length. Scanning both ways means a position just after a name still finds
  // it; for example, at the end of "wert_1" start walks back to "w", which gives "wert_1".
  int start = static_cast<int>(std::min<long>(index, text.size()));
  int end = start;
  while (start > 0 && IsNameChar(text[start - 1])) --start;
  while (end < text.size() && IsNameChar(text[end])) ++end;
  return text.mid(start, end - start);
}

const TSymbolEntry* TSymbolInfo::Find(TEditor* editor, const QString& name) {
  if (name.isEmpty()) return nullptr;
  const std::shared_ptr<TShownRun>& run = TCodeMargin::Of(editor)->Run();
  // Null when no run is shown or the run carries no info.
  return run && run->Info ? run->Info->FindSymbol(name) : nullptr;
}

long TSymbolInfo::PositionAt(QPoint pos) const {
  // The CLOSE variant returns -1 when the point is not near a character.
  return editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(pos.x()),
                                static_cast<long>(pos.y()));
}

QString TSymbolInfo::ToolTipAt(QPoint pos) const {
  TErrorMarker* error = TErrorMarker::Of(editor_);
  int left = 0;
  // The error marker's margin starts after the widths of every margin before it.
  for (int i = 0; i < TErrorMarker::kMarginIndex; ++i) left += editor_->marginWidth(i);
  const int markerRight = left + editor_->marginWidth(TErrorMarker::kMarginIndex);
  if (pos.x() >= left && pos.x() < markerRight) {
    // Over the margin, x is taken as 0, so the position only picks the line under the mouse.
    const long any = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, 0UL, static_cast<long>(pos.y()));
    const auto line = static_cast<int>(
        editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(any)));
    return line == error->Line() ? error->Message() : QString();
  }
  const long position = PositionAt(pos);
  if (position < 0) return {};
  // An underlined error wins over a symbol at the same place.
  if (error->Underlines(position)) return error->Message();
  const TSymbolEntry* symbol = Find(editor_, NameAt(editor_, position));
  return symbol ? TCodeInfo::SymbolText(*symbol) : QString();
}

void TSymbolInfo::ContextMenu(QPoint pos, QPoint globalPos) {
  const long position = PositionAt(pos);
  const QString name =
      NameAt(editor_, position >= 0 ? position : editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
  const TSymbolEntry* symbol = Find(editor_, name);
  QMenu* menu = editor_->createStandardContextMenu();
  if (!menu) menu = new QMenu(editor_);
  // The menu is shown with popup and not run modally, so it deletes itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  // The window's F12 works at the caret; this entry names the one under the mouse.
  QAction* jump = menu->addAction(QStringLiteral("Gehe zu Definition\tF12"));
  jump->setObjectName(QStringLiteral("GeheZuDefinition"));
  jump->setEnabled(symbol && symbol->File >= 0);
  // The name and the callback are copied into the lambda; using editor_ as the context ends the
  // connection when the editor is deleted.
  connect(jump, &QAction::triggered, editor_, [editor = editor_, name, go = goto_] { go(editor, name); });
  menu->popup(globalPos);
}

bool TSymbolInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = ToolTipAt(help->pos());
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, editor_->viewport());
    // Consumed, so the viewport does not handle the tool-tip event itself.
    return true;
  }
  if (event->type() == QEvent::ContextMenu) {
    const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    ContextMenu(menuEvent->pos(), menuEvent->globalPos());
    return true;
  }
  return QObject::eventFilter(watched, event);
}
