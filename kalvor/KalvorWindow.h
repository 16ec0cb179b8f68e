// Kalvor's window: the text panel with every message, "OK", and the search button.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "Output.h"

class QFileDialog;
class QPlainTextEdit;
class QPushButton;

namespace kalvor {

/// Sets title, filters and mode of the dialog that picks a source file.
void ConfigureSourceDialog(QFileDialog& dialog);

/// The 620 x 300 window centred on the screen; shows a run's texts until the user closes it.
class TKalvorWindow : public QWidget, public TOutput {
  Q_OBJECT

 public:
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 300;

  explicit TKalvorWindow(QWidget* parent = nullptr);

  /// Appends the text to the log; the panel shows the whole log while the window is open.
  void Show(std::string_view text) override;
  /// Adds the "&Quelldatei suchen" button that opens the file dialog.
  void AddSearchButton();
  /// Disables the search button once the run has its source.
  void DisableSearchButton();
  /// Waits until a source is chosen (its name) or the window is closed (empty).
  std::string WaitForSourceName();
  /// Waits until the window is closed; returns at once when it already is.
  void WaitUntilClosed();
  /// False once the window has been closed.
  bool IsAlive() const { return alive_; }

 signals:
  /// A source file was chosen in the dialog.
  void sourceChosen();
  /// The window was closed.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ChooseSource();

  QPlainTextEdit* panel_;
  QPushButton* ok_;
  QPushButton* search_ = nullptr;
  QString log_;
  QString chosen_;
  bool alive_ = true;
};

}  // namespace kalvor
