// What F9 shows beside the source, through the real window: the code column against the listing,
// greyed after an edit, switched off in "Projekt"; the error mark; symbol tool tips and F12.
#include "CodeView.h"

#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

#include "CodeMargin.h"
#include "ErrorMarker.h"
#include "OrvixFixture.h"
#include "SymbolInfo.h"

namespace {

// Line 8 is a DATA line of four words; the include file defines a constant and the subroutine.
const QByteArray kMain =
    "        SEG RAM\n"
    "        ORG 0Ch\n"
    "count1: DS 1\n"
    "flag:   BIT count1,0\n"
    "        SEG CODE\n"
    "start:  movlw 5\n"
    "        call delay\n"
    "        DATA 1,2,3,4\n"
    "        goto start\n"
    "        INCLUDE defs.inc\n";
const QByteArray kInclude =
    "limit:  EQU 3FF1h\n"
    "delay:  nop\n"
    "        return\n";

// The address and words the listing gives source line `lineNo` (of an include file when `included`).
QStringList ListingWords(const QByteArray& listing, int lineNo, bool included) {
  QString field = QString::number(lineNo).rightJustified(7);
  if (included) field[0] = u'+';
  QStringList out;
  for (const QByteArray& raw : listing.split('\n')) {
    const QString line = QString::fromLatin1(raw);
    // Lines shorter than 38 characters are skipped, as are lines whose number field differs and
    // lines that start with neither "CODE " nor "RAM  ". This leaves only the lines that carry an
    // address for this source line.
    if (line.size() < 38 || line.mid(31, 7) != field || !(line.startsWith(u"CODE ") || line.startsWith(u"RAM  ")))
      continue;
    // The address, columns 5 to 8, is taken from the first matching line only. Any further lines
    // of a long DATA statement then add words but no second address.
    if (out.isEmpty()) out << line.mid(5, 4);
    bool ok = false;
    // Columns 11 to 29 hold the word in binary with blanks between the digit groups, so the blanks
    // are removed before parsing base 2. A line with no digits there, such as a RAM label, fails
    // to parse and adds no word.
    const uint word = QString(line.mid(11, 19)).remove(u' ').toUInt(&ok, 2);
    // Each word is written as four upper-case hex digits, zero-padded, to match the margin's
    // spelling, e.g. "3005" for movlw 5.
    if (ok) out << QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0')).toUpper();
  }
  return out;
}

}  // namespace

