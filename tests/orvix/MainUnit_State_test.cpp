// What survives a restart, through the real window: its place, the open files, the recent files.
#include <QMenu>
#include <QTabWidget>
#include <QtTest>

#include "IniFile.h"
#include "OrvixFixture.h"

// TStateTest checks what the window writes to and reads back from orvix.ini. Where a test must
// keep the window from saving over a file it has just written, it drops the window with
// form.reset() rather than closing it.
class TStateTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  QMenu* Historie() const { return form->findChild<QMenu*>(QStringLiteral("FM_Historie")); }

  // The recent-files items as "name|caption".
  QStringList RecentItems() const {
    QStringList items;
    // The expected names read FMH_position_line_column, and the caption is the file's path.
    for (const QAction* action : Historie()->actions()) items << action->objectName() + u'|' + action->text();
    return items;
  }

  TIniFile Ini() const {
    // Reads the file the window saved. Every check on it depends on a successful load, so failure
    // stops the run.
    TIniFile ini(ConfigPath(QStringLiteral("orvix.ini")));
    QString error;
    if (!ini.Load(error)) qFatal("cannot read the ini");
    return ini;
  }

  // Opens `name` (created with a few lines) and puts the caret at `line`, `column`.
  void OpenAt(const QString& name, int line, int column) {
    // The file is written only the first time, so reopening it later finds the same lines.
    if (!Exists(name)) WriteFile(name, "line one\nline two\nline three\nline four\n");
    // The path is queued for the fake open dialog that FM_Oeffnen shows.
    Open(Path(name))->SetCaret(line, column);
  }

  void CloseActive() { Trigger("FM_Seiteschliessen"); }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void closingAgainMovesAFileToTheFrontWithoutACopy() {
    OpenAt("a.pic", 2, 3);
    CloseActive();
    OpenAt("b.pic", 1, 1);
    CloseActive();
    OpenAt("a.pic", 4, 5);
    CloseActive();
    // a.pic was closed twice but is listed once, at the front, with its latest position 4,5.
    QCOMPARE(RecentItems(), (QStringList{"FMH_0_4_5|" + Path("a.pic"), "FMH_1_1_1|" + Path("b.pic")}));
  }

  void elevenFilesKeepTheTenMostRecent() {
    for (int i = 0; i < 11; ++i) {
      OpenAt(QStringLiteral("f%1.pic").arg(i), 1, 1);
      CloseActive();
    }
    const QStringList items = RecentItems();
    // Eleven files were closed; f0, the oldest, has dropped out and f10 leads.
    QCOMPARE(items.size(), 10);
    QCOMPARE(items.first(), "FMH_0_1_1|" + Path("f10.pic"));
    QCOMPARE(items.last(), "FMH_9_1_1|" + Path("f1.pic"));
  }

  void gapsInTheStoredNumberingCloseUp() {
    WriteConfig("orvix.ini", "[ClosedFiles]\nFile0=/x/a.pic\nLine0=3\nPosi0=4\nFile3=/x/b&c.pic\nLine3=5\nPosi3=6\n");
    form.reset();  // not closed: its exit would write over the file
    Start();
    // The stored slots 0 and 3 come back as positions 0 and 1. The doubled "&&" in the action text
    // is how Qt shows one literal ampersand.
    QCOMPARE(RecentItems(), (QStringList{"FMH_0_3_4|/x/a.pic", "FMH_1_5_6|/x/b&&c.pic"}));  // "&" shown as is
    // Closing writes the ini. The keys are renumbered without the gap, and the path keeps its
    // single "&".
    form->close();
    const TIniFile ini = Ini();
    QCOMPARE(ini.Keys(QStringLiteral("ClosedFiles")),
             (QStringList{"File0", "Line0", "Posi0", "File1", "Line1", "Posi1"}));
    QCOMPARE(ini.ReadString(QStringLiteral("ClosedFiles"), QStringLiteral("File1")), QStringLiteral("/x/b&c.pic"));
  }

  void openFilesComeBackAtTheirCaretOnFirstActivation() {
    OpenAt("a.pic", 2, 3);
    OpenAt("b.pic", 4, 2);
    Trigger("FM_Neu");  // a provisional tab is stored by its name but reopened only when such a file exists
    Restart();
    // A restart opens no tab until the window's first activation.
    QCOMPARE(form->TabCount(), 0);
    Activate();
    QCOMPARE(form->TabCount(), 2);
    QCOMPARE(form->Tab(0)->FileName(), Path("a.pic"));
    QCOMPARE(form->Tab(0)->Editor()->CaretLine(), 2);
    QCOMPARE(form->Tab(0)->Editor()->CaretColumn(), 3);
    QCOMPARE(form->Tab(1)->FileName(), Path("b.pic"));
    QCOMPARE(form->Tab(1)->Editor()->CaretLine(), 4);
    QCOMPARE(form->Tab(1)->Editor()->CaretColumn(), 2);
    QCOMPARE(Ini().ReadString(QStringLiteral("OpenFiles"), QStringLiteral("File2")), QString());  // gone at once
    // The recent files start with the tabs open at exit, the last tab first.
    QCOMPARE(RecentItems().mid(0, 3),
             (QStringList{"FMH_0_1_1|NoName0.pic", "FMH_1_4_2|" + Path("b.pic"), "FMH_2_2_3|" + Path("a.pic")}));
    // Hiding and showing the window leads to another activation, which must not reopen the files a
    // second time.
    form->hide();
    form->show();
    Activate();  // later activations reopen nothing
    QCOMPARE(form->TabCount(), 2);
  }

  void aVanishedOpenFileIsSkippedAndItsKeysDeleted() {
    OpenAt("a.pic", 1, 1);
    OpenAt("b.pic", 3, 1);
    form->close();
    QFile::remove(Path("a.pic"));
    Start();
    // Already at start, before any activation, the keys of the vanished a.pic at index 0 are
    // deleted, while b.pic keeps index 1.
    QCOMPARE(Ini().Keys(QStringLiteral("OpenFiles")), (QStringList{"Num", "File1", "Line1", "Posi1"}));
    Activate();
    QCOMPARE(form->TabCount(), 1);
    QCOMPARE(form->Tab(0)->Editor()->CaretLine(), 3);
  }

  void recentFileOpensAtItsPositionOrActivatesItsTab() {
    OpenAt("a.pic", 3, 2);
    CloseActive();
    OpenAt("b.pic", 1, 1);
    Historie()->actions().at(0)->trigger();  // a.pic
    QCOMPARE(form->ActiveTab()->FileName(), Path("a.pic"));
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 3);
    QCOMPARE(form->ActiveTab()->Editor()->CaretColumn(), 2);
    QVERIFY(prompts->Sounds.isEmpty());
    form->ActiveTab()->Editor()->SetCaret(4, 1);
    // Tab 0 holds b.pic, so reaching a.pic through the recent item means switching tabs.
    form->findChild<QTabWidget*>(QStringLiteral("SeitenContainer"))->setCurrentIndex(0);
    Historie()->actions().at(0)->trigger();  // already open: its tab, a beep, the caret stays
    QCOMPARE(form->ActiveTab()->FileName(), Path("a.pic"));
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 4);
    QCOMPARE(prompts->Sounds, QList<TSoundKind>{TSoundKind::Default});
    QCOMPARE(form->TabCount(), 2);
  }

  void aRecentFileThatIsGoneIsReportedAndStays() {
    OpenAt("a.pic", 1, 1);
    CloseActive();
    QFile::remove(Path("a.pic"));
    Historie()->actions().at(0)->trigger();
    // The fake records each message as caption|text.
    QCOMPARE(prompts->Messages, QStringList{"Fehler|Kann die Datei " + Path("a.pic") + " nicht finden"});
    QCOMPARE(form->TabCount(), 0);
    // The entry for the missing file stays in the list.
    QCOMPARE(RecentItems().size(), 1);
  }

  void windowPlaceSurvivesARestart() {
    form->setGeometry(40, 30, 700, 500);
    Restart();
    QCOMPARE(form->geometry(), QRect(40, 30, 700, 500));
    QVERIFY(!form->isMaximized());
    form->showMaximized();
    Restart();
    QVERIFY(form->isMaximized());
    const TIniFile ini = Ini();
    // The stored width is still 700, the normal-size width, even though the window closed
    // maximized.
    QCOMPARE(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Width")), QStringLiteral("700"));
    QCOMPARE(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Maximized")), QStringLiteral("1"));
  }

  // Whatever a damaged file holds, the window starts with the defaults for what does not read.
  void damagedIniStartsWithDefaults_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("width 0") << QByteArray("[Main]\nLeft=10\nTop=10\nWidth=0\nHeight=600\n");
    QTest::newRow("garbage numbers") << QByteArray("[Main]\nLeft=x\nTop=1e3\nWidth=abc\nHeight=-5\nMaximized=\n");
    QTest::newRow("far away") << QByteArray("[Main]\nLeft=2000000000\nTop=5\nWidth=700\nHeight=500\n");
    QTest::newRow("huge size") << QByteArray("[Main]\nLeft=0\nTop=0\nWidth=99999999\nHeight=99999999\n");
    QTest::newRow("huge count") << QByteArray("[OpenFiles]\nNum=1000000\nFile999999=/nonexistent/a.pic\n");
    QTest::newRow("negative count") << QByteArray("[OpenFiles]\nNum=-3\nFile0=/nonexistent/a.pic\n");
    QTest::newRow("not UTF-8") << QByteArray("[Main]\nWidth=\xff\xfe\n[ClosedFiles]\nFile0=\xe4\x80\n");
    // The size is given explicitly so that the array is not cut off at the leading NUL byte.
    QTest::newRow("no sections, binary") << QByteArray("\x00\x01=\x02\n[\n]\n=\n", 12);
    QTest::newRow("editor garbage") << QByteArray(
        "[Editor]\nOptions=zz\nColor=red\nFont=,,,,,\nLineSpacing=1000000\nGutterOpts=$\n"
        "RightEdge=,\nCaret=x, 99\nBeeps=-1\nGutterFont=[B]\n");
  }

  void damagedIniStartsWithDefaults() {
    QFETCH(QByteArray, ini);
    WriteConfig("orvix.ini", ini);
    // Dropping the window without closing it keeps it from overwriting the damaged file before
    // Start reads it.
    form.reset();
    Start();
    Activate();
    QCOMPARE(form->TabCount(), 0);
    // Every damaged row must yield the default size of 660 by 470.
    QCOMPARE(form->size(), QSize(660, 470));
    Trigger("FM_Neu");  // a tab gets whatever options did read
    QVERIFY(form->ActiveTab());
    QVERIFY(form->close());
  }

  void anIniThatCannotBeWrittenIsReportedOnceAndTheWindowCloses() {
    QVERIFY(QDir().mkpath(ConfigPath("orvix.ini")));  // a folder in the file's place
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());
    // A single message is expected, even though the save fails.
    QCOMPARE(prompts->Messages.size(), 1);
    QVERIFY2(prompts->Messages[0].startsWith("Fehler|Die Datei \"" + ConfigPath("orvix.ini") +
                                             "\" kann nicht gespeichert werden ("),
             qPrintable(prompts->Messages[0]));
  }
};

QTEST_MAIN(TStateTest)
#include "MainUnit_State_test.moc"
