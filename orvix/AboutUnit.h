// The about box.
#pragma once

#include <QDialog>

/// "über Orvix": a picture, what Orvix is, what it implements, and an OK button.
class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  /// The box, centred on `parent` when shown.
  explicit TAboutForm(QWidget* parent = nullptr);
};
