// "Assemblieren" (F9) through the real window: outputs as Kalvor writes them, the status texts,
// and the jump to an error, also into include files.
#include "AssembleCommand.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTabWidget>
#include <QtTest>

#include "OrvixFixture.h"

using TTree = QList<QPair<QString, QByteArray>>;  // file names and contents

namespace {

const QString kSuccessNoIds =
    QStringLiteral("Code bis 01A3h, Fuses(2007) programmiert, ID(2000..2003) fehlen! Keine Fehler gefunden.");

// A source whose code ends at 01A3h, with or without configuration word and ID words.
QByteArray SummarySource(bool config, bool ids) {
  QByteArray text = "start: nop\n ORG 1A3h\n goto start\n";
  if (config) text += " ORG 2007h\n DATA 3FF1h\n";
  if (ids) text += " ORG 2000h\n DATA 1,2,3,4\n";
  return text;
}

}  // namespace

class TAssembleTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  // Copies `files` into `sub` of the temporary directory.
  void WriteTree(const QString& sub, const TTree& files) const {
    for (const auto& [name, bytes] : files) {
      const QString path = sub.isEmpty() ? name : sub + u'/' + name;
      QDir().mkpath(QFileInfo(Path(path)).absolutePath());
      WriteFile(path, bytes);
    }
  }

  // The built kalvor on `source` in console mode; it writes its outputs beside the source.
  static void RunKalvor(const QString& source) {
    QProcess kalvor;
    kalvor.start(QStringLiteral(KALVOR_BINARY), {QStringLiteral("--console"), source});
    if (!kalvor.waitForFinished(60000)) qFatal("kalvor did not finish");
  }

  TEditor* OpenAndAssemble(const QString& name) {
    TEditor* editor = Open(Path(name));
    Trigger("PM_Assemblieren");
    return editor;
  }

  QString Panel(int index) const { return form->StatusPanelText(index); }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // The same source assembled by both programs, each in its own copy of the tree. Kalvor writes a
  // symbol list only when asked with -L, which Orvix never does, so the run without -L is the peer.
  void outputsAreKalvors_data() {
    QTest::addColumn<TTree>("tree");
    QTest::addColumn<QString>("main");
    auto file = [](const QString& dir, const char* name) {
      QFile f(dir + u'/' + QLatin1String(name));
      if (!f.open(QIODevice::ReadOnly)) qFatal("no example %s", name);
      return QPair<QString, QByteArray>(QLatin1String(name), f.readAll());
    };
    const QString examples = QStringLiteral(EXAMPLES_DIR);
    QTest::newRow("blink example") << QList{file(examples, "blink.pic"), file(examples, "p16f84.inc")}
                                   << QStringLiteral("blink.pic");
    QTest::newRow("enhanced core example") << QList{file(examples, "chase1826.pic")} << QStringLiteral("chase1826.pic");
    QTest::newRow("nested includes, CRLF and a Windows-1252 comment")
        << TTree{{"prog.asm",
                  "; gr\xFC\xDF\r\n INCLUDE defs\\regs.inc\r\nstart: movlw LOW(300)\r\n"
                  " movwf count\r\n DATA \"ab\",7\r\n goto start\r\n ORG 2007h\r\n DATA 3FF1h\r\n END\r\n"},
                 {"defs/regs.inc", " INCLUDE more.inc\ncount: EQU 20h\n"},
                 {"more.inc", "limit: EQU 7\n"}}
        << QStringLiteral("prog.asm");
  }

  void outputsAreKalvors() {
    QFETCH(TTree, tree);
    QFETCH(QString, main);
    WriteTree(QStringLiteral("orvix"), tree);
    WriteTree(QStringLiteral("kalvor"), tree);
    OpenAndAssemble(QStringLiteral("orvix/") + main);
    RunKalvor(Path(QStringLiteral("kalvor/") + main));
    const QString base = QFileInfo(main).completeBaseName();
    for (const QString& ext : {QStringLiteral(".HEX"), QStringLiteral(".PRN")}) {
      const QByteArray ours = ReadFile(QStringLiteral("orvix/") + base + ext);
      QVERIFY2(!ours.startsWith("<missing>"), qPrintable(Panel(4)));
      QCOMPARE(ours, ReadFile(QStringLiteral("kalvor/") + base + ext));
    }
    QVERIFY(Panel(4).startsWith(QStringLiteral("Code bis ")));
    QVERIFY(prompts->Sounds.isEmpty());
  }

  // The example of the README: assembled cleanly; then a broken line in its include file, saved
  // there, and F9 on the main source lands on that line in a new tab.
  void theBlinkExampleAssemblesAndLandsOnABrokenIncludeLine() {
    for (const char* name : {"blink.pic", "p16f84.inc"})
      QFile::copy(QStringLiteral(EXAMPLES_DIR "/") + QLatin1String(name), Path(QLatin1String(name)));
    OpenAndAssemble(QStringLiteral("blink.pic"));
    QVERIFY2(Panel(4).endsWith(QStringLiteral("Fuses(2007) programmiert, ID(2000..2003) programmiert,  Keine Fehler "
                                              "gefunden.")),
             qPrintable(Panel(4)));
    QByteArray include = ReadFile("p16f84.inc");
    include.replace("PORTB:   EQU 06h", "PORTB:   EQU 06h +");
    WriteFile("p16f84.inc", include);
    Trigger("PM_Assemblieren");
    QCOMPARE(form->TabCount(), 2);
    QCOMPARE(form->ActiveTab()->FileName(), Path("p16f84.inc"));
    const int line = static_cast<int>(include.left(include.indexOf("06h +")).count('\n')) + 1;
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), line);
    QCOMPARE(prompts->Sounds, QList{TSoundKind::Hand});
  }

  // Orvix rounds a float exactly between two integers to the even one, Kalvor away from zero: the
  // HEX Orvix writes for ROUND(2.5) is the one Kalvor writes for 2.
  void halvesRoundToEvenUnlikeKalvor() {
    WriteTree(QStringLiteral("orvix"), {{"prog.pic", " movlw ROUND(2.5)\n movlw ROUND(3.5)\n"}});
    WriteTree(QStringLiteral("kalvor"), {{"prog.pic", " movlw 2\n movlw 4\n"}});
    OpenAndAssemble(QStringLiteral("orvix/prog.pic"));
    RunKalvor(Path(QStringLiteral("kalvor/prog.pic")));
    QCOMPARE(ReadFile(QStringLiteral("orvix/prog.HEX")), ReadFile(QStringLiteral("kalvor/prog.HEX")));
  }

  void statusTextNamesConfigAndIdWords_data() {
    QTest::addColumn<bool>("config");
    QTest::addColumn<bool>("ids");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("config only") << true << false << kSuccessNoIds
                                 << QByteArray("Fuses  @ 2007h : programmiert!\r\nID 2000..2003h : ???\r\n\r\n");
    QTest::newRow("neither") << false << false
                             << QStringLiteral(
                                    "Code bis 01A3h, Fuses(2007) fehlen! ID(2000..2003) fehlen! Warnung (Fuses)")
                             << QByteArray("Fuses  @ 2007h : ???\r\nID 2000..2003h : ???\r\n\r\n");
    QTest::newRow("both") << true << true
                          << QStringLiteral(
                                 "Code bis 01A3h, Fuses(2007) programmiert, ID(2000..2003) programmiert,  Keine Fehler "
                                 "gefunden.")
                          << QByteArray("Fuses  @ 2007h : programmiert!\r\nID 2000..2003h : programmiert!\r\n\r\n");
    QTest::newRow("ids only")
        << false << true
        << QStringLiteral("Code bis 01A3h, Fuses(2007) fehlen! ID(2000..2003) programmiert,  Warnung (Fuses)")
        << QByteArray("Fuses  @ 2007h : ???\r\nID 2000..2003h : programmiert!\r\n\r\n");
  }

  void statusTextNamesConfigAndIdWords() {
    QFETCH(bool, config);
    QFETCH(bool, ids);
    QFETCH(QString, status);
    QFETCH(QByteArray, tail);
    WriteFile("prog.pic", SummarySource(config, ids));
    OpenAndAssemble(QStringLiteral("prog.pic"));
    QCOMPARE(Panel(4), status);
    QCOMPARE(Panel(3), QStringLiteral("Pass 2: "));
    const QByteArray listing = ReadFile("prog.PRN");
    QVERIFY(listing.startsWith("\r\nPIC-16 Assembler V2.12 (32bit)\r\n"));
    QVERIFY2(listing.endsWith("PIC-16 Assembler\r\nCode bis 01A3h : Keine Fehler gefunden.\r\n" + tail), listing);
    QVERIFY(prompts->Sounds.isEmpty());
  }

  // The source is saved before the run, without a backup and without asking.
  void theTabIsSavedFirstWithoutBackup() {
    WriteFile("prog.pic", "start: nop\n");
    TEditor* editor = Open(Path("prog.pic"));
    editor->append(QStringLiteral(" ORG 1A3h\n goto start\n ORG 2007h\n DATA 3FF1h\n"));
    Trigger("PM_Assemblieren");
    QCOMPARE(ReadFile("prog.pic"), SummarySource(true, false));
    QVERIFY(!Exists("prog.~pic"));
    QVERIFY(!editor->isModified());
    QCOMPARE(Panel(4), kSuccessNoIds);
    QVERIFY(prompts->Messages.isEmpty());
  }

  void anErrorInAnIncludeNotOpenOpensItsTab() {
    WriteTree(QStringLiteral("src"),
              {{"prog.pic", "start: nop\n INCLUDE defs.inc\n nop\n"}, {"defs.inc", "a: EQU 1\n  bogus ; here\n"}});
    TEditor* main = OpenAndAssemble(QStringLiteral("src/prog.pic"));
    QCOMPARE(form->TabCount(), 2);
    QCOMPARE(form->ActiveTab()->FileName(), Path("src/defs.inc"));
    QVERIFY(form->ActiveTab()->HasFileName());
    TEditor* editor = form->ActiveTab()->Editor();
    QCOMPARE(editor->CaretLine(), 2);
    QCOMPARE(editor->CaretColumn(), 8);
    QCOMPARE(main->CaretLine(), 1);
    QVERIFY(!main->isModified());
    QCOMPARE(Panel(4), QStringLiteral("illegale Operation"));
    QCOMPARE(prompts->Sounds, QList{TSoundKind::Hand});
    QVERIFY(!Exists("src/prog.HEX"));
    QVERIFY(!Exists("src/prog.PRN"));
  }

  void anErrorInAnOpenFileActivatesItsTab_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("beside the source") << QByteArray("defs.inc") << "src/defs.inc";
    QTest::newRow("through ..") << QByteArray("..\\inc\\defs.inc") << "inc/defs.inc";
  }

  void anErrorInAnOpenFileActivatesItsTab() {
    QFETCH(QByteArray, name);
    QFETCH(QString, path);
    WriteTree(QString(), {{"src/prog.pic", " INCLUDE " + name + "\n"}, {path, "\n\n  bogus\n"}});
    TEditor* editor = Open(Path(path));
    OpenAndAssemble(QStringLiteral("src/prog.pic"));
    QCOMPARE(form->TabCount(), 2);
    QCOMPARE(form->ActiveTab()->Editor(), editor);
    QCOMPARE(editor->CaretLine(), 3);
    QCOMPARE(editor->CaretColumn(), 8);
  }

  // The include is not found: no source line is shown, the "!" becomes a blank (so the message
  // begins with two), and the caret goes
  // to the INCLUDE line of the including file, which is still the current one.
  void aMissingIncludePutsTheCaretOnTheIncludeLine() {
    WriteTree(QStringLiteral("src"), {{"prog.pic", " INCLUDE a.inc\n"}, {"a.inc", "x:\nINCLUDE nofile.inc ; c\n"}});
    OpenAndAssemble(QStringLiteral("src/prog.pic"));
    QCOMPARE(form->ActiveTab()->FileName(), Path("src/a.inc"));
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 2);
    QCOMPARE(form->ActiveTab()->Editor()->CaretColumn(), 20);
    QCOMPARE(Panel(4), QStringLiteral("  kann Datei \"nofile.inc\" nicht finden"));
  }

  void errorStatusLineMarksTheColumn_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    QTest::newRow("inside") << "  bogus ; x" << 8 << "illegale Operation"
                            << "Pass1   /p/a.pic (3, 8):   bogus? ; x   illegale Operation";
    QTest::newRow("first column") << "LOOP" << 1 << "illegale Operation"
                                  << "Pass1   /p/a.pic (3, 1): ?LOOP   illegale Operation";
    QTest::newRow("just past the end") << "  bogus" << 8 << "illegale Operation"
                                       << "Pass1   /p/a.pic (3, 8):   bogus?   illegale Operation";
    QTest::newRow("far past the end") << "ab" << 9 << "illegale Operation"
                                      << "Pass1   /p/a.pic (3, 9): ab?   illegale Operation";
    QTest::newRow("file message") << "INCLUDE x.inc" << 14 << "! kann Datei \"x.inc\" nicht finden"
                                  << "Pass1   /p/a.pic (3, 14):      kann Datei \"x.inc\" nicht finden";
  }

  void errorStatusLineMarksTheColumn() {
    QFETCH(QString, line);
    QFETCH(int, pos);
    QFETCH(QString, message);
    QFETCH(QString, status);
    QCOMPARE(AsmErrorStatusText(u'1', {QStringLiteral("/p/a.pic"), 3, pos, line, message}), status);
  }

  void aColumnPastTheLineEndPutsTheCaretThere() {
    WriteFile("prog.pic", "x:\n  bogus\n");
    TEditor* editor = OpenAndAssemble(QStringLiteral("prog.pic"));
    QCOMPARE(editor->CaretLine(), 2);
    QCOMPARE(editor->CaretColumn(), 8);
    QCOMPARE(Panel(4), QStringLiteral("illegale Operation"));
  }

  // The failing line of a long file is scrolled to the middle of the view.
  void theErrorLineIsCentred() {
    WriteFile("prog.pic", QByteArray(" nop\n").repeated(149) + "bogus\n" + QByteArray(" nop\n").repeated(150));
    TEditor* editor = OpenAndAssemble(QStringLiteral("prog.pic"));
    QCOMPARE(editor->CaretLine(), 150);
    const long onScreen = editor->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    QVERIFY(onScreen > 2);
    QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 149 - onScreen / 2);
  }

  // Pass 1 fails: an existing HEX file and listing stay as they were.
  void aPass1ErrorTouchesNoOutput() {
    WriteFile("prog.pic", "dup:\ndup:\n");
    WriteFile("prog.HEX", "old hex");
    OpenAndAssemble(QStringLiteral("prog.pic"));
    QCOMPARE(Panel(4), QStringLiteral("deklariere Marken nicht zweimal!"));
    QCOMPARE(ReadFile("prog.HEX"), QByteArray("old hex"));
    QVERIFY(!Exists("prog.PRN"));
  }

  // Pass 2 fails: the listing so far stays, as Kalvor's does; a HEX file without its end record
  // would look complete to a programmer, so the one from before stays instead.
  void aPass2ErrorKeepsThePartialListingAndTheOldHex() {
    const QByteArray source = "a:\n GOTO nowhere ; jump\n NOP\n";
    WriteTree(QStringLiteral("orvix"), {{"prog.pic", source}, {"prog.HEX", "old hex"}});
    WriteTree(QStringLiteral("kalvor"), {{"prog.pic", source}});
    TEditor* editor = OpenAndAssemble(QStringLiteral("orvix/prog.pic"));
    RunKalvor(Path("kalvor/prog.pic"));
    QCOMPARE(Panel(4), QStringLiteral("Bezeichner \"nowhere\" ist nicht bekannt"));
    QCOMPARE(editor->CaretLine(), 2);
    QCOMPARE(editor->CaretColumn(), 14);
    QCOMPARE(prompts->Sounds, QList{TSoundKind::Hand});
    QCOMPARE(ReadFile("orvix/prog.HEX"), QByteArray("old hex"));
    QCOMPARE(ReadFile("orvix/prog.PRN"), ReadFile("kalvor/prog.PRN"));
    QVERIFY(ReadFile("orvix/prog.PRN").endsWith("*** Fehler:          Bezeichner \"nowhere\" ist nicht bekannt\r\n"));
  }

  // The tab's folder was removed behind the editor's back: the save fails and says why, and the
  // command finds no source; no beep.
  void aMissingSourceSaysNotFoundWithoutBeep() {
    WriteTree(QStringLiteral("gone"), {{"prog.pic", "start: nop\n"}});
    OpenAndAssemble(QStringLiteral("gone/prog.pic"));
    QDir(Path("gone")).removeRecursively();
    Trigger("PM_Assemblieren");
    QCOMPARE(Panel(4), QStringLiteral("Datei \"") + Path("gone/prog.pic") + QStringLiteral("\" nicht gefunden!"));
    QCOMPARE(Panel(3), Path("gone/prog.pic"));
    QCOMPARE(prompts->Messages.size(), 1);
    QVERIFY(prompts->Messages.first().contains(Path("gone/prog.pic")));
    QVERIFY(prompts->Sounds.isEmpty());
    QCOMPARE(form->ActiveTab()->Editor()->text(), QStringLiteral("start: nop\n"));
  }

  // A new tab has no directory, so it is written to and assembled in the working directory.
  void aProvisionalTabIsAssembledInTheWorkingDirectory() {
    Trigger("FM_Neu");
    form->ActiveTab()->Editor()->append(
        QStringLiteral("start: nop\n ORG 1A3h\n goto start\n ORG 2007h\n DATA 3FF1h\n"));
    Trigger("PM_Assemblieren");
    QCOMPARE(ReadFile("NoName0.pic"), SummarySource(true, false));
    QVERIFY(Exists("NoName0.HEX"));
    QVERIFY(Exists("NoName0.PRN"));
    QCOMPARE(Panel(4), kSuccessNoIds);
    QCOMPARE(form->ActiveTab()->FileName(), QStringLiteral("NoName0.pic"));
  }

  // An error in a provisional tab's own text lands in that tab, not in a second one.
  void anErrorInAProvisionalTabStaysInIt() {
    Trigger("FM_Neu");
    form->ActiveTab()->Editor()->append(QStringLiteral("nop\nbogus\n"));
    Trigger("PM_Assemblieren");
    QCOMPARE(form->TabCount(), 1);
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 2);
  }

  // A name without directory is looked up beside the main source, not beside the including file
  // and not in the working directory; both of those hold a b.inc that fails.
  void includeNamesResolveInTheMainSourcesDirectory() {
    WriteFile("b.inc", " bogus\n");
    WriteTree(QStringLiteral("src"), {{"prog.pic", " INCLUDE sub\\a.inc\n"},
                                      {"sub/a.inc", " INCLUDE b.inc\n"},
                                      {"sub/b.inc", " bogus\n"},
                                      {"b.inc", " movlw 1\n ORG 2007h\n DATA 3FF1h\n"}});
    OpenAndAssemble(QStringLiteral("src/prog.pic"));
    QCOMPARE(Panel(4),
             QStringLiteral("Code bis 0000h, Fuses(2007) programmiert, ID(2000..2003) fehlen! Keine Fehler gefunden."));
  }

  // Only the file name's last "." starts the extension; one in a folder name does not.
  void outputNamesIgnoreADotInAFolder_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("base");
    QTest::newRow("extension") << QStringLiteral("v1.2/prog.pic") << QStringLiteral("v1.2/prog");
    QTest::newRow("no extension") << QStringLiteral("v1.2/prog") << QStringLiteral("v1.2/prog");
    QTest::newRow("two dots") << QStringLiteral("v1.2/prog.x.asm") << QStringLiteral("v1.2/prog.x");
    QTest::newRow("umlauts") << QStringLiteral("v1.2/Grüße.pic") << QStringLiteral("v1.2/Grüße");
  }

  void outputNamesIgnoreADotInAFolder() {
    QFETCH(QString, source);
    QFETCH(QString, base);
    WriteTree(QString(), {{source, "start: nop\n"}});
    OpenAndAssemble(source);
    QVERIFY2(Exists(base + QStringLiteral(".HEX")), qPrintable(Panel(4)));
    QVERIFY(Exists(base + QStringLiteral(".PRN")));
    QVERIFY(!Exists("v1.HEX"));
  }

  // Seven nested include files are allowed; an eighth fails in the seventh with Kalvor's message.
  void includesNestSevenDeepAndNoDeeper() {
    WriteFile("prog.pic", "INCLUDE i1.inc\nafter:\n");
    for (int k = 1; k <= 8; ++k) {
      const QByteArray next = k < 8 ? "INCLUDE i" + QByteArray::number(k + 1) + ".inc\n" : "deepest:\n";
      WriteFile(QStringLiteral("i%1.inc").arg(k), "; level " + QByteArray::number(k) + "\n" + next);
    }
    OpenAndAssemble(QStringLiteral("prog.pic"));
    QCOMPARE(Panel(4), QStringLiteral("  Include-Dateien zu tief verschachtelt (höchstens 7 Ebenen)"));
    QCOMPARE(form->ActiveTab()->FileName(), Path("i7.inc"));
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 2);
  }

  // An output that cannot be written is named in a message box with the cause; the command ends,
  // and the tab's text and the source stay as they were.
  void anOutputProblemIsShownAndEndsTheCommand_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("folder");  // a folder where an output should go
    QTest::addColumn<QString>("problem");
    QTest::newRow("HEX file") << "prog.pic"
                              << "prog.HEX"
                              << "\"prog.HEX\" kann nicht angelegt werden: ";
    QTest::newRow("listing") << "prog.pic"
                             << "prog.PRN"
                             << "\"prog.PRN\" kann nicht angelegt werden: ";
    QTest::newRow("the source would be its own listing")
        << "prog.PRN"
        << ""
        << "\"prog.PRN\" ist eine Quelldatei und wird nicht überschrieben";
  }

  void anOutputProblemIsShownAndEndsTheCommand() {
    QFETCH(QString, source);
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    WriteFile(source, "start: nop\n");
    if (!folder.isEmpty()) QDir().mkpath(Path(folder));
    TEditor* editor = OpenAndAssemble(source);
    QCOMPARE(prompts->Messages.size(), 1);
    const QString expected = QStringLiteral("Fehler|Datei \"") + dir->path() + u'/' + problem.mid(1);
    QVERIFY2(prompts->Messages.first().startsWith(expected), qPrintable(prompts->Messages.first()));
    QVERIFY(!Panel(4).startsWith(QStringLiteral("Code bis")));
    QCOMPARE(editor->text(), QStringLiteral("start: nop\n"));
    QCOMPARE(ReadFile(source), QByteArray("start: nop\n"));
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // The error file is gone when the jump would open it: the message only, a plain beep, no tab change.
  void anErrorInAVanishedFileChangesNoTab() {
    WriteFile("prog.pic", "start: nop\n");
    TEditor* editor = Open(Path("prog.pic"));
    TAssembleCommand command(*form, *prompts, [] { return 4; });
    TAsmErrorPlace place{Path("weg.inc"), 2, 3, QStringLiteral("  bogus"), QStringLiteral("illegale Operation")};
    command.GotoAsmError(u'1', place);
    QCOMPARE(Panel(4), QStringLiteral("illegale Operation"));
    QCOMPARE(prompts->Sounds, QList{TSoundKind::Default});
    QCOMPARE(form->TabCount(), 1);
    QCOMPARE(form->ActiveTab()->Editor(), editor);
  }

  // The error sound is the one the stored beep choice names.
  void theErrorBeepFollowsTheBeepChoice() {
    WriteFile("prog.pic", "bogus\n");
    Open(Path("prog.pic"));
    TAssembleCommand command(*form, *prompts, [] { return 3; });
    command.Execute();
    QCOMPARE(prompts->Sounds, QList{TSoundKind::Exclamation});
  }

  void withoutATabNothingHappens() {
    Trigger("PM_Assemblieren");
    QVERIFY(Panel(4).isEmpty());
    QVERIFY(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }
};

QTEST_MAIN(TAssembleTest)
#include "AssembleCommand_test.moc"
