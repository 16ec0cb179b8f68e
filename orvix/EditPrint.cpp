/*
 * Prints the text of a QsciScintilla editor with margins given in millimetres, an optional header
 * and footer, line numbers and a choice of colours. Print picks the view to print and opens a
 * painter on the printer; printRange changes the view's print settings for the duration, fills the
 * macro values, lays out every page, then draws the pages in the order PageSequence returns.
 * formatPage serves both steps: it works out each page's text area and, only when drawing, paints
 * the header and footer. source_ and macros_ are valid only during printRange, and previewing_
 * changes which pages are sent.
 */
#include "EditPrint.h"

#include <Qsci/qsciscintilla.h>

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageRanges>
#include <QPainter>
#include <QTime>
#include <algorithm>
#include <memory>

namespace {

using Sci = QsciScintillaBase;

// The text area and the header's and footer's places on page `pageNr`, in device pixels.
struct TPageGeometry {
  QRectF Text;
  THFBand Header;
  THFBand Footer;
};

// Millimetres become device pixels as mm * dpi / 25.4, e.g. 25.4 mm at 1200 dpi is 1200 px. With
// mirrored margins, even pages swap sides: Left 20, Gutter 5, Right 10 gives 25 mm left and 10 mm
// right on odd pages, but 10 mm left and 25 mm right on even ones.
TPageGeometry Geometry(const TPrintMargins& m, QSizeF paper, double dpiX, double dpiY, int pageNr) {
  const auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
  const auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
  const bool mirrored = m.MirrorMargins && pageNr % 2 == 0;
  const double left = x(mirrored ? m.Right : m.Left + m.Gutter);
  const double right = paper.width() - x(mirrored ? m.Left + m.Gutter : m.Right);
  TPageGeometry g;
  g.Text = QRectF(QPointF(left, y(m.Top)), QPointF(right, paper.height() - y(m.Bottom)));
  g.Header = {left + x(m.LeftHFTextIndent), right - x(m.RightHFTextIndent), left, right, y(m.Header),
              y(m.HFInternalMargin)};
  // The footer keeps the header's horizontal values; only its Edge is measured up from the bottom
  // of the paper.
  g.Footer = g.Header;
  g.Footer.Edge = paper.height() - y(m.Footer);
  return g;
}

QFont StyleFont(const Sci& view, int style) {
  const auto index = static_cast<unsigned long>(style);
  // The first call, with no buffer, returns the length of the font name; the second fills a buffer
  // of that size.
  QByteArray name(static_cast<qsizetype>(view.SendScintilla(Sci::SCI_STYLEGETFONT, index, static_cast<void*>(nullptr))),
                  '\0');
  view.SendScintilla(Sci::SCI_STYLEGETFONT, index, static_cast<void*>(name.data()));
  QFont font(QString::fromUtf8(name));
  // Scintilla gives sizes in hundredths of a point, e.g. 1050 becomes 10.5 pt.
  font.setPointSizeF(static_cast<double>(view.SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, index)) / 100.0);
  // On Scintilla's weight scale, 700 counts as bold and 400 does not.
  font.setBold(view.SendScintilla(Sci::SCI_STYLEGETWEIGHT, index) >= QFont::DemiBold);
  font.setItalic(view.SendScintilla(Sci::SCI_STYLEGETITALIC, index) != 0);
  return font;
}

// Without syntax printing the text goes through a plain view, so the editor's highlighter stays untouched.
std::unique_ptr<QsciScintilla> PlainCopy(const QsciScintilla& editor) {
  // The copy has no lexer, so all text prints in the default style. Only the default and
  // line-number fonts, tab width, UTF-8 mode and the text are carried over.
  auto view = std::make_unique<QsciScintilla>();
  view->setUtf8(editor.isUtf8());
  view->setFont(StyleFont(editor, QsciScintillaBase::STYLE_DEFAULT));
  view->setMarginsFont(StyleFont(editor, QsciScintillaBase::STYLE_LINENUMBER));
  view->setTabWidth(editor.tabWidth());
  view->setText(editor.text());
  return view;
}

