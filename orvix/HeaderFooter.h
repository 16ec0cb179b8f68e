// The header and footer of a printed page: lines of text items with macros, framed by a line, box or shadow.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

/// Where an item stands on its line.
enum class THFAlign { Left, Center, Right };

/// One text of a header or footer.
struct THeaderFooterItem {
  QString Text;  // may hold $PAGENUM$, $PAGECOUNT$, $TIME$, $DATE$ and $TITLE$
  QFont Font;
  THFAlign Alignment = THFAlign::Left;
  int LineNumber = 1;  // 1-based line of the header or footer
};

/// What the macros of a page stand for.
struct TMacroValues {
  QString Title;
  QString Date;
  QString Time;
  int PageNum = 1;
  int PageCount = 1;
};

/// `text` with every macro replaced by its value.
QString ExpandMacros(const QString& text, const TMacroValues& values);

/// The horizontal and vertical places a header or footer is drawn in, in device pixels.
struct THFBand {
  double Left = 0;            // where left-aligned texts start
  double Right = 0;           // where right-aligned texts end
  double FrameLeft = 0;       // the frame's left edge
  double FrameRight = 0;      // the frame's right edge
  double Edge = 0;            // the header's top or the footer's bottom
  double InternalMargin = 0;  // between frame and text
};

/// A header or a footer.
class THeaderFooter {
 public:
  /// An empty header (`isHeader`) or footer with the default font, a line towards the text and no box.
  explicit THeaderFooter(bool isHeader);

  QList<THeaderFooterItem> Items;
  QFont DefaultFont;
  bool LineFrame = true;  // a line under the header or above the footer
  bool BoxFrame = false;
  bool ShadowFrame = false;
  QColor LineColor = Qt::black;
  QColor ShadowColor = QColor(0xC0, 0xC0, 0xC0);
  bool MirrorPosition = false;  // left and right change places on even pages

  /// Appends an item.
  void Add(const QString& text, const QFont& font, THFAlign alignment, int lineNumber);
  /// Draws the items and the frame of page `values.PageNum` into `band`.
  void Draw(QPainter& painter, const THFBand& band, const TMacroValues& values) const;

 private:
  struct TLine {
    double Ascent = 0;
    double Height = 0;
  };
  QList<TLine> Lines(const QPainter& painter) const;
  void DrawFrame(QPainter& painter, const QRectF& frame) const;

  bool isHeader_;
};

/// The font of new headers and footers: Arial, 13 pixels high on a 96 dpi screen, black.
QFont DefaultHeaderFooterFont();
