// Printing through the real window: the printout read back from a PDF file, the page setup dialog and
// the print preview.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include "DPageSetup.h"
#include "DTestPrintPreview.h"
#include "EditPrint.h"
#include "OrvixFixture.h"
#include "Printing.h"

class TPrintTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  TEditPrint& EditPrint() const { return form->findChild<TPrinting*>()->EditPrint(); }

  // 150 numbered lines; the last one says where the text ends.
  void OpenFixture() {
    QByteArray text;
    for (int line = 1; line <= 150; ++line) text += QStringLiteral("; Zeile %1\n").arg(line, 3, 10, QChar(u'0')).toUtf8();
    text += "; Ende";
    WriteFile("a.pic", text);
    Open(Path("a.pic"));
  }

  // "Drucken" with the print dialog answered by `choose`, printing to `pdf`.
  void PrintTo(const QString& pdf, const std::function<void(QPrinter&)>& choose = {}) {
    prompts->OnPrintDialog = [pdf, choose](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      if (choose) choose(printer);
      return true;
    };
    Trigger("FM_Drucken");
  }

  // The text of each page of `pdf`, laid out as printed.
  static QStringList PdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) return {QStringLiteral("<pdftotext failed>")};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }

  // Whether `page` shows today's date and, after it, a time between `from` and `to` (to the minute), both
  // in the desktop's short format.
  static bool ShowsDateAndTime(const QString& page, QTime from, QTime to) {
    const QLocale locale = QLocale::system();
    const QString date = QRegularExpression::escape(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    const QRegularExpressionMatch match = QRegularExpression(date + QStringLiteral(" +(\\S.*)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(page);
    if (!match.hasMatch()) return false;
    const QTime time = locale.toTime(match.captured(1).trimmed(), QLocale::ShortFormat);
    const QTime minute(time.hour(), time.minute());
    return time.isValid() && QTime(from.hour(), from.minute()) <= minute && minute <= to;
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void aFreshStartPrintsTitleDateTimeAndPageOfPages() {
    OpenFixture();
    const QTime before = QTime::currentTime();
    PrintTo(Path("a.pdf"));
    const QTime after = QTime::currentTime();
    const QStringList pages = PdfPages(Path("a.pdf"));
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
      const QString& page = pages[i];
      QVERIFY2(page.contains(Path("a.pic")), qPrintable(page));
      QVERIFY2(ShowsDateAndTime(page, before, after), qPrintable(page));
      QVERIFY2(page.contains(QStringLiteral("Seite %1 von 3").arg(i + 1)), qPrintable(page));
    }
    QVERIFY2(pages[0].contains(QRegularExpression(QStringLiteral("\\b1 +; Zeile 001\\n"))), qPrintable(pages[0]));
    QVERIFY2(pages[2].contains(QRegularExpression(QStringLiteral("\\b151 +; Ende\\n"))), qPrintable(pages[2]));
    QVERIFY(prompts->Messages.isEmpty());
    if (qEnvironmentVariableIsSet("KEEP_PDF")) QFile::copy(Path("a.pdf"), qEnvironmentVariable("KEEP_PDF"));
  }
};

QTEST_MAIN(TPrintTest)
#include "MainUnit_Print_test.moc"