// Scintilla prints line numbers exactly when the view shows a line-number margin, and colours by the
// view's print colour mode; both are set for the printout and given back afterwards.
class TPrintViewSettings {
 public:
  TPrintViewSettings(const Sci& view, const TPrintOptions& options)
      : view_(view),
        marginType_(view.SendScintilla(Sci::SCI_GETMARGINTYPEN, 0UL)),
        marginWidth_(view.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL)),
        colourMode_(view.SendScintilla(Sci::SCI_GETPRINTCOLOURMODE)) {
    // Margin 0 becomes a number margin. Its width is at least 1 when line numbers are wanted and 0
    // otherwise, because Scintilla prints numbers only when that margin is visible.
    view.SendScintilla(Sci::SCI_SETMARGINTYPEN, 0UL, static_cast<long>(Sci::SC_MARGIN_NUMBER));
    view.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0UL, options.LineNumbers ? std::max(marginWidth_, 1L) : 0L);
    view.SendScintilla(
        Sci::SCI_SETPRINTCOLOURMODE,
        static_cast<unsigned long>(options.Colors ? Sci::SC_PRINT_COLOURONWHITE : Sci::SC_PRINT_BLACKONWHITE));
  }
  // Restores the saved margin type, width and colour mode when the object goes out of scope.
  ~TPrintViewSettings() {
    view_.SendScintilla(Sci::SCI_SETMARGINTYPEN, 0UL, marginType_);
    view_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0UL, marginWidth_);
    view_.SendScintilla(Sci::SCI_SETPRINTCOLOURMODE, static_cast<unsigned long>(colourMode_));
  }
  // Copying is deleted because each copy would restore the settings again on destruction.
  TPrintViewSettings(const TPrintViewSettings&) = delete;
  TPrintViewSettings& operator=(const TPrintViewSettings&) = delete;

 private:
  const Sci& view_;
  long marginType_;
  long marginWidth_;
  long colourMode_;
};

// With draw false nothing is painted, and the returned position is the first character that did
// not fit in area; Paginate uses this to find page breaks.
long FormatRange(const Sci& view, bool draw, QPainter& painter, const QRect& area, long start, long end) {
  return view.SendScintilla(Sci::SCI_FORMATRANGE, draw ? 1UL : 0UL, &painter, area, start, end);
}

}  // namespace

TEditPrint::TEditPrint() : QsciPrinter(QPrinter::HighResolution) {
  // Full-page mode puts the origin at the paper edge, so all margins come from Margins.
  setFullPage(true);
  setColorMode(QPrinter::Color);
  setCopyCount(1);
}

void TEditPrint::SetEditor(QsciScintilla* editor) { editor_ = editor; }

bool TEditPrint::Print() {
  if (!editor_) return false;
  std::unique_ptr<QsciScintilla> plain;
  // A plain copy is needed only when highlighting is off and the editor has a lexer. It lives
  // until Print returns.
  if (!Options.Highlight && editor_->lexer()) plain = PlainCopy(*editor_);
  QsciScintillaBase* source = plain ? plain.get() : editor_.data();
  QPainter painter;
  if (!painter.begin(this)) return false;
  const bool printed = printRange(source, painter) != 0;
  // Fails when there is no editor, when the painter cannot start, when printRange reports failure,
  // or when the painter cannot finish.
  return painter.end() && printed;
}

void TEditPrint::formatPage(QPainter& painter, bool drawing, QRect& area, int pageNr) {
  const QPaintDevice& device = *painter.device();
  const TPageGeometry page =
      Geometry(Margins, QSizeF(width(), height()), device.logicalDpiX(), device.logicalDpiY(), pageNr);
  QRectF text = page.Text;
  // With line numbers placed in the margin, the area grows left by the number column, so the text
  // itself stays at the margin.
  if (Options.LineNumbers && Options.LineNumbersInMargin) text.setLeft(text.left() - LineNumberWidth(painter));
  area = text.toRect();
  if (!drawing) return;
  // Each page gets its own copy of the macros with its number, so macros_ keeps the shared title,
  // date, time and page count.
  TMacroValues values = macros_;
  values.PageNum = pageNr;
  Header.Draw(painter, page.Header, values);
  Footer.Draw(painter, page.Footer, values);
}

