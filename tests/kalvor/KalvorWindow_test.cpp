// Kalvor's window under the offscreen platform: the panel, the buttons and the file dialog.
#include "KalvorWindow.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Run.h"

namespace kalvor {

// Qt Test runs each private slot as one test, and each test builds its own window, so no state
// carries over between them.
class KalvorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void PanelShowsEveryTextWithLineBreaks() {
    TKalvorWindow w;
    w.show();
    // The texts are appended as they come and each "\r" becomes a line break; the tab stays, and "
    // ...done" continues the unfinished "Pass 1" line.
    w.Show("übersetze a.pic nach a.HEX\rPass 1");
    w.Show(" ...done\rCode\tbis \t0000h\r");
    const auto* panel = w.findChild<QPlainTextEdit*>("panel");
    QVERIFY(panel);
    QCOMPARE(panel->toPlainText(),
             QString::fromUtf8("übersetze a.pic nach a.HEX\nPass 1 ...done\nCode\tbis \t0000h\n"));
    QVERIFY(panel->isReadOnly());
  }

  void ARunShowsItsReportInThePanel() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile source(dir.filePath("prog.pic"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("start:\n  LOOP\n");
    source.close();
    TKalvorWindow w;
    w.show();
    // The file name in the local 8-bit encoding is both what RunAssembler takes and what the
    // report must quote.
    const std::string name = QFile::encodeName(source.fileName()).toStdString();
    // This source fails, and RunAssembler returns 1 for it.
    QCOMPARE(RunAssembler(name, false, w), 1);
    const QString text = w.findChild<QPlainTextEdit*>("panel")->toPlainText();
    QVERIFY2(text.endsWith(QString::fromStdString("\nPass 1\n  LOOP?\n\nFehler: illegale Operation in\n\"" + name +
                                                  "\"  Zeile 2 bei Pos 7")),
             qPrintable(text));
  }

  void WindowHasItsSizeCaptionAndButtons() {
    TKalvorWindow w;
    // The layout is fixed: OK sits at x 415 and is 200 wide, so it ends at 615, 5 pixels from the
    // right edge of 620; y 265 plus 30 is 295, 5 from the bottom of 300.
    QCOMPARE(w.size(), QSize(620, 300));
    QCOMPARE(w.windowTitle(), QString("MicroChip PIC-Assembler V2.12 (32bit)"));
    const auto* ok = w.findChild<QPushButton*>("ok");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(ok->geometry(), QRect(415, 265, 200, 30));
    // The search button is made only by AddSearchButton; it then mirrors OK at x 5.
    QVERIFY(!w.findChild<QPushButton*>("search"));
    w.AddSearchButton();
    const auto* search = w.findChild<QPushButton*>("search");
    QVERIFY(search);
    QCOMPARE(search->text(), QString("&Quelldatei suchen"));
    QCOMPARE(search->geometry(), QRect(5, 265, 200, 30));
  }

  void OkAndEnterCloseTheWindow() {
    // Each way of closing gets a fresh window, since a closed window stays closed.
    for (const bool byKey : {false, true}) {
      TKalvorWindow w;
      w.show();
      QSignalSpy closed(&w, &TKalvorWindow::closed);
      if (byKey)
        QTest::keyClick(&w, Qt::Key_Return);
      else
        QTest::mouseClick(w.findChild<QPushButton*>("ok"), Qt::LeftButton);
      QCOMPARE(closed.count(), 1);
      QVERIFY(!w.isVisible());
      QVERIFY(!w.IsAlive());
      w.WaitUntilClosed();   // returns at once
      w.Show("later text");  // goes to the log only, no crash
    }
  }

  void ClosingWithoutChoiceGivesAnEmptySourceName() {
    TKalvorWindow w;
    w.show();
    w.AddSearchButton();
    // The close is queued, so it happens only once WaitForSourceName is waiting; a window closed
    // without a choice yields an empty name.
    QTimer::singleShot(0, &w, &QWidget::close);
    QCOMPARE(w.WaitForSourceName(), std::string());
  }

  void DialogOffersTheFourFiltersAndIgnoresLetterCase() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"blink.pic", "LOUD.PIC", "notes.txt"}) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFileDialog d;
    ConfigureSourceDialog(d);
    QCOMPARE(d.windowTitle(), QString("Pic Quelldatei"));
    QCOMPARE(d.nameFilters(), QStringList({"Pic Quellen (*.PIC)", "alle Assemblerquellen (*.ASM)",
                                           "Include-Dateien (*.INC)", "alle Dateien (*)"}));
    QCOMPARE(d.fileMode(), QFileDialog::ExistingFile);
    // The dialog's own model is found by type to see which entries the filter lets through.
    auto* model = d.findChild<QFileSystemModel*>();
    QVERIFY(model);
    d.setDirectory(dir.path());
    d.show();
    // The model fills in the background; wait until the filtered listing has settled.
    const auto shown = [&] {
      const QModelIndex root = model->index(dir.path());
      QStringList names;
      for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex i = model->index(row, 0, root);
        // A name filter may disable entries rather than drop them, so only enabled entries count
        // as shown.
        if (model->flags(i) & Qt::ItemIsEnabled) names << model->fileName(i);
      }
      names.sort();
      return names;
    };
    // Under "*.PIC" both blink.pic and LOUD.PIC pass and notes.txt does not; the sort puts the
    // upper-case name first.
    QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList({"LOUD.PIC", "blink.pic"}), 5000);
  }
};

}  // namespace kalvor

QTEST_MAIN(kalvor::KalvorWindowTest)
#include "KalvorWindow_test.moc"
