// The editor of one tab: QScintilla set up as Orvix's editors are, with one status-change signal.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QFont>
#include <QKeySequence>
#include <QList>

/// What the status bar shows of an editor.
struct TEditorStatus {
  int Line = 0;
  int Column = 0;
  bool Modified = false;
  bool Overwrite = false;
  bool operator==(const TEditorStatus&) const = default;
};

/// How the line-number gutter looks.
struct TGutterLook {
  bool Visible = true;
  bool AutoSize = false;  ///< as wide as the line count needs, else at least four digits
  bool LineNumbers = true;
  bool LeadingZeros = false;  ///< numbers padded with zeros to the gutter's digit count
  bool ZeroStart = false;     ///< the first line is number 0
  QFont Font;
};

/// A tab's editor; reports caret, modified-flag and insert/overwrite changes through StatusChange.
class TEditor : public QsciScintilla {
  Q_OBJECT

 public:
  /// An empty editor with line numbers and the fixed option set of every tab.
  explicit TEditor(QWidget* parent = nullptr);

  /// The whole text as UTF-8 bytes, NUL characters included.
  QByteArray Utf8Text() const;
  /// Replaces the text with `utf8` and starts a fresh, unmodified undo history.
  void LoadUtf8Text(const QByteArray& utf8);

  /// Caret line, 1-based.
  int CaretLine() const;
  /// Caret column, 1-based, counting tabs to their stops and virtual space past the line end.
  int CaretColumn() const;

  /// Moves the caret to 1-based `line` and `column` and reports the change at once.
  void SetCaret(int line, int column);

  /// The status now, remembered as shown so that only later changes are reported again.
  TEditorStatus TakeStatus();
  /// Emits StatusChange when the status differs from the one last taken or reported.
  void CheckStatus();

  /// Shows the gutter as `look` says.
  void SetGutterLook(const TGutterLook& look);

  /// Lets Scintilla report inserted and deleted text (textChanged, linesChanged, SCN_MODIFIED for text, and
  /// the accessibility events); editors do so only while assistive technology listens, as QScintilla's
  /// report costs a pass over the text before the change.
  void ReportTextChanges(bool report);

  /// Leaves `keys` to the window's commands instead of the editor's own key bindings.
  void ReleaseKeys(const QList<QKeySequence>& keys);

 signals:
  /// The caret, the modified flag or the insert/overwrite mode changed.
  void StatusChange(TEditor* editor);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyOptions();
  void UpdateGutterWidth();
  int NumberDigits() const;
  bool OwnLineNumbers() const;
  void UpdateLineNumberTexts();
  TEditorStatus CurrentStatus() const;

  TEditorStatus shown_;
  TGutterLook gutter_;
};
