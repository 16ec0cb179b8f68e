// Names in an editor as the last run knows them: the kind and value as a tool tip over a name,
// the error message over the error mark, and "Gehe zu Definition" in the editor's context menu.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class TEditor;
struct TSymbolEntry;

/// Tool tips and the context menu of one editor's text area.
class TSymbolInfo : public QObject {
  Q_OBJECT

 public:
  /// Jumps to the definition of a name shown in an editor.
  using TGoto = std::function<void(TEditor*, const QString&)>;

  /// Sets up `editor` once; `gotoDefinition` runs the jump.
  static TSymbolInfo* Attach(TEditor* editor, TGoto gotoDefinition);

  /// The name at document position `position`, empty when there is none.
  static QString NameAt(TEditor* editor, long position);
  /// The symbol `name` of the run `editor` shows, or null.
  static const TSymbolEntry* Find(TEditor* editor, const QString& name);
  /// The tool tip at `pos` in the editor's viewport: the error message, a symbol, or empty.
  QString ToolTipAt(QPoint pos) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSymbolInfo(TEditor* editor, TGoto gotoDefinition);
  long PositionAt(QPoint pos) const;
  void ContextMenu(QPoint pos, QPoint globalPos);

  TEditor* editor_;
  QObject* viewport_;  // compared only: while the editor dies its viewport still reports here
  TGoto goto_;
};