// Each slot runs on a fresh window built by SetUp in init and torn down in cleanup. The shared
// main_ is set only by the tests that open the main source.
class TCodeViewTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  TEditor* main_ = nullptr;

  // The include file's tab first, then the main source's, assembled.
  void OpenBothAndAssemble() {
    WriteFile("main.pic", kMain);
    WriteFile("defs.inc", kInclude);
    Open(Path("defs.inc"));
    main_ = Open(Path("main.pic"));
    Trigger("PM_Assemblieren");
    // Panel 4 starting with "Code bis " is the sign of a successful run. The error test checks
    // that a failing run shows something else there.
    QVERIFY2(form->StatusPanelText(4).startsWith(u"Code bis "), qPrintable(form->StatusPanelText(4)));
  }

  TEditor* EditorOf(const QString& name) const {
    TFileTabSheet* tab = form->FindFileTab(Path(name));
    // Returns null when no tab holds the file, e.g. for an include file that no error jump or F12
    // has opened.
    return tab ? tab->Editor() : nullptr;
  }

  // The tool tip the viewport shows with the mouse over the first character of `word` on 0-based `line`.
  static QString HoverText(TEditor* editor, int line, const QString& word) {
    // indexOf finds the word's first occurrence on the line. On "flag:   BIT count1,0" that
    // occurrence is the operand count1, which the "used name" row relies on.
    return HoverAt(editor, editor->positionFromLineIndex(line, static_cast<int>(editor->text(line).indexOf(word))));
  }

  // The tool tip with the mouse over the character at document position `pos`.
  static QString HoverAt(TEditor* editor, long pos) {
    const long line = editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    editor->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                          static_cast<unsigned long>(std::max(0L, line - 2)));
    // One pixel right and two down from the character's origin puts the point inside the glyph
    // rather than on the boundary with its left neighbour.
    const QPoint at(static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)) + 1,
                    static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2);
    // Any tip left over from an earlier hover is hidden first, so a stale tip cannot pass for this
    // hover's result.
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, at, editor->viewport()->mapToGlobal(at));
    // sendEvent delivers the help event synchronously, so the tip is already up or not when the
    // next line checks. An empty string means no tip was shown, which is what the mnemonic and
    // number rows expect.
    QCoreApplication::sendEvent(editor->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  static void PutCaretOn(TEditor* editor, int line, const QString& word) {
    // The caret goes one character past the word's start, so it lies inside the word rather than
    // at its left edge.
    editor->setCursorPosition(line, static_cast<int>(editor->text(line).indexOf(word)) + 1);
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() {
    // Hiding the tip keeps a tip that one test opened from being seen by the next test's HoverAt.
    QToolTip::hideText();
    TearDown();
  }

  void columnShowsTheListingsAddressAndWords_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lineNo");
    QTest::addColumn<QString>("text");
    QTest::newRow("code line") << "main.pic" << 6 << "0000 3005";
    // DATA 1,2,3,4 yields an address and four words, but the column shows only the address, the
    // first two words and an ellipsis.
    QTest::newRow("DATA line: two words and more") << "main.pic" << 8 << "0002 0001 0002 …";
    QTest::newRow("include file's line") << "defs.inc" << 2 << "0007 0000";
    // count1 is reserved after ORG 0Ch, so its RAM line shows only the address 000C and no words.
    QTest::newRow("RAM label") << "main.pic" << 3 << "000C";
    QTest::newRow("EQU") << "defs.inc" << 1 << "= 3FF1";
    QTest::newRow("BIT") << "main.pic" << 4 << "= 000C.0";
    // "SEG CODE" has no words; the column shows the code segment's current address, 0000.
    QTest::newRow("plain line") << "main.pic" << 5 << "0000";
  }

  void columnShowsTheListingsAddressAndWords() {
    QFETCH(QString, file);
    QFETCH(int, lineNo);
    QFETCH(QString, text);
    OpenBothAndAssemble();
    TCodeMargin* margin = TCodeMargin::Of(EditorOf(file));
    QVERIFY(margin->ColumnShown());
    QVERIFY(!margin->isHidden());
    QVERIFY(!margin->IsStale());
    // LineText takes a 0-based line, while the rows give 1-based lines as in the listing.
    QCOMPARE(margin->LineText(lineNo - 1), text);
    // Lines of the include file are also read from main.PRN, where their number field starts with
    // '+'.
    const QStringList listed = ListingWords(ReadFile("main.PRN"), lineNo, file == "defs.inc");
    // The cross-check is skipped for EQU and BIT values, shown with '=', because ListingWords
    // reads only CODE and RAM lines. It is also skipped when the listing gives nothing for the
    // line.
    if (!listed.isEmpty() && !text.startsWith(u'=')) {
      // The address plus at most two words; e.g. the listing's [0002, 0001, 0002, 0003, 0004] has
      // five entries, so " …" is added.
      QString expected = listed.mid(0, 3).join(u' ');
      if (listed.size() > 3) expected += QStringLiteral(" …");
      QCOMPARE(text, expected);
    }
  }

  // The widget over the column draws the text of the lines in view, in grey once stale.
  void columnIsDrawnBesideItsLines() {
    OpenBothAndAssemble();
    TCodeMargin* margin = TCodeMargin::Of(main_);
    const int height = static_cast<int>(main_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    // Returns the darkest pixel, by qGray, that differs from the strip's top-left pixel, which is
    // taken as the background. It returns white when nothing is drawn.
    const auto inkOf = [&](int line) {
      const QImage image = margin->grab(QRect(0, line * height, margin->width(), height)).toImage();
      const QRgb background = image.pixel(0, 0);
      QColor darkest = Qt::white;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixel(x, y) != background && qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
            darkest = image.pixel(x, y);
      return darkest;
    };
    // The code column widget starts right after Scintilla's margins 0 to 2, so it lines up beside
    // them.
    QCOMPARE(margin->geometry().left(), main_->marginWidth(0) + main_->marginWidth(1) + main_->marginWidth(2));
    QVERIFY(qGray(inkOf(5).rgb()) < 64);     // "0000 3005"
    QCOMPARE(inkOf(10), QColor(Qt::white));  // the empty last line: nothing drawn
    main_->setCursorPosition(0, 0);
    QTest::keyClick(main_, Qt::Key_Space);
    QCOMPARE(inkOf(5), QColor(Qt::gray));
  }

  // The tool tip of a long DATA line carries every word.
  void dataLineToolTipHasAllWords() {
    OpenBothAndAssemble();
    QCOMPARE(TCodeMargin::Of(main_)->LineToolTip(7), QStringLiteral("CODE 0002: 0001 0002 0003 0004"));
    WriteFile("long.pic", "        DATA 0,1,2,3,4,5,6,7,8,9\n");
    TEditor* editor = Open(Path("long.pic"));
    Trigger("PM_Assemblieren");
    QCOMPARE(TCodeMargin::Of(editor)->LineText(0), QStringLiteral("0000 0000 0001 …"));
    // Ten words split into rows of eight. Each row carries its own start address: 0000, then 0000
    // + 8 = 0008 for the last two words.
    QCOMPARE(TCodeMargin::Of(editor)->LineToolTip(0),
             QStringLiteral("CODE 0000: 0000 0001 0002 0003 0004 0005 0006 0007\nCODE 0008: 0008 0009"));
  }

  // An edit greys the column of every file of the run; the data stay beside their lines; F9 renews it.
  void editingMarksTheColumnStaleUntilTheNextRun() {
    OpenBothAndAssemble();
    TEditor* include = EditorOf("defs.inc");
    main_->setCursorPosition(0, 0);
    main_->setFocus();
    QTest::keyClick(main_, Qt::Key_Return);
    QVERIFY(TCodeMargin::Of(main_)->IsStale());
    // The include file was not edited, yet its column turns stale too, because it belongs to the
    // same run.
    QVERIFY(TCodeMargin::Of(include)->IsStale());
    QCOMPARE(TCodeMargin::Of(main_)->LineText(0), QString());
    QCOMPARE(TCodeMargin::Of(main_)->LineText(6), QStringLiteral("0000 3005"));
    Trigger("PM_Assemblieren");
    QVERIFY(!TCodeMargin::Of(main_)->IsStale());
    QVERIFY(!TCodeMargin::Of(include)->IsStale());
    QCOMPARE(TCodeMargin::Of(main_)->LineText(6), QStringLiteral("0000 3005"));
  }

  void projectMenuSwitchesTheColumnOff() {
    OpenBothAndAssemble();
    auto* action = form->findChild<QAction*>(QStringLiteral("PM_CodeSpalte"));
    // The column is on by default.
    QVERIFY(action && action->isCheckable() && action->isChecked());
    QCOMPARE(action->text(), QStringLiteral("Code-Spalte anzeigen"));
    QVERIFY(form->findChild<QMenu*>(QStringLiteral("MNU_Projekt"))->actions().contains(action));
    const int width = main_->marginWidth(TCodeMargin::kMarginIndex);
    QVERIFY(width > 0);
    // Switching off sets the margin's width to 0 and hides the widget. Switching on again restores
    // the exact earlier width.
    action->trigger();
    QCOMPARE(main_->marginWidth(TCodeMargin::kMarginIndex), 0);
    QVERIFY(TCodeMargin::Of(main_)->isHidden());
    action->trigger();
    QCOMPARE(main_->marginWidth(TCodeMargin::kMarginIndex), width);
  }

  // The choice survives a restart, as key CodeColumn in section Main.
  void columnChoiceIsRemembered() {
    // Switched off before any file is open, then read back by a new window after Restart.
    Trigger("PM_CodeSpalte");
    Restart();
    // Restart builds a new window, so the action must be looked up again; the old pointer would
    // belong to the closed one.
    auto* action = form->findChild<QAction*>(QStringLiteral("PM_CodeSpalte"));
    QVERIFY(!action->isChecked());
    QVERIFY(ReadConfig("orvix.ini").contains("[Main]"));
    QVERIFY(ReadConfig("orvix.ini").contains("CodeColumn=0"));
    WriteFile("main.pic", kMain);
    WriteFile("defs.inc", kInclude);
    TEditor* editor = Open(Path("main.pic"));
    Trigger("PM_Assemblieren");
    // With the column off, a run still gives no margin width.
    QCOMPARE(editor->marginWidth(TCodeMargin::kMarginIndex), 0);
    QCOMPARE(TCodeMargin::Of(editor)->LineText(5), QStringLiteral("0000 3005"));  // the data are there all the same
    action->trigger();
    // Switching on after the run shows the data computed while the column was hidden; no new run
    // is needed.
    QVERIFY(editor->marginWidth(TCodeMargin::kMarginIndex) > 0);
    Restart();
    QVERIFY(form->findChild<QAction*>(QStringLiteral("PM_CodeSpalte"))->isChecked());
    QVERIFY(ReadConfig("orvix.ini").contains("CodeColumn=1"));
  }

  // Before any run an editor has no code column.
  void noColumnBeforeARun() {
    WriteFile("main.pic", kMain);
    TEditor* editor = Open(Path("main.pic"));
    QCOMPARE(editor->marginWidth(TCodeMargin::kMarginIndex), 0);
  }

  // A failing F9 marks the error line and column; the message is their tool tip; a fixing F9 clears it.
  void errorMarkShowsTheMessageUntilAFixingRun() {
    OpenBothAndAssemble();
    main_->setText(QString::fromLatin1(kMain).replace(QStringLiteral("call delay"), QStringLiteral("call delay +")));
    Trigger("PM_Assemblieren");
    const QString message = form->StatusPanelText(4);
    QVERIFY(!message.startsWith(u"Code bis"));
    // markersAtLine returns a bit mask, so the error marker's bit is tested on its own.
    QVERIFY(main_->markersAtLine(6) & (1 << TErrorMarker::kMarker));
    QVERIFY(main_->marginWidth(TErrorMarker::kMarginIndex) > 0);
    // The mark keeps the message without the padding that panel 4 may add.
    QCOMPARE(TErrorMarker::Of(main_)->Message(), message.trimmed());
    long underlined = -1;
    for (long pos = main_->positionFromLineIndex(6, 0);
         pos < main_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 6UL); ++pos)
      if (underlined < 0 &&
          main_->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, TErrorMarker::kIndicator, pos))
        underlined = pos;
    QVERIFY(underlined >= 0);
    QCOMPARE(HoverAt(main_, underlined), message.trimmed());
    // A failed run does not refresh the code column, so it stays stale.
    QVERIFY(TCodeMargin::Of(main_)->IsStale());
    main_->setText(QString::fromLatin1(kMain));
    Trigger("PM_Assemblieren");
    QCOMPARE(main_->markersAtLine(6), 0u);
    // Line() is -1 when there is no error mark, as after this fixing run.
    QCOMPARE(TErrorMarker::Of(main_)->Line(), -1);
    QCOMPARE(main_->marginWidth(TErrorMarker::kMarginIndex), 0);
  }

  void editingTheErrorLineRemovesTheMark() {
    WriteFile("bad.pic", " nop\n goto\n nop\n");
    TEditor* editor = Open(Path("bad.pic"));
    Trigger("PM_Assemblieren");
    QCOMPARE(TErrorMarker::Of(editor)->Line(), 1);
    editor->setCursorPosition(2, 1);
    QTest::keyClick(editor, Qt::Key_X);
    QCOMPARE(TErrorMarker::Of(editor)->Line(), 1);  // another line
    // Column 5 is the end of " goto", so this X edits the error line itself and removes the mark.
    editor->setCursorPosition(1, 5);
    QTest::keyClick(editor, Qt::Key_X);
    QCOMPARE(TErrorMarker::Of(editor)->Line(), -1);
    QCOMPARE(editor->markersAtLine(1), 0u);
  }

  // An error in an include file is marked in its tab, which the error jump opened.
  void errorInAnIncludeFileIsMarkedThere() {
    WriteFile("main.pic", kMain);
    WriteFile("defs.inc", QByteArray(kInclude).replace("nop", "nopx"));
    Open(Path("main.pic"));
    Trigger("PM_Assemblieren");
    TEditor* include = EditorOf("defs.inc");
    QVERIFY(include);
    // Only main.pic was opened, so the include file's tab must have come from the run itself.
    QCOMPARE(TErrorMarker::Of(include)->Line(), 1);
    QCOMPARE(TErrorMarker::Of(include)->Message(), QStringLiteral("illegale Operation"));
  }

  void hoverShowsKindAndValue_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("tip");
    // Tips read kind, then value in hex with a trailing 'h'. For a BIT the bit number follows a
    // '.'.
    QTest::newRow("RAM label") << 2 << "count1"
                               << "RAM 000Ch";
    QTest::newRow("BIT name") << 3 << "flag"
                              << "BIT 000Ch.0";
    QTest::newRow("code label from the include file") << 6 << "delay"
                                                      << "CSEG 0007h";
    QTest::newRow("used name") << 3 << "count1"
                               << "RAM 000Ch";
    // A mnemonic or a number gives no tip at all; HoverAt then returns an empty string.
    QTest::newRow("mnemonic") << 5 << "movlw"
                              << "";
    QTest::newRow("number") << 5 << "5"
                            << "";
  }

  void hoverShowsKindAndValue() {
    QFETCH(int, line);
    QFETCH(QString, word);
    QFETCH(QString, tip);
    OpenBothAndAssemble();
    QCOMPARE(HoverText(main_, line, word), tip);
  }

  void hoverInTheIncludeFile() {
    OpenBothAndAssemble();
    QCOMPARE(HoverText(EditorOf("defs.inc"), 0, QStringLiteral("limit")), QStringLiteral("EQU 3FF1h"));
  }

  // F12 on a name defined in an include file that no tab holds opens it at the definition.
  void f12OpensTheIncludeFileAtTheDefinition() {
    WriteFile("main.pic", kMain);
    // Only main.pic is opened, so defs.inc has no tab before the jump.
    WriteFile("defs.inc", kInclude);
    main_ = Open(Path("main.pic"));
    Trigger("PM_Assemblieren");
    // The symbol is known from the run even though its file has no tab.
    QCOMPARE(HoverText(main_, 6, QStringLiteral("delay")), QStringLiteral("CSEG 0007h"));
    PutCaretOn(main_, 6, QStringLiteral("delay"));
    QCOMPARE(form->findChild<QAction*>(QStringLiteral("GeheZuDefinition"))->shortcut(), QKeySequence(Qt::Key_F12));
    Trigger("GeheZuDefinition");
    QCOMPARE(form->TabCount(), 2);
    QCOMPARE(form->ActiveTab()->FileName(), Path("defs.inc"));
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 2);
    QCOMPARE(form->ActiveTab()->Editor()->CaretColumn(), 1);
    // The tab that F12 opened shows the code column of the last run at once.
    QVERIFY(TCodeMargin::Of(form->ActiveTab()->Editor())->ColumnShown());
    // Back in the main source, its own label: the same tab, the right line.
    form->ActivateTab(form->FindFileTab(Path("main.pic")));
    PutCaretOn(main_, 8, QStringLiteral("start"));
    Trigger("GeheZuDefinition");
    QCOMPARE(form->ActiveTab()->Editor(), main_);
    QCOMPARE(main_->CaretLine(), 6);
  }

  // The jump follows lines typed above the definition since the run.
  void f12FollowsInsertedLines() {
    OpenBothAndAssemble();
    main_->setCursorPosition(0, 0);
    QTest::keyClick(main_, Qt::Key_Return);
    QTest::keyClick(main_, Qt::Key_Return);
    // After two inserted lines, "goto start" moves from 8 to 10 and start moves from 5 to 7
    // (0-based), so the 1-based caret line is 8.
    PutCaretOn(main_, 10, QStringLiteral("start"));
    Trigger("GeheZuDefinition");
    QCOMPARE(main_->CaretLine(), 8);
  }

  void contextMenuOffersTheJump() {
    OpenBothAndAssemble();
    // One character into "delay" on the call line; the click point two pixels down falls inside
    // that line.
    const long pos = main_->positionFromLineIndex(6, static_cast<int>(main_->text(6).indexOf(u"delay")) + 1);
    const QPoint at(static_cast<int>(main_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)),
                    static_cast<int>(main_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, main_->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(main_->viewport(), &event);
    // The context menu is looked up as the visible QMenu among the top-level widgets, since the
    // event yields no pointer to it.
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    QVERIFY(menu);
    QAction* jump = menu->findChild<QAction*>(QStringLiteral("GeheZuDefinition"));
    QVERIFY(jump && jump->isEnabled());
    // The entry's text carries its F12 shortcut after a tab.
    QCOMPARE(jump->text(), QStringLiteral("Gehe zu Definition\tF12"));
    menu->close();
    // Closing the menu first still lets the action jump to delay's definition in defs.inc.
    jump->trigger();
    QCOMPARE(form->ActiveTab()->FileName(), Path("defs.inc"));
    QCOMPARE(form->ActiveTab()->Editor()->CaretLine(), 2);
  }

  // What a person sees on the example: addresses beside the source, count1's address, delay's label.
  void blinkExample() {
    // Copies the example source and its include file into the test's folder, so the run writes its
    // outputs there.
    for (const char* name : {"blink.pic", "p16f84.inc"})
      QFile::copy(QStringLiteral(EXAMPLES_DIR "/") + QLatin1String(name), Path(QLatin1String(name)));
    TEditor* editor = Open(Path("blink.pic"));
    Trigger("PM_Assemblieren");
    const QString text = editor->text();
    // The 0-based line of a text is the number of '\n' before it.
    const int resetLine = static_cast<int>(text.left(text.indexOf(u"reset:")).count(u'\n'));
    QCOMPARE(TCodeMargin::Of(editor)->LineText(resetLine).left(4), QStringLiteral("0000"));
    const int useLine = static_cast<int>(text.left(text.indexOf(u"decfsz  count1")).count(u'\n'));
    QCOMPARE(HoverText(editor, useLine, QStringLiteral("count1")), QStringLiteral("RAM 000Ch"));
    const int callLine = static_cast<int>(text.left(text.indexOf(u"call    delay")).count(u'\n'));
    PutCaretOn(editor, callLine, QStringLiteral("delay"));
    Trigger("GeheZuDefinition");
    // CaretLine is 1-based while text() takes a 0-based line, so CaretLine() - 1 is the line the
    // caret is on. That line must begin with "delay:".
    QCOMPARE(editor->text(editor->CaretLine() - 1).left(6), QStringLiteral("delay:"));
  }

  // The listing and the HEX file are those of a run without the column.
  void outputsDoNotChange() {
    OpenBothAndAssemble();
    const QByteArray hex = ReadFile("main.HEX"), prn = ReadFile("main.PRN");
    // The second run is made with the column off. Both output files must then be byte for byte
    // equal to those of the run with it on.
    Trigger("PM_CodeSpalte");
    Trigger("PM_Assemblieren");
    QCOMPARE(ReadFile("main.HEX"), hex);
    QCOMPARE(ReadFile("main.PRN"), prn);
  }
};

QTEST_MAIN(TCodeViewTest)
#include "CodeView_test.moc"
