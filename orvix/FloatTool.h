// The float converter on the tool bar: a decimal number in, its PIC floating-point bytes out.
#pragma once

#include <QObject>

class QAction;
class QLineEdit;
class QPoint;

/// Shows the bytes of FloatEdit's number in FloatResult and copies them as a DATA line.
class TFloatTool : public QObject {
  Q_OBJECT

 public:
  /// Works on the tool bar's two fields; adds "Als DATA-Zeile kopieren" to FloatResult's context menu.
  TFloatTool(QLineEdit* floatEdit, QLineEdit* floatResult);

  /// Shows the encoding of FloatEdit's text, or nothing when the text is not a number.
  void Update();
  /// Puts the bytes shown as a source line ("DATA 7Dh, 4Ch, 0CCh, ...") on the clipboard.
  void CopyDataLine();

 private:
  void ShowContextMenu(const QPoint& pos);

  QLineEdit* floatEdit_;
  QLineEdit* floatResult_;
  QAction* copyDataLine_;
};
