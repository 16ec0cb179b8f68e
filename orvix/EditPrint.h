// Printing an editor's text: QScintilla's printer with margins, header, footer and the page setup's options.
#pragma once

#include <Qsci/qsciprinter.h>

#include <QPointer>
#include <QString>
#include <vector>

#include "HeaderFooter.h"
#include "PrintMargins.h"

class QsciScintilla;

/// The options of a printout that are not margins.
struct TPrintOptions {
  bool LineNumbers = true;
  bool LineNumbersInMargin = false;  // the numbers stand left of the text's margin instead of inside it
  bool Highlight = true;             // the editor's syntax colours and font styles
  bool Colors = true;                // false prints the highlighting in black
  bool Wrap = true;
};

/// The one printer of the program: prints the attached editor with header, footer and line numbers.
class TEditPrint : public QsciPrinter {
 public:
  /// A printer at full resolution whose page starts at the paper's edge; margins are its own.
  TEditPrint();

  TPrintMargins Margins;
  THeaderFooter Header{true};
  THeaderFooter Footer{false};
  TPrintOptions Options;
  QString Title;  // what $TITLE$ stands for

  /// The editor printed from now on; its text, fonts and highlighter are taken at printing time.
  void SetEditor(QsciScintilla* editor);
  /// The attached editor, or null.
  QsciScintilla* Editor() const { return editor_; }
  /// Shows every page once, whatever copies and pages the print dialog chose (for the preview).
  void SetPreviewing(bool previewing) { previewing_ = previewing; }
  /// Prints the attached editor; false when there is none or the printer cannot be opened.
  bool Print();

  void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNr) override;
  int printRange(QsciScintillaBase* qsb, QPainter& painter, int from = -1, int to = -1) override;
  using QsciPrinter::printRange;

 private:
  std::vector<long> Paginate(QsciScintillaBase& source, QPainter& painter, long start, long end);
  std::vector<int> PageSequence() const;
  double LineNumberWidth(const QPainter& painter) const;

  QPointer<QsciScintilla> editor_;
  QsciScintillaBase* source_ = nullptr;  // the view being printed, while printing
  TMacroValues macros_;
  int pageCount_ = 0;
  bool previewing_ = false;
};
