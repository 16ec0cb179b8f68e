// Printing through the real window: the printout read back from a PDF file, the page setup dialog and
// the print preview.
#include <Qsci/qscilexercustom.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include "DPageSetup.h"
#include "DTestPrintPreview.h"
#include "EditPrint.h"
#include "OrvixFixture.h"
#include "Printing.h"

// Styles the whole text in red, as a highlighter colours its keywords.
class TRedLexer : public QsciLexerCustom {
 public:
  // Gives style 1 the red colour that styleText assigns to every character.
  explicit TRedLexer(QObject* parent) : QsciLexerCustom(parent) { setColor(Qt::red, 1); }
  const char* language() const override { return "Red"; }
  // Names styles 0 and 1 only; QScintilla's custom lexers treat a style with an empty description
  // as unused.
  QString description(int style) const override {
    return style <= 1 ? QStringLiteral("Style %1").arg(style) : QString();
  }
  // Assigns style 1 to the whole requested range, so every character the editor asks to have
  // styled comes out red, which HasRed can then spot in the rendered printout.
  void styleText(int start, int end) override {
    startStyling(start);
    setStyling(end - start, 1);
  }
};

// The test functions drive the main window through the fixture's form, the prompts hooks that
// answer dialogs, and its Open, Trigger, WriteFile and Path helpers; Qt Test runs each private
// slot as one test.
class TPrintTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  TEditPrint& EditPrint() const { return form->findChild<TPrinting*>()->EditPrint(); }

  // 150 numbered lines; the last one says where the text ends.
  void OpenFixture() {
    // Builds lines like "; Zeile 007", each number padded to three digits, so a line's own text
    // can be told apart from its printed line number.
    QByteArray text;
    for (int line = 1; line <= 150; ++line)
      text += QStringLiteral("; Zeile %1\n").arg(line, 3, 10, QChar(u'0')).toUtf8();
    text += "; Ende";
    WriteFile("a.pic", text);
    Open(Path("a.pic"));
  }

  // "Drucken" with the print dialog answered by `choose`, printing to `pdf`.
  void PrintTo(const QString& pdf, const std::function<void(QPrinter&)>& choose = {}) {
    // The hook stays installed after this call returns, which is why pdf and choose are captured
    // by value. The PDF target is set first so that choose can change the range or copies on top
    // of it; returning true stands for the user pressing Print.
    prompts->OnPrintDialog = [pdf, choose](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      if (choose) choose(printer);
      return true;
    };
    // Unlike the modal hooks below, OnPrintDialog is left set, so a later print in the same test
    // reuses it.
    Trigger("FM_Drucken");
  }

  // The text of each page of `pdf`, laid out as printed.
  static QStringList PdfPages(const QString& pdf) {
    QProcess process;
    // "-layout" keeps the printed columns roughly in place, so header fields and line numbers stay
    // on the same text line as their neighbours; "-" writes to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A single marker entry makes the page-count checks fail visibly and shows up in the QVERIFY2
    // messages, which an empty list would not.
    if (!process.waitForFinished() || process.exitCode() != 0) return {QStringLiteral("<pdftotext failed>")};
    // pdftotext ends each page with a form feed, so splitting on it yields one entry per page.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // The form feed after the last page leaves an empty tail: "A\fB\f" splits into "A", "B", ""
    // and becomes two pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }

  // Whether `page` shows today's date and, after it, a time between `from` and `to` (to the minute), both
  // in the desktop's short format.
  static bool ShowsDateAndTime(const QString& page, QTime from, QTime to) {
    const QLocale locale = QLocale::system();
    // Escaped because short dates contain dots or slashes, which would otherwise act as pattern
    // syntax.
    const QString date = QRegularExpression::escape(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    const QRegularExpressionMatch match =
        QRegularExpression(date + QStringLiteral(" +(\\S.*)$"), QRegularExpression::MultilineOption).match(page);
    if (!match.hasMatch()) return false;
    // Parsing with the same locale's short format accepts whatever form the printout used, such as
    // "14:05" or "2:05 PM".
    const QTime time = locale.toTime(match.captured(1).trimmed(), QLocale::ShortFormat);
    // Seconds are dropped because the short format shows minutes only: with from at 10:15:42, a
    // printed 10:15 must still not count as earlier.
    const QTime minute(time.hour(), time.minute());
    // to keeps its seconds, so a time printed in the same minute as to passes; a capture that does
    // not parse fails through isValid.
    return time.isValid() && QTime(from.hour(), from.minute()) <= minute && minute <= to;
  }

  // "Druckseitenformat" with `edit` playing the user before OK.
  void PageSetup(const std::function<void(TPageSetupDlg&)>& edit, int result = QDialog::Accepted) {
    // The dialog is only edited, never shown; the returned code is what the dialog's exec would
    // have given, Accepted for OK by default.
    prompts->OnModal = [edit, result](QDialog& dialog) {
      // Holds only while every modal reaching this hook during the trigger is the page setup
      // dialog.
      edit(static_cast<TPageSetupDlg&>(dialog));
      return result;
    };
    Trigger("PageSetup");
    // Cleared so that a later modal dialog in the same test is not handed to this edit function.
    prompts->OnModal = nullptr;
  }

  // "Druckansicht" with `look` playing the user in the preview window.
  void Preview(const std::function<void(TTestPrintPreviewDlg&)>& look) {
    prompts->OnModal = [look](QDialog& dialog) {
      // Shown so that window state, activation, key presses and mouse clicks reach a laid-out,
      // visible window; it is hidden again before the rejected result is returned.
      dialog.show();
      look(static_cast<TTestPrintPreviewDlg&>(dialog));
      dialog.hide();
      return QDialog::Rejected;
    };
    Trigger("Preview");
    prompts->OnModal = nullptr;
  }

  template <typename T>
  static T* Child(const QObject& parent, const char* name) {
    // Searches all descendants by objectName; qFatal stops the run and names the missing child
    // instead of letting a null pointer be dereferenced further on.
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no child %s", name);
    return child;
  }

  // Whether the first page of `pdf`, rendered, has red on it.
  static bool HasRed(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral(".page");
    // -singlefile renders just the first page and writes prefix.png without a page suffix; 40 dpi
    // is enough to see coloured text and keeps the pixel scan small.
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, prefix}) != 0)
      qFatal("pdftoppm failed");
    const QImage image(prefix + QStringLiteral(".png"));
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // A pixel counts as red when its red channel is high and both others are low; the grey
        // anti-aliasing of black text has roughly equal channels and never passes.
        if (c.red() > 180 && c.green() < 120 && c.blue() < 120) return true;
      }
    return false;
  }

  // Where the first word of the text starts on each page of `pdf`, in millimetres from the paper's left edge.
  static QList<double> TextLeftEdges(const QString& pdf) {
    QProcess process;
    // "-bbox" emits HTML with one word element per word, each with its bounding box given in
    // points.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    QList<double> edges;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // The part before the first "<page" is the document head; mid(1) drops it, leaving one chunk
    // per page.
    for (const QString& page : html.split(QStringLiteral("<page")).mid(1)) {
      const QRegularExpressionMatch word =
          QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>;</word>")).match(page);
      // Converts points to millimetres: an xMin of 70.87 gives 70.87 * 25.4 / 72 = 25.0 mm. A page
      // without such a word gets -1, so it is still counted.
      edges << (word.hasMatch() ? word.captured(1).toDouble() * 25.4 / 72 : -1);
    }
    return edges;
  }

 private slots:
  // Qt Test runs init before and cleanup after each test function, so every test starts from a
  // fresh fixture.
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void aFreshStartPrintsTitleDateTimeAndPageOfPages() {
    OpenFixture();
    // The two clock readings bracket the print, so the printed time must lie between them.
    const QTime before = QTime::currentTime();
    PrintTo(Path("a.pdf"));
    const QTime after = QTime::currentTime();
    const QStringList pages = PdfPages(Path("a.pdf"));
    // The 151 lines fill three pages with the default page setup.
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
      const QString& page = pages[i];
      // The title printed in the header is the file's full path.
      QVERIFY2(page.contains(Path("a.pic")), qPrintable(page));
      QVERIFY2(ShowsDateAndTime(page, before, after), qPrintable(page));
      QVERIFY2(page.contains(QStringLiteral("Seite %1 von 3").arg(i + 1)), qPrintable(page));
    }
    // Line number 1, then spaces, then the first line's text, as laid out in the print.
    QVERIFY2(pages[0].contains(QRegularExpression(QStringLiteral("\\b1 +; Zeile 001\\n"))), qPrintable(pages[0]));
    QVERIFY2(pages[2].contains(QRegularExpression(QStringLiteral("\\b151 +; Ende\\n"))), qPrintable(pages[2]));
    // A successful print shows no message.
    QVERIFY(prompts->Messages.isEmpty());
  }

  // The print dialog's copies and page range are printed, not dropped.
  void copiesAndPageRangeOfThePrintDialogArePrinted() {
    OpenFixture();
    // Pages 2 to 3 in two collated copies: the PDF holds pages 2, 3, 2, 3, four in all, and each
    // still counts out of 3.
    PrintTo(Path("a.pdf"), [](QPrinter& printer) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(2, 3);
      printer.setCopyCount(2);
      printer.setCollateCopies(true);
    });
    const QStringList pages = PdfPages(Path("a.pdf"));
    QCOMPARE(pages.size(), 4);
    const QList<int> expected{2, 3, 2, 3};
    for (int i = 0; i < pages.size(); ++i)
      QVERIFY2(pages[i].contains(QStringLiteral("Seite %1 von 3").arg(expected[i])), qPrintable(pages[i]));
  }

  void cancellingThePrintDialogPrintsNothing() {
    OpenFixture();
    // The output file is set even though the dialog is cancelled, so any printing that went ahead
    // anyway would leave a.pdf behind.
    prompts->OnPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(Path("a.pdf"));
      return false;
    };
    Trigger("FM_Drucken");
    QVERIFY(!Exists("a.pdf"));
  }

  void aPrinterThatCannotOpenIsReported() {
    OpenFixture();
    // The folder "missing" does not exist, so the PDF printer cannot open its file and the failure
    // reaches the user as one message.
    PrintTo(Path("missing/a.pdf"));
    QCOMPARE(prompts->Messages, QStringList{QStringLiteral("Fehler|Der Druck ist fehlgeschlagen.")});
  }

  void pageSetupOptionsReachThePrintout_data() {
    QTest::addColumn<bool>("lineNumbers");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("matches");
    // Each row sets the two check boxes and gives a pattern that must, or must not, be found on
    // the page.
    QTest::newRow("numbers") << true << true << "\\b17 +; Zeile 017\\n" << true;
    QTest::newRow("no numbers") << false << true << "^ *; Zeile 017\\n" << true;
    QTest::newRow("wrapped") << true << true << "WEITER" << true;
    QTest::newRow("cut") << true << false << "WEITER" << false;
  }

  void pageSetupOptionsReachThePrintout() {
    QFETCH(bool, lineNumbers);
    QFETCH(bool, wrap);
    QFETCH(QString, expected);
    QFETCH(bool, matches);
    WriteFile("a.pic", "; Zeile 001\n" + QByteArray(15, '\n') + "; Zeile 017\n; " + QByteArray(300, 'x') + " WEITER\n");
    TEditor* editor = Open(Path("a.pic"));
    // The width of the editor's line number margin before the setup, compared at the end: print
    // options must not change the editor itself.
    const int gutter = editor->marginWidth(0);
    PageSetup([lineNumbers, wrap](TPageSetupDlg& dialog) {
      Child<QCheckBox>(dialog, "CBLineNumbers")->setChecked(lineNumbers);
      Child<QCheckBox>(dialog, "CBWrap")->setChecked(wrap);
    });
    PrintTo(Path("a.pdf"));
    const QStringList pages = PdfPages(Path("a.pdf"));
    QCOMPARE(pages.size(), 1);
    // MultilineOption lets ^ match at the start of each line, which the "no numbers" row needs.
    const QRegularExpression pattern(expected, QRegularExpression::MultilineOption);
    QVERIFY2(pages[0].contains(pattern) == matches, qPrintable(pages[0]));
    QCOMPARE(editor->marginWidth(0), gutter);  // the editor keeps showing its line numbers
  }

  // The printout takes the editor's highlighter; without syntax print or colours it is black.
  void theEditorsHighlighterColoursThePrintout_data() {
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("colors");
    QTest::addColumn<bool>("red");
    QTest::newRow("syntax in colour") << true << true << true;
    QTest::newRow("syntax without colours") << true << false << false;
    QTest::newRow("no syntax print") << false << true << false;
  }

  void theEditorsHighlighterColoursThePrintout() {
    QFETCH(bool, highlight);
    QFETCH(bool, colors);
    QFETCH(bool, red);
    OpenFixture();
    TEditor* editor = form->ActiveTab()->Editor();
    // The lexer's parent is the editor, which frees it along with itself.
    editor->setLexer(new TRedLexer(editor));
    PageSetup([highlight, colors](TPageSetupDlg& dialog) {
      Child<QCheckBox>(dialog, "CBHighlight")->setChecked(highlight);
      Child<QCheckBox>(dialog, "CBColors")->setChecked(colors);
    });
    PrintTo(Path("a.pdf"));
    // Red appears only when syntax print and colours are both on.
    QCOMPARE(HasRed(Path("a.pdf")), red);
    // The text itself is printed in every row, coloured or not.
    QVERIFY(PdfPages(Path("a.pdf"))[0].contains(QRegularExpression(QStringLiteral("\\b1 +; Zeile 001\\n"))));
  }

  void marginsPlaceTheText_data() {
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QString>("gutter");
    QTest::addColumn<bool>("numbersInMargin");
    // The edges are checked per page parity, because mirrored margins swap sides on even pages.
    QTest::addColumn<double>("odd");  // left edge of the text on odd pages, mm; 0: right of the line numbers
    QTest::addColumn<double>("even");
    // 25 mm is the default left margin, and a 10 mm gutter adds to it to give 35 mm. When
    // mirrored, even pages start at 15 mm instead.
    QTest::newRow("numbers in the margin") << false << "0" << true << 25.0 << 25.0;
    QTest::newRow("numbers inside") << false << "0" << false << 0.0 << 0.0;
    QTest::newRow("gutter") << false << "10" << true << 35.0 << 35.0;
    QTest::newRow("mirrored with gutter") << true << "10" << true << 35.0 << 15.0;
  }

  void marginsPlaceTheText() {
    QFETCH(bool, mirror);
    QFETCH(QString, gutter);
    QFETCH(bool, numbersInMargin);
    QFETCH(double, odd);
    QFETCH(double, even);
    OpenFixture();
    PageSetup([&](TPageSetupDlg& dialog) {
      Child<QCheckBox>(dialog, "CBMirrorMargins")->setChecked(mirror);
      Child<QLineEdit>(dialog, "EditGutter")->setText(gutter);
      Child<QCheckBox>(dialog, "CBLineNumbersInMargin")->setChecked(numbersInMargin);
    });
    PrintTo(Path("a.pdf"));
    const QList<double> edges = TextLeftEdges(Path("a.pdf"));
    QCOMPARE(edges.size(), 3);
    for (int i = 0; i < edges.size(); ++i) {
      // i counts from 0, so i = 0 is page 1, an odd page.
      const double expected = i % 2 == 0 ? odd : even;
      // 0 means the numbers are printed inside the text area, so the ";" must lie more than 3 mm
      // right of the 25 mm margin, past the numbers; any other value must be met within 0.5 mm.
      if (expected == 0)
        QVERIFY2(edges[i] > 25 + 3, qPrintable(QString::number(edges[i])));
      else
        QVERIFY2(qAbs(edges[i] - expected) < 0.5, qPrintable(QString::number(edges[i])));
    }
  }

  void anEmptyTabPrintsOnePageWithHeaderAndFooter() {
    // A new tab has no text and no file yet; its name NoName0.pic serves as the title.
    Trigger("FM_Neu");
    PrintTo(Path("a.pdf"));
    const QStringList pages = PdfPages(Path("a.pdf"));
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains(QStringLiteral("NoName0.pic")), qPrintable(pages[0]));
    QVERIFY2(pages[0].contains(QStringLiteral("Seite 1 von 1")), qPrintable(pages[0]));
  }

  // Each opening builds the preview from the current text: 3 pages at first, then 5 once 100 empty
  // lines bring the text to 251 lines.
  void thePreviewShowsTheTextAsItIsWhenItOpens() {
    OpenFixture();
    Preview([](TTestPrintPreviewDlg& dialog) {
      QCOMPARE(dialog.Preview()->pageCount(), 3);
      // Leaves the first preview on its last page, to check that the next one does not start
      // there.
      Child<QAction>(dialog, "LastCmd")->trigger();
    });
    form->ActiveTab()->Editor()->append(QString(100, u'\n'));
    Preview([](TTestPrintPreviewDlg& dialog) {
      QCOMPARE(dialog.Preview()->pageCount(), 5);
      // The new preview starts at page 1, not where the last one was left, and reports a zoom of
      // 0.
      QCOMPARE(dialog.Preview()->currentPage(), 1);
      QCOMPARE(dialog.ZoomPercent(), 0);
    });
  }

  void theCommandsNeedAnOpenTab() {
    const QStringList names{QStringLiteral("PageSetup"), QStringLiteral("Preview"), QStringLiteral("FM_Drucken")};
    const auto enabled = [&] {
      QList<bool> states;
      // The actions are looked up by objectName on the main window on every call, so the states
      // are always read fresh.
      for (const QString& name : names) states << form->findChild<QAction*>(name)->isEnabled();
      return states;
    };
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    Trigger("FM_Neu");
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    Trigger("FM_Seiteschliessen");
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    // A disabled QAction ignores trigger, so neither the preview nor the print dialog may open,
    // and the modal count stays 0.
    Trigger("Preview");
    Trigger("FM_Drucken");
    QCOMPARE(prompts->Modals, 0);
  }

  // Each field's lines are numbered from 1, so the title and the date move from header line 2 to 1.
  void pageSetupOkWithoutChangesRenumbersTheHeaderLines() {
    Trigger("FM_Neu");
    // These are the fields shown before any change: the centre header is empty, and the date and
    // time share one right-aligned field.
    PageSetup([](TPageSetupDlg& dialog) {
      QCOMPARE(Child<QTextEdit>(dialog, "HeaderLeft")->toPlainText(), QStringLiteral("$TITLE$"));
      QCOMPARE(Child<QTextEdit>(dialog, "HeaderCenter")->toPlainText(), QString());
      QCOMPARE(Child<QTextEdit>(dialog, "HeaderRight")->toPlainText(), QStringLiteral("$DATE$   $TIME$"));
      QCOMPARE(Child<QTextEdit>(dialog, "FooterRight")->toPlainText(),
               QStringLiteral("Seite $PAGENUM$ von $PAGECOUNT$"));
    });
    const QList<THeaderFooterItem>& header = EditPrint().Header.Items;
    QCOMPARE(header.size(), 2);
    QCOMPARE(header[0].Text, QStringLiteral("$TITLE$"));
    QCOMPARE(header[0].Alignment, THFAlign::Left);
    QCOMPARE(header[0].LineNumber, 1);
    QCOMPARE(header[1].Text, QStringLiteral("$DATE$   $TIME$"));
    QCOMPARE(header[1].Alignment, THFAlign::Right);
    QCOMPARE(header[1].LineNumber, 1);
    QCOMPARE(header[1].Font, DefaultHeaderFooterFont());
    const QList<THeaderFooterItem>& footer = EditPrint().Footer.Items;
    QCOMPARE(footer.size(), 1);
    QCOMPARE(footer[0].LineNumber, 1);
    QCOMPARE(footer[0].Alignment, THFAlign::Right);
  }

  void frameSettingsAreTakenOver() {
    Trigger("FM_Neu");
    // A queued answer for the colour dialog that the shadow colour button opens.
    prompts->Colors << QColor(Qt::red);
    PageSetup([](TPageSetupDlg& dialog) {
      Child<QCheckBox>(dialog, "HeaderLine")->setChecked(false);
      Child<QCheckBox>(dialog, "FooterBox")->setChecked(true);
      Child<QCheckBox>(dialog, "FooterMirrorPosition")->setChecked(true);
      // Choosing a colour must not also switch the shadow frame on.
      Child<QPushButton>(dialog, "FooterShadowcolor")->click();
    });
    const THeaderFooter& header = EditPrint().Header;
    const THeaderFooter& footer = EditPrint().Footer;
    QVERIFY(!header.LineFrame);
    // The footer keeps its default line frame alongside the newly checked box and mirror position.
    QVERIFY(footer.LineFrame && footer.BoxFrame && footer.MirrorPosition && !footer.ShadowFrame);
    QCOMPARE(footer.ShadowColor, QColor(Qt::red));
    // The header keeps its default grey shadow colour; only the footer's colour changed.
    QCOMPARE(header.ShadowColor, QColor(0xC0, 0xC0, 0xC0));
  }

  void cancelKeepsTheSettings() {
    Trigger("FM_Neu");
    PageSetup(
        [](TPageSetupDlg& dialog) {
          Child<QLineEdit>(dialog, "EditLeft")->setText(QStringLiteral("40"));
          Child<QTextEdit>(dialog, "HeaderLeft")->clear();
        },
        QDialog::Rejected);
    QCOMPARE(EditPrint().Margins.Left, 25.0);
    QCOMPARE(EditPrint().Header.Items.size(), 2);
    // Still 2, the line number the defaults carry before an OK renumbers them.
    QCOMPARE(EditPrint().Header.Items[0].LineNumber, 2);
  }

  void changingTheUnitConvertsTheShownMargins_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("shown");  // left, right, HFInternalMargin
    // Index 0 is mm. The left margin of 25 mm, right margin of 15 mm and header/footer internal
    // margin of 0.5 mm are converted: 25 / 10 = 2.5 cm, 25 / 25.4 = 0.9843 in, or 984.3
    // thousandths.
    QTest::newRow("cm") << 1 << QStringList{"2.5", "1.5", "0.05"};
    QTest::newRow("Inches") << 2 << QStringList{"0.9843", "0.5906", "0.0197"};
    QTest::newRow("Thousandths Of Inches") << 3 << QStringList{"984.3", "590.6", "19.7"};
  }

  // Going back and forth shows the same margins again, and OK keeps them exact.
  void changingTheUnitConvertsTheShownMargins() {
    QFETCH(int, unit);
    QFETCH(QStringList, shown);
    Trigger("FM_Neu");
    PageSetup([&](TPageSetupDlg& dialog) {
      auto* units = Child<QComboBox>(dialog, "CBUnits");
      QCOMPARE(units->currentText(), QStringLiteral("mm"));
      QCOMPARE(Child<QLineEdit>(dialog, "EditLeft")->text(), QStringLiteral("25"));
      units->setCurrentIndex(unit);
      QCOMPARE(Child<QLineEdit>(dialog, "EditLeft")->text(), shown[0]);
      QCOMPARE(Child<QLineEdit>(dialog, "EditRight")->text(), shown[1]);
      QCOMPARE(Child<QLineEdit>(dialog, "EditHFInternalMargin")->text(), shown[2]);
      // Back in mm the field shows 25 again, not a value that drifted by rounding through the
      // other unit.
      units->setCurrentIndex(0);
      QCOMPARE(Child<QLineEdit>(dialog, "EditLeft")->text(), QStringLiteral("25"));
      // The dialog closes with the test's unit selected; OK must keep 25.0 rather than re-read the
      // shown 0.9843 in, which would give 25.0012 mm.
      units->setCurrentIndex(unit);
    });
    QCOMPARE(EditPrint().Margins.Left, 25.0);
    QCOMPARE(EditPrint().Margins.HFInternalMargin, 0.5);
    QCOMPARE(static_cast<int>(EditPrint().Margins.UnitSystem), unit);
  }

  void typedMarginsAreReadInTheShownUnit() {
    Trigger("FM_Neu");
    PageSetup([](TPageSetupDlg& dialog) {
      // Index 1 is cm, so typed values are read as centimetres.
      Child<QComboBox>(dialog, "CBUnits")->setCurrentIndex(1);
      Child<QLineEdit>(dialog, "EditLeft")->setText(QStringLiteral("3"));
      // A comma is accepted as the decimal mark: 1,2 cm gives 12 mm.
      Child<QLineEdit>(dialog, "EditRight")->setText(QStringLiteral("1,2"));
    });
    QCOMPARE(EditPrint().Margins.Left, 30.0);
    QCOMPARE(EditPrint().Margins.Right, 12.0);
  }

  // The fields are read in order: one before the bad one is taken, the bad one and those after stay.
  void anInvalidMarginKeepsItAndTheFollowingOnes() {
    Trigger("FM_Neu");
    PageSetup([](TPageSetupDlg& dialog) {
      Child<QLineEdit>(dialog, "EditLeft")->setText(QStringLiteral("30"));
      // "2x" is not a number, so Top keeps its 25, and Footer, which is read after it, ignores its
      // 20.
      Child<QLineEdit>(dialog, "EditTop")->setText(QStringLiteral("2x"));
      Child<QLineEdit>(dialog, "EditFooter")->setText(QStringLiteral("20"));
      Child<QCheckBox>(dialog, "CBLineNumbers")->setChecked(false);
    });
    // The bad field is reported once.
    QCOMPARE(prompts->Messages, QStringList{QStringLiteral("Error|Invalid number!")});
    const TPrintMargins& margins = EditPrint().Margins;
    QCOMPARE(margins.Left, 30.0);
    QCOMPARE(margins.Top, 25.0);
    QCOMPARE(margins.Footer, 15.0);
    QVERIFY(!EditPrint().Options.LineNumbers);  // the options after the margins are still taken
  }

  // The tool bar works only on a focused header or footer field: macros at the caret, fonts per line.
  void theToolBarEditsTheFocusedField() {
    Trigger("FM_Neu");
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(14);
    // A queued answer for the font dialog that FontAction opens.
    prompts->Fonts << chosen;
    PageSetup([](TPageSetupDlg& dialog) {
      // Shown and activated because focus, which switches the actions on and off, only moves
      // inside an active window.
      dialog.show();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      const auto action = [&](const char* name) { return Child<QAction>(dialog, name); };
      // No header or footer field has focus yet.
      QVERIFY(!action("PageNumAction")->isEnabled());
      auto* center = Child<QTextEdit>(dialog, "FooterCenter");
      center->setFocus();
      QVERIFY(action("PageNumAction")->isEnabled());
      // The page number macro goes in at the caret, after "S. ".
      center->insertPlainText(QStringLiteral("S. "));
      action("PageNumAction")->trigger();
      center->insertPlainText(QStringLiteral("\nzwei"));
      // Bold goes to the caret's line, the second line "zwei".
      action("BoldAction")->trigger();
      center->moveCursor(QTextCursor::Start);
      action("FontAction")->trigger();
      Child<QLineEdit>(dialog, "EditLeft")->setFocus();
      // Focus in a margin field disables the actions again.
      QVERIFY(!action("PageNumAction")->isEnabled());
      dialog.hide();
    });
    const QList<THeaderFooterItem>& footer = EditPrint().Footer.Items;
    // Two items come from the centre field's two lines and one from the default right footer.
    QCOMPARE(footer.size(), 3);
    QCOMPARE(footer[0].Text, QStringLiteral("S. $PAGENUM$"));
    QCOMPARE(footer[0].Alignment, THFAlign::Center);
    QCOMPARE(footer[0].Font.family(), QStringLiteral("Courier"));
    QCOMPARE(footer[0].Font.pointSize(), 14);
    QCOMPARE(footer[1].Text, QStringLiteral("zwei"));
    QCOMPARE(footer[1].LineNumber, 2);
    QVERIFY(footer[1].Font.bold());
    QCOMPARE(footer[1].Font.family(), DefaultHeaderFooterFont().family());
  }

  void thePreviewPagesThroughThePrintout() {
    OpenFixture();
    Preview([](TTestPrintPreviewDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview"));
      QVERIFY(dialog.windowState() & Qt::WindowMaximized);
      QCOMPARE(dialog.Preview()->pageCount(), 3);
      auto* page = Child<QLabel>(dialog, "PagePanel");
      QCOMPARE(page->text(), QStringLiteral(" Page: 1"));
      // Next stops at the last page and Prev at the first: from page 3, Next stays on 3; from page
      // 1, Prev stays on 1.
      const QList<std::pair<const char*, int>> steps{{"NextCmd", 2},  {"NextCmd", 3}, {"NextCmd", 3}, {"PrevCmd", 2},
                                                     {"FirstCmd", 1}, {"PrevCmd", 1}, {"LastCmd", 3}};
      for (const auto& [command, expected] : steps) {
        Child<QAction>(dialog, command)->trigger();
        QCOMPARE(dialog.Preview()->currentPage(), expected);
        QCOMPARE(page->text(), QStringLiteral(" Page: %1").arg(expected));
      }
      // Key clicks need the dialog to be the active window.
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      // Alt+F jumps to the first page and Alt+N moves to the next, going from 3 to 1 to 2.
      QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
      QCOMPARE(page->text(), QStringLiteral(" Page: 1"));
      QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
      QCOMPARE(page->text(), QStringLiteral(" Page: 2"));
    });
  }

  void aClickZoomsBetween25And400Percent_data() {
    QTest::addColumn<QString>("zoom");  // the zoom menu's entry chosen first
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("percent");
    // A left click zooms in, doubling 100% to 200% and stopping at 400%; a right click zooms out,
    // halving 100% to 50% and stopping at 25%.
    QTest::newRow("whole page, left") << "Whole page" << true << 100;
    QTest::newRow("100%, left") << "100%" << true << 200;
    QTest::newRow("400%, left") << "400%" << true << 400;
    QTest::newRow("100%, right") << "100%" << false << 50;
    QTest::newRow("25%, right") << "25%" << false << 25;
  }

  void aClickZoomsBetween25And400Percent() {
    QFETCH(QString, zoom);
    QFETCH(bool, left);
    QFETCH(int, percent);
    OpenFixture();
    Preview([&](TTestPrintPreviewDlg& dialog) {
      // The menu entry is found by its shown text.
      for (QAction* entry : Child<QMenu>(dialog, "ZoomMenu")->actions())
        if (entry->text() == zoom) entry->trigger();
      // The click goes to the viewport of the preview's graphics view, the widget that receives
      // the view's mouse events.
      QWidget* area = dialog.Preview()->findChild<QGraphicsView*>()->viewport();
      QTest::mouseClick(area, left ? Qt::LeftButton : Qt::RightButton, {}, area->rect().center());
      QCOMPARE(dialog.ZoomPercent(), percent);
    });
  }

  void theHintOfTheControlUnderTheMouseShowsInTheStatusBar() {
    OpenFixture();
    Preview([](TTestPrintPreviewDlg& dialog) {
      auto* bar = Child<QToolBar>(dialog, "ToolBar");
      QAction* next = Child<QAction>(dialog, "NextCmd");
      QCOMPARE(bar->widgetForAction(next)->toolTip(), QStringLiteral("Next"));
      // showStatusText sends the action's status tip to the widget, from which it reaches the
      // dialog's hint label.
      next->showStatusText(bar->widgetForAction(next));  // what hovering the button does
      // The hint label shows the status tip with two leading spaces.
      QCOMPARE(Child<QLabel>(dialog, "HintPanel")->text(), QStringLiteral("  Go to next page"));
    });
  }

  void printingFromThePreviewGoesThroughThePrintDialog() {
    OpenFixture();
    // Set directly because PrintCmd runs while the Preview hook is active, and the print dialog it
    // opens is answered by OnPrintDialog, not by that hook.
    prompts->OnPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(Path("a.pdf"));
      return true;
    };
    Preview([](TTestPrintPreviewDlg& dialog) { Child<QAction>(dialog, "PrintCmd")->trigger(); });
    // Printing from the preview produces the full three-page printout.
    QCOMPARE(PdfPages(Path("a.pdf")).size(), 3);
  }
};

// Creates the application and runs every test slot of TPrintTest; the moc include below is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TPrintTest)
#include "MainUnit_Print_test.moc"
