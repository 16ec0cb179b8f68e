// The error of the last failed run in an editor: a marker beside the line, the error column
// underlined, the message as their tool tip; gone with the next run or an edit of that line.
#pragma once

#include <QObject>
#include <QString>

class TEditor;

/// The error mark of one editor.
class TErrorMarker : public QObject {
  Q_OBJECT

 public:
  /// The Scintilla margin of the marker, the marker's and the underline's numbers.
  static constexpr int kMarginIndex = 2;
  static constexpr int kMarker = 20;
  static constexpr int kIndicator = 20;

  /// The error mark of `editor`, made on first use.
  static TErrorMarker* Of(TEditor* editor);

  /// Marks 1-based `lineNo` and `column` with `message`, replacing an earlier mark.
  void Show(int lineNo, int column, const QString& message);
  /// Removes the mark.
  void Clear();
  /// The 0-based line of the mark, -1 when there is none.
  int Line() const;
  /// The message of the mark, empty when there is none.
  const QString& Message() const { return message_; }
  /// True when document position `position` lies in the underlined error column.
  bool Underlines(long position) const;

 private:
  explicit TErrorMarker(TEditor* editor);
  void Modified(int position, int type, int length);

  TEditor* editor_;
  int handle_ = -1;
  QString message_;
};
