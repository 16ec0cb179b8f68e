/*
 * Lays out and paints a header or footer. Items are grouped by their 1-based line number, and
 * Lines derives each line's ascent and height from the fonts on it. Draw stacks the lines inward
 * from the band's edge, frames them, and writes each item at its alignment with its macros
 * expanded. DrawFrame paints a shadow with a box, a box, or one line on the side that faces the
 * page text. Sizes are in device units, with millimetres converted through the device's vertical
 * logical dpi.
 */
#include "HeaderFooter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double kShadowOffset = 0.8;  // millimetres the shadow stands out at the right and the bottom

// 25.4 mm make an inch, so 0.8 mm at 96 dpi is about 3.02 pixels.
double DeviceFromMM(const QPainter& painter, double mm) { return mm * painter.device()->logicalDpiY() / 25.4; }

}  // namespace

QFont DefaultHeaderFooterFont() {
  QFont font(QStringLiteral("Arial"));
  // 13 pixels at 96 dpi in points: 13 * 72 / 96 = 9.75 pt.
  font.setPointSizeF(13.0 * 72.0 / 96.0);
  return font;
}

QString ExpandMacros(const QString& text, const TMacroValues& values) {
  QString result = text;
  // Matching ignores case, so "$pagenum$" is replaced as well.
  result.replace(QStringLiteral("$PAGENUM$"), QString::number(values.PageNum), Qt::CaseInsensitive);
  result.replace(QStringLiteral("$PAGECOUNT$"), QString::number(values.PageCount), Qt::CaseInsensitive);
  result.replace(QStringLiteral("$TIME$"), values.Time, Qt::CaseInsensitive);
  result.replace(QStringLiteral("$DATE$"), values.Date, Qt::CaseInsensitive);
  result.replace(QStringLiteral("$TITLE$"), values.Title, Qt::CaseInsensitive);
  return result;
}

THeaderFooter::THeaderFooter(bool isHeader) : DefaultFont(DefaultHeaderFooterFont()), isHeader_(isHeader) {}

void THeaderFooter::Add(const QString& text, const QFont& font, THFAlign alignment, int lineNumber) {
  // Line numbers below 1 become 1, which Lines and Draw rely on when they index with LineNumber -
  // 1.
  Items.append({text, font, alignment, std::max(lineNumber, 1)});
}

// A line without items keeps the height of the default font, so numbered lines keep their places.
QList<THeaderFooter::TLine> THeaderFooter::Lines(const QPainter& painter) const {
  int count = 0;
  for (const THeaderFooterItem& item : Items) count = std::max(count, item.LineNumber);
  QList<TLine> lines(count);
  QList<double> descents(count, 0.0);
  const QFontMetricsF standard(DefaultFont, painter.device());
  for (int i = 0; i < count; ++i) {
    lines[i].Ascent = standard.ascent();
    descents[i] = standard.descent();
  }
  QList<bool> used(count, false);
  for (const THeaderFooterItem& item : Items) {
    const int i = item.LineNumber - 1;
    const QFontMetricsF metrics(item.Font, painter.device());
    // The first item on a line replaces the default font's metrics rather than being compared with
    // them, so a line of small text is no taller than that text.
    lines[i].Ascent = used[i] ? std::max(lines[i].Ascent, metrics.ascent()) : metrics.ascent();
    descents[i] = used[i] ? std::max(descents[i], metrics.descent()) : metrics.descent();
    used[i] = true;
  }
  for (int i = 0; i < count; ++i) lines[i].Height = lines[i].Ascent + descents[i];
  return lines;
}

void THeaderFooter::Draw(QPainter& painter, const THFBand& band, const TMacroValues& values) const {
  const QList<TLine> lines = Lines(painter);
  if (lines.isEmpty()) return;
  double height = 0;
  for (const TLine& line : lines) height += line.Height;
  // Example: a footer with Edge 1000, margin 10 and height 40 gets top 950 and a frame from 940 to
  // 1000.
  const double top = isHeader_ ? band.Edge + band.InternalMargin : band.Edge - band.InternalMargin - height;
  const QRectF frame(band.FrameLeft, top - band.InternalMargin, band.FrameRight - band.FrameLeft,
                     height + 2 * band.InternalMargin);
  DrawFrame(painter, frame);

  QList<double> baselines;
  double y = top;
  for (const TLine& line : lines) {
    baselines.append(y + line.Ascent);
    y += line.Height;
  }
  // On pages 2, 4 and so on, left and right items swap sides; centred items stay.
  const bool mirrored = MirrorPosition && values.PageNum % 2 == 0;
  painter.save();
  for (const THeaderFooterItem& item : Items) {
    const QString text = ExpandMacros(item.Text, values);
    const QFontMetricsF metrics(item.Font, painter.device());
    const double width = metrics.horizontalAdvance(text);
    THFAlign alignment = item.Alignment;
    if (mirrored && alignment != THFAlign::Center)
      alignment = alignment == THFAlign::Left ? THFAlign::Right : THFAlign::Left;
    double x = band.Left;
    if (alignment == THFAlign::Right) x = band.Right - width;
    if (alignment == THFAlign::Center) x = (band.Left + band.Right - width) / 2;
    painter.setFont(item.Font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, baselines[item.LineNumber - 1]), text);
  }
  painter.restore();
}

void THeaderFooter::DrawFrame(QPainter& painter, const QRectF& frame) const {
  painter.save();
  if (ShadowFrame) {
    const double offset = DeviceFromMM(painter, kShadowOffset);
    painter.fillRect(frame.translated(offset, offset), ShadowColor);
    // The white fill covers the shadow under the frame, so only the offset strip at the right and
    // bottom shows.
    painter.fillRect(frame, Qt::white);
  }
  QPen pen(LineColor);
  pen.setWidthF(DeviceFromMM(painter, 0.2));
  painter.setPen(pen);
  // A shadow always comes with a box; LineFrame counts only when neither is set.
  if (BoxFrame || ShadowFrame) {
    painter.drawRect(frame);
  } else if (LineFrame) {
    // A header's line runs along the frame's bottom and a footer's along its top, the side towards
    // the page text.
    const double y = isHeader_ ? frame.bottom() : frame.top();
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
  }
  painter.restore();
}
