// The rich-text fields of the page setup that hold a header's or footer's lines, one font per line.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QTextEdit;

/// One line of a header or footer field.
struct THFLine {
  QString Text;
  QFont Font;
};

/// Replaces the field's text by `lines`; `defaultFont` is the font of an empty field.
void SetHFLines(QTextEdit& field, const QFont& defaultFont, const QList<THFLine>& lines);
/// The field's lines with the font each starts with; none when the field is empty.
QList<THFLine> HFLines(const QTextEdit& field);
/// The font of the line that holds the caret.
QFont CaretLineFont(const QTextEdit& field);
/// Gives the whole line that holds the caret, and what is typed there next, the font `change` makes of it.
void ChangeCaretLineFont(QTextEdit& field, const std::function<void(QFont&)>& change);
