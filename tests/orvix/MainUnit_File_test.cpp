// The file commands through the real window: naming, opening, saving with backups, closing, exit.
#include <QTabWidget>
#include <QtTest>

#include "OrvixFixture.h"

// init runs the fixture's SetUp before every slot and cleanup its TearDown after it, so each slot
// starts from the window and files SetUp prepares.
class TFileCommandsTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // Three new tabs become NoName0.pic to NoName2.pic in creation order, and the last one is
  // active. After closing all tabs, the next new tab is NoName3.pic, so the counter keeps rising
  // rather than following the tab count. Closing unmodified tabs asks nothing, as the empty
  // Questions list confirms.
  void newTabsAreNumberedAndNumbersAreNotReused() {
    Trigger("FM_Neu");
    Trigger("FM_Neu");
    Trigger("FM_Neu");
    QCOMPARE(form->TabCount(), 3);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("SeitenContainer"));
    for (int i = 0; i < 3; ++i) {
      // Tab i carries NoName{i}.pic, but HasFileName stays false, because these names are
      // generated and not chosen in a save dialog.
      QCOMPARE(pages->tabText(i), QStringLiteral("NoName%1.pic").arg(i));
      QVERIFY(!form->Tab(i)->HasFileName());
    }
    QCOMPARE(form->ActiveTab(), form->Tab(2));
    Trigger("FM_allesschliessen");
    Trigger("FM_Neu");
    QCOMPARE(form->ActiveTab()->FileName(), QStringLiteral("NoName3.pic"));
    QVERIFY(prompts->Questions.isEmpty());
  }

  // Opening a path that is already open switches to its tab: the third Open leaves two tabs, with
  // a.pic active. Paths compare case-sensitively, so A.pic opens a third tab with its own text,
  // and FindFileTab finds nothing for B.pic.
  void openingAnOpenPathActivatesItsTabAndCaseCounts() {
    WriteFile("a.pic", "a\n");
    WriteFile("b.pic", "b\n");
    WriteFile("A.pic", "A\n");
    Open(Path("a.pic"));
    Open(Path("b.pic"));
    Open(Path("a.pic"));
    QCOMPARE(form->TabCount(), 2);
    QCOMPARE(form->ActiveTab()->FileName(), Path("a.pic"));
    Open(Path("A.pic"));
    QCOMPARE(form->TabCount(), 3);
    QCOMPARE(form->ActiveTab()->Editor()->text(), QStringLiteral("A\n"));
    QCOMPARE(form->FindFileTab(Path("b.pic")), form->Tab(1));
    QCOMPARE(form->FindFileTab(Path("B.pic")), nullptr);
  }

  // A path that does not exist gives an empty, unnamed tab. The first save therefore shows the
  // save dialog, preset with the requested path, and writes to the name queued in SaveNames.
  void aMissingNameOpensEmptyAndSavingAsksForAName() {
    TEditor* editor = Open(Path("neu.pic"));
    QVERIFY(!form->ActiveTab()->HasFileName());
    QVERIFY(editor->text().isEmpty());
    // The typed text has no newline, and the file must read exactly "nop", so saving adds no line
    // end of its own.
    TypeAtEnd(editor, "nop");
    prompts->SaveNames << Path("neu.pic");
    Trigger("FM_Speichern");
    QCOMPARE(prompts->SavePresets, QStringList{Path("neu.pic")});
    QCOMPARE(ReadFile("neu.pic"), QByteArray("nop"));
    QVERIFY(form->ActiveTab()->HasFileName());
    QVERIFY(!editor->isModified());
  }

  // The file is deleted after opening so that any write would show. If saving an unmodified tab
  // wrote anything, a.pic or its backup a.~pic would reappear.
  void savingUnmodifiedWritesNothing() {
    WriteFile("a.pic", "old\n");
    Open(Path("a.pic"));
    QFile::remove(Path("a.pic"));  // a write would bring it back
    Trigger("FM_Speichern");
    QVERIFY(!Exists("a.pic"));
    QVERIFY(!Exists("a.~pic"));
  }

  // Backup names put a tilde after the last dot, so a.b.asm becomes a.b.~asm. A name without a dot
  // gets ~bak appended.
  void savingTwiceKeepsTheStateBeforeTheSecondSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("backup");
    QTest::newRow("extension") << "a.pic"
                               << "a.~pic";
    QTest::newRow("no extension") << "readme"
                                  << "readme~bak";
    QTest::newRow("two dots") << "a.b.asm"
                              << "a.b.~asm";
  }

  // Each save keeps the file on disk as the backup before writing the text. After the second save
  // the backup therefore holds the first save's result, "v0\nv1", not the original "v0\n".
  void savingTwiceKeepsTheStateBeforeTheSecondSave() {
    QFETCH(QString, name);
    QFETCH(QString, backup);
    WriteFile(name, "v0\n");
    TEditor* editor = Open(Path(name));
    TypeAtEnd(editor, "v1");
    Trigger("FM_Speichern");
    QCOMPARE(ReadFile(name), QByteArray("v0\nv1"));
    QCOMPARE(ReadFile(backup), QByteArray("v0\n"));
    TypeAtEnd(editor, "v2");
    Trigger("FM_Speichern");
    QCOMPARE(ReadFile(name), QByteArray("v0\nv1v2"));
    QCOMPARE(ReadFile(backup), QByteArray("v0\nv1"));
    QVERIFY(!editor->isModified());
  }

  // Save As from a named tab turns the old file into its backup: a.pic is gone and a.~pic holds
  // "A\n". The existing target b.pic is overwritten without a backup of its own.
  void saveAsTurnsThePreviousFileIntoItsBackupAndOverwritesTheTarget() {
    WriteFile("a.pic", "A\n");
    WriteFile("b.pic", "B\n");
    TEditor* editor = Open(Path("a.pic"));
    TypeAtEnd(editor, "x");
    prompts->SaveNames << Path("b.pic");
    Trigger("FM_Speichern_Als");
    QVERIFY(!Exists("a.pic"));
    QCOMPARE(ReadFile("a.~pic"), QByteArray("A\n"));
    QCOMPARE(ReadFile("b.pic"), QByteArray("A\nx"));
    QVERIFY(!Exists("b.~pic"));
    QCOMPARE(form->ActiveTab()->FileName(), Path("b.pic"));
    QCOMPARE(form->findChild<QTabWidget*>(QStringLiteral("SeitenContainer"))->tabText(0), QStringLiteral("b.pic"));
    QVERIFY(!editor->isModified());

    // The tab now carries b.pic, so a plain save shows no dialog. As with any save over an
    // existing file, the previous b.pic content is kept as b.~pic.
    TypeAtEnd(editor, "y");
    Trigger("FM_Speichern");
    QCOMPARE(prompts->SavePresets.size(), 1);  // no second dialog
    QCOMPARE(ReadFile("b.pic"), QByteArray("A\nxy"));
    QCOMPARE(ReadFile("b.~pic"), QByteArray("A\nx"));
  }

  // Save all writes only modified tabs and never shows a dialog. An unnamed tab is written under
  // its generated name, and the unmodified b.pic gets no backup because it is not written.
  void saveAllWritesModifiedTabsWithoutAsking() {
    WriteFile("a.pic", "a\n");
    WriteFile("b.pic", "b\n");
    TypeAtEnd(Open(Path("a.pic")), "1");
    Open(Path("b.pic"));
    Trigger("FM_Neu");
    TypeAtEnd(form->ActiveTab()->Editor(), "new");
    Trigger("FM_AlleSpeichern");
    QCOMPARE(ReadFile("a.pic"), QByteArray("a\n1"));
    QCOMPARE(ReadFile("a.~pic"), QByteArray("a\n"));
    QVERIFY(!Exists("b.~pic"));
    QCOMPARE(ReadFile("NoName0.pic"), QByteArray("new"));  // the working directory
    QVERIFY(prompts->SavePresets.isEmpty());
    for (int i = 0; i < form->TabCount(); ++i) QVERIFY(!form->Tab(i)->Editor()->isModified());
  }

  // Close all asks once per modified tab, in tab order from tab 0, even though tab 1 is current.
  // Answers are used in that order, so No, Yes, No saves only p2.pic, and every tab closes either
  // way.
  void closeAllAsksOncePerModifiedTabInTabOrder() {
    QStringList expected;
    for (const char* name : {"p1.pic", "p2.pic", "p3.pic"}) {
      WriteFile(name, "x\n");
      TypeAtEnd(Open(Path(name)), "changed");
      // The recorded prompt is the title and the question joined by "|", with the tab's full path
      // in quotes.
      expected << QStringLiteral("Nicht gespeichert|Soll \"%1\" gespeichert werden?").arg(Path(name));
    }
    form->findChild<QTabWidget*>(QStringLiteral("SeitenContainer"))->setCurrentIndex(1);
    prompts->Answers = {false, true, false};
    Trigger("FM_allesschliessen");
    QCOMPARE(prompts->Questions, expected);
    QCOMPARE(form->TabCount(), 0);
    QCOMPARE(ReadFile("p1.pic"), QByteArray("x\n"));
    QCOMPARE(ReadFile("p2.pic"), QByteArray("x\nchanged"));
    QCOMPARE(ReadFile("p3.pic"), QByteArray("x\n"));
  }

  // Either answer ends the program: No leaves the file as it was on disk, and Yes writes the typed
  // change.
  void answeringTheExitPromptStillEndsTheProgram_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("No discards") << false << QByteArray("x\n");
    QTest::newRow("Yes saves") << true << QByteArray("x\nchanged");
  }

  // The modified tab raises exactly one question, the window ends up hidden, and the file holds
  // what the answer implies.
  void answeringTheExitPromptStillEndsTheProgram() {
    QFETCH(bool, yes);
    QFETCH(QByteArray, onDisk);
    WriteFile("a.pic", "x\n");
    TypeAtEnd(Open(Path("a.pic")), "changed");
    Trigger("FM_Neu");  // unmodified: not asked
    prompts->Answers = {yes};
    Trigger("FM_Beenden");
    QVERIFY(!form->isVisible());
    QCOMPARE(prompts->Questions.size(), 1);
    QCOMPARE(ReadFile("a.pic"), onDisk);
  }

  // Saving an unnamed tab from the close prompt goes through the save dialog. The tab closes after
  // the save, and the file is found where ReadFile looks.
  void anUnnamedTabSavedFromTheClosePromptGetsAFullPath() {
    Trigger("FM_Neu");
    TypeAtEnd(form->ActiveTab()->Editor(), "keep");
    prompts->Answers = {true};
    prompts->SaveNames << QStringLiteral("kept.pic");  // relative: the working directory
    Trigger("FM_Seiteschliessen");
    QCOMPARE(form->TabCount(), 0);
    QCOMPARE(ReadFile("kept.pic"), QByteArray("keep"));
  }

  // There are two ways a save fails: the file's folder is removed after opening, or the typed "→"
  // cannot be written in the Windows-1252 text the file was read as.
  void aFailingSaveKeepsTextModifiedFlagAndDisk_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("removeDirectory");
    QTest::newRow("directory gone") << QByteArray("old\n") << QStringLiteral("new") << true;
    QTest::newRow("not in Windows-1252") << QByteArray("caf\xE9\n") << QStringLiteral("→") << false;
  }

  // A failed save shows exactly one "Fehler" message. The text, the modified flag and status panel
  // 2 stay as they were. When the folder still exists, the file keeps its old bytes and no backup
  // is left behind.
  void aFailingSaveKeepsTextModifiedFlagAndDisk() {
    QFETCH(QByteArray, content);
    QFETCH(QString, typed);
    QFETCH(bool, removeDirectory);
    QDir().mkpath(Path("sub"));
    WriteFile("sub/a.pic", content);
    TEditor* editor = Open(Path("sub/a.pic"));
    // The caret moves to the document end so the typed text is appended after the file's content.
    editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    editor->insert(typed);
    const QString text = editor->text();
    if (removeDirectory) QVERIFY(QDir(Path("sub")).removeRecursively());

    Trigger("FM_Speichern");
    QCOMPARE(prompts->Messages.size(), 1);
    QVERIFY(prompts->Messages.first().startsWith(QStringLiteral("Fehler|")));
    QCOMPARE(editor->text(), text);
    QVERIFY(editor->isModified());
    QCOMPARE(form->StatusPanelText(2), QStringLiteral("Geändert"));
    if (!removeDirectory) {
      QCOMPARE(ReadFile("sub/a.pic"), content);
      QVERIFY(!Exists("sub/a.~pic"));
    }

    // Closing the tab or the window with "Yes" keeps what could not be saved.
    prompts->Answers = {true};
    // Yes at the close prompt tries the save again, which fails again, so the tab stays open.
    // Closing the window the same way is refused: close() returns false, and the text stays
    // modified.
    Trigger("FM_Seiteschliessen");
    QCOMPARE(form->TabCount(), 1);
    prompts->Answers = {true};
    QVERIFY(!form->close());
    QVERIFY(editor->isModified());
  }

  // Each row gives the bytes on disk, the text the editor shows after reading them, and the bytes
  // expected after "ä" and a Return are appended and saved.
  void textKeepsItsEncodingAndLineEnds_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("Windows-1252, CR LF") << QByteArray("Gr\xFC\xDF\r\n") << QStringLiteral("Grüß\r\n")
                                         << QByteArray("Gr\xFC\xDF\r\n\xE4\r\n");
    QTest::newRow("UTF-8 with BOM, LF") << QByteArray("\xEF\xBB\xBFGr\xC3\xBC\n") << QStringLiteral("Grü\n")
                                        << QByteArray("\xEF\xBB\xBFGr\xC3\xBC\n\xC3\xA4\n");
    QTest::newRow("UTF-8, CR") << QByteArray("a\r") << QStringLiteral("a\r") << QByteArray("a\r\xC3\xA4\r");
    QTest::newRow("mixed ends stay") << QByteArray("a\r\nb\n") << QStringLiteral("a\r\nb\n")
                                     << QByteArray("a\r\nb\n\xC3\xA4\r\n");
  }

  // Saving keeps the encoding the file was read with, including a BOM, and Return inserts the
  // file's own line end (CR LF, LF or CR). With mixed ends, the new line gets CR LF here and the
  // existing ends stay as they were.
  void textKeepsItsEncodingAndLineEnds() {
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    WriteFile("t.pic", content);
    TEditor* editor = Open(Path("t.pic"));
    QCOMPARE(editor->text(), shown);
    TypeAtEnd(editor, QStringLiteral("ä"));
    QTest::keyClick(editor, Qt::Key_Return);
    Trigger("FM_Speichern");
    QCOMPARE(ReadFile("t.pic"), saved);
  }
};

QTEST_MAIN(TFileCommandsTest)
#include "MainUnit_File_test.moc"
