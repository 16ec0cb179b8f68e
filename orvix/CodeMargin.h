// The code column of one editor: beside each line the address and code words the last run gave it,
// drawn for the visible lines only, greyed once the run's files were edited.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "CodeInfo.h"

class TEditor;

/// A run as the editors show it; edited once, all its margins turn stale until the next run.
struct TShownRun {
  std::shared_ptr<const TCodeInfo> Info;
  bool Stale = false;
};

/// The code column: a Scintilla margin kept free and painted over by this widget.
class TCodeMargin : public QWidget {
  Q_OBJECT

 public:
  /// The Scintilla margin the column takes.
  static constexpr int kMarginIndex = 3;

  /// The column of `editor`, made on first use.
  static TCodeMargin* Of(TEditor* editor);

  /// Shows file number `file` of `run` (null: nothing) and forgets the edits made so far.
  void Bind(std::shared_ptr<TShownRun> run, int file);
  /// The run shown, or null.
  const std::shared_ptr<TShownRun>& Run() const { return run_; }
  /// The run's number of this editor's file.
  int File() const { return file_; }
  /// Shows or hides the column; it only takes room while a run is bound.
  void SetColumnVisible(bool visible);
  /// True when the column takes room in the editor.
  bool ColumnShown() const;

  /// The run's 1-based line for 0-based `docLine`, 0 for a line typed since.
  int RunLine(int docLine) const;
  /// The 0-based editor line that run line `runLine` has moved to.
  int DocLine(int runLine) const;
  /// The text drawn beside 0-based `docLine` (empty when none).
  QString LineText(int docLine) const;
  /// The tool tip of 0-based `docLine` (empty when none).
  QString LineToolTip(int docLine) const;
  /// True when the text is drawn greyed: the run's files were edited since.
  bool IsStale() const { return run_ && run_->Stale; }

 signals:
  /// The editor's text changed while a run is bound; the run is stale now.
  void Edited();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TCodeMargin(TEditor* editor);
  void Modified(int position, int type, int length);
  void Settle() const;
  void Relayout();
  void Painted();
  int DocLineAt(int y) const;
  const TLineCode* CodeAt(int docLine) const;

  struct TEdit {
    int At;     // lines after this 0-based line moved
    int Delta;  // by this many (negative: removed)
  };

  TEditor* editor_;
  std::shared_ptr<TShownRun> run_;
  int file_ = -1;
  bool visible_ = true;
  struct TPending {
    bool Active = false;
    int At = 0;           // the insertion's new lines follow this 0-based line
    int LinesBefore = 0;  // the line count before it
  };

  mutable std::vector<TEdit> edits_;
  mutable TPending pending_;
  QList<int> paintedKey_;
};