// Scintilla prints each line number followed by three blanks in a column as wide as "99999   " in the
// line-number style.
double TEditPrint::LineNumberWidth(const QPainter& painter) const {
  // source_ is set only inside printRange; outside it there is no number column.
  if (!source_) return 0;
  QFont font = StyleFont(*source_, QsciScintillaBase::STYLE_LINENUMBER);
  // Print magnification is added in points, with 1 pt as the minimum, e.g. 10 pt with −12 becomes
  // 1 pt.
  font.setPointSizeF(std::max(1.0, font.pointSizeF() + magnification()));
  return QFontMetricsF(font, painter.device()).horizontalAdvance(QStringLiteral("99999   "));
}

// All pages are laid out first, so that $PAGECOUNT$ is known on the first page printed.
int TEditPrint::printRange(QsciScintillaBase* qsb, QPainter& painter, int from, int to) {
  if (!qsb) return false;
  long end = qsb->SendScintilla(Sci::SCI_GETLENGTH);
  const long start = from > 0 ? qsb->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(from)) : 0;
  if (to >= 0) end = std::min(end, qsb->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(to + 1)));

  const TPrintViewSettings settings(*qsb, Options);
  setWrapMode(Options.Wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
  qsb->SendScintilla(Sci::SCI_SETPRINTMAGNIFICATION, static_cast<unsigned long>(magnification()));
  qsb->SendScintilla(Sci::SCI_SETPRINTWRAPMODE, static_cast<unsigned long>(wrapMode()));
  const QLocale locale = QLocale::system();
  // The page number and count start at 1; the count is set after pagination, and each page sets
  // its own number in formatPage.
  macros_ = {Title, locale.toString(QDate::currentDate(), QLocale::ShortFormat),
             locale.toString(QTime::currentTime(), QLocale::ShortFormat), 1, 1};
  // This must come before Paginate, since formatPage reaches LineNumberWidth, which reads source_.
  source_ = qsb;

  const std::vector<long> starts = Paginate(*qsb, painter, start, end);
  pageCount_ = static_cast<int>(starts.size());
  macros_.PageCount = pageCount_;
  bool printed = true;
  bool first = true;
  for (const int page : PageSequence()) {
    // A new page is started before every page but the first. If the printer refuses, printing
    // stops and the result is false.
    if (!first && !newPage()) {
      printed = false;
      break;
    }
    first = false;
    QRect area;
    formatPage(painter, true, area, page);
    // Drawing runs to the end of the range; Scintilla stops where the page is full, which is the
    // next page's start found during pagination.
    FormatRange(*qsb, true, painter, area, starts[static_cast<std::size_t>(page - 1)], end);
  }
  source_ = nullptr;
  return printed;
}

// Where each page starts; an empty text still gives one page with its header and footer.
std::vector<long> TEditPrint::Paginate(QsciScintillaBase& source, QPainter& painter, long start, long end) {
  std::vector<long> starts{start};
  long pos = start;
  while (pos < end) {
    QRect area;
    // starts.size() is the number of the page being measured, so mirrored even pages are laid out
    // with their own geometry.
    formatPage(painter, false, area, static_cast<int>(starts.size()));
    const long next = FormatRange(source, false, painter, area, pos, end);
    // Stops when the text is done or when no progress was made, which would otherwise loop
    // forever.
    if (next <= pos || next >= end) break;
    pos = next;
    starts.push_back(pos);
  }
  return starts;
}

// The pages in the order they go to the printer: the chosen range, in reverse when asked, and each
// copy when the printer cannot make copies itself.
std::vector<int> TEditPrint::PageSequence() const {
  std::vector<int> pages;
  const QPageRanges ranges = pageRanges();
  // The page range applies only to a real printout with a page range chosen and not empty.
  const bool ranged = !previewing_ && QPrinter::printRange() == QPrinter::PageRange && !ranges.isEmpty();
  for (int page = 1; page <= pageCount_; ++page)
    if (!ranged || ranges.contains(page)) pages.push_back(page);
  if (previewing_) return pages;
  if (pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
  // When the printer makes copies itself, each page is sent once.
  const int copies = supportsMultipleCopies() ? 1 : std::max(copyCount(), 1);
  std::vector<int> sequence;
  // With 3 pages and 2 copies, collated gives 1,2,3,1,2,3 and uncollated gives 1,1,2,2,3,3.
  if (collateCopies()) {
    for (int copy = 0; copy < copies; ++copy) sequence.insert(sequence.end(), pages.begin(), pages.end());
  } else {
    for (const int page : pages) sequence.insert(sequence.end(), static_cast<std::size_t>(copies), page);
  }
  return sequence;
}
