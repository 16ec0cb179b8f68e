// Search and replace through the real window: the dialogs played by the fake, the editor's text and selection.
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <initializer_list>
#include <utility>

#include "OrvixFixture.h"
#include "dlgSearchText.h"

using TBoxes = std::initializer_list<std::pair<const char*, bool>>;

// TSearchTest gives each slot a new window, working folder and config folder through init and
// cleanup. Every search first sets the callback that fills in the dialog, then triggers the menu
// action, so the dialog that action opens is answered by that callback.
class TSearchTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  // What the last dialog showed before the fake user touched it.
  struct TShown {
    // The dialog's window title, which the tests use to tell the search dialog from the replace
    // dialog.
    QString Caption;
    // The search field's preset text, read before the fake types anything.
    QString SearchText;
    // Every entry of the search field's drop-down list, in index order.
    QStringList SearchHistory;
    // Stays empty when the dialog has no ReplaceText field, which is the case for the plain search
    // dialog.
    QStringList ReplaceHistory;
    // Collected in the order findChildren returns the buttons, so comparisons of the whole list
    // depend on that order.
    QStringList Ticked;  // object names of the ticked check boxes and radio buttons
  } shown;

  // qFatal stops the whole run when the named combo box is missing, so callers never dereference a
  // null field.
  static QComboBox* Field(QDialog& dialog, const char* name) {
    auto* field = dialog.findChild<QComboBox*>(QLatin1String(name));
    if (!field) qFatal("no field %s", name);
    return field;
  }

  // Copies the entries by index so that a history list can be compared as one QStringList.
  static QStringList Items(const QComboBox* field) {
    QStringList items;
    for (int i = 0; i < field->count(); ++i) items << field->itemText(i);
    return items;
  }

  // Plays the user of the next dialog: types the texts, sets the boxes, presses OK (or Cancel).
  void Answer(const QString& search, TBoxes boxes = {}, const QString& replace = {}, bool ok = true) {
    // The callback runs later, inside Trigger, after Answer has returned. It therefore copies the
    // box list into a vector, because the initializer_list's backing array would be gone by then.
    // It captures this so that it can write `shown`.
    prompts->OnModal = [=, this, boxes = std::vector(boxes)](QDialog& dialog) {
      // The record is taken before any field or box is changed, so it holds the dialog's presets
      // and never the fake's own input.
      shown = {
          dialog.windowTitle(), Field(dialog, "SearchText")->currentText(), Items(Field(dialog, "SearchText")), {}, {}};
      // Only the replace dialog has this field. In a search dialog the `replace` argument is
      // ignored.
      if (auto* field = dialog.findChild<QComboBox*>(QStringLiteral("ReplaceText"))) {
        shown.ReplaceHistory = Items(field);
        field->setEditText(replace);
      }
      // Ticked boxes are noted before the requested boxes are set, again so that they reflect what
      // the dialog preset.
      for (const QAbstractButton* box : dialog.findChildren<QAbstractButton*>())
        if (box->isCheckable() && box->isChecked()) shown.Ticked << box->objectName();
      Field(dialog, "SearchText")->setEditText(search);
      for (const auto& [name, on] : boxes) {
        auto* box = dialog.findChild<QAbstractButton*>(QLatin1String(name));
        if (!box) qFatal("no box %s", name);
        box->setChecked(on);
        // Turning SearchBackwards off also ticks its Forward partner. The direction is then set
        // explicitly rather than depending on an unchecked button freeing the pair.
        if (!on && QLatin1String(name) == u"SearchBackwards")
          dialog.findChild<QAbstractButton*>(QStringLiteral("Forward"))->setChecked(true);
      }
      // Clicking OK or Cancel ends the dialog, and its result code goes back to whoever called
      // OnModal.
      dialog.findChild<QPushButton*>(ok ? QStringLiteral("OkButton") : QStringLiteral("CancelButton"))->click();
      return dialog.result();
    };
  }

  // The answer must be in place before the action fires, because the action opens the dialog at
  // once.
  void Search(const QString& search, TBoxes boxes = {}) {
    Answer(search, boxes);
    Trigger("SM_Suchen");
  }

  // Uses the same order as Search, but with SM_Ersetzen. Boxes such as ReplaceAll only exist in
  // this dialog.
  void Replace(const QString& search, const QString& replace, TBoxes boxes = {}) {
    Answer(search, boxes, replace);
    Trigger("SM_Ersetzen");
  }

  // A new tab holding `text`, caret at the start.
  TEditor* Tab(const QString& text) {
    // FM_Neu makes the new provisional tab the active one, so ActiveTab() returns it here.
    Trigger("FM_Neu");
    TEditor* editor = form->ActiveTab()->Editor();
    editor->LoadUtf8Text(text.toUtf8());
    return editor;
  }

  // The selection as "anchor-caret" in character positions of the (ASCII) test texts.
  static QString Selection(const TEditor* editor) {
    return QStringLiteral("%1-%2")
        .arg(editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR))
        .arg(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
  }

  static void Select(TEditor* editor, long anchor, long caret) {
    // SCI_SETSEL takes the anchor as its unsigned first argument and the caret as its second
    // argument.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
  }

  // Counts only Asterisk, the sound these tests expect when nothing is found. Other kinds, such as
  // Default, are not counted.
  int Beeps() const { return static_cast<int>(prompts->Sounds.count(TSoundKind::Asterisk)); }

 private slots:
  // Each slot starts from a new window and empty temporary folders, so no search settings or
  // history carry over between slots.
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void searchGoesForwardAndBackwardFromTheCaret() {
    TEditor* editor = Tab("abc x abc x abc");
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 7UL);
    Search("abc");  // the first search covers the whole text
    QCOMPARE(shown.Caption, QStringLiteral("Search Text"));
    QCOMPARE(Selection(editor), QStringLiteral("0-3"));
    // A repeat searches on from the current match: 0-3, then 6-9, then 12-15.
    Trigger("SM_Wiederholen");
    QCOMPARE(Selection(editor), QStringLiteral("6-9"));
    Trigger("SM_Wiederholen");
    QCOMPARE(Selection(editor), QStringLiteral("12-15"));
    QCOMPARE(Beeps(), 0);
    // No match lies after 12-15. The repeat beeps once and collapses the selection to its end,
    // 15-15.
    Trigger("SM_Wiederholen");
    QCOMPARE(Beeps(), 1);
    QCOMPARE(Selection(editor), QStringLiteral("15-15"));

    // Searching backwards from the caret at 15 finds 12-15. The caret is put at the start of the
    // match, so the selection reads 15-12.
    Search("abc", {{"SearchBackwards", true}});
    QVERIFY(shown.Ticked.contains(u"SearchFromCaret"_qs));  // from the caret once a search has run
    QCOMPARE(Selection(editor), QStringLiteral("15-12"));
    Trigger("SM_Wiederholen");
    QCOMPARE(Selection(editor), QStringLiteral("9-6"));
    Trigger("SM_Wiederholen");
    // The first of these two repeats selects 3-0. The second finds nothing before 0, beeps and
    // leaves an empty selection at 0.
    Trigger("SM_Wiederholen");
    QCOMPARE(Beeps(), 2);
    QCOMPARE(Selection(editor), QStringLiteral("0-0"));
    QCOMPARE(editor->text(), QStringLiteral("abc x abc x abc"));
  }

  void caseAndWholeWords_data() {
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QString>("found");  // start of every match, in order
    // In "Port PORT port portb; (PorT)" the candidates start at 0, 5, 10, 15 and 23.
    // Case-sensitive search keeps only the lower-case 10 and 15. Whole words drop "portb" at 15.
    QTest::newRow("neither") << false << false << "0 5 10 15 23";
    QTest::newRow("case") << true << false << "10 15";
    QTest::newRow("whole words") << false << true << "0 5 10 23";
    QTest::newRow("both") << true << true << "10";
  }

  void caseAndWholeWords() {
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(QString, found);
    TEditor* editor = Tab("Port PORT port portb; (PorT)");
    Search("port", {{"SearchCaseSensitive", matchCase}, {"SearchWholeWords", wholeWords}});
    QStringList starts;
    // Collects match starts until the first beep. The cap of 10 ends the loop if a search never
    // beeps.
    while (Beeps() == 0 && starts.size() < 10) {
      // The first pass records the match found by the dialog's own search, before any repeat.
      starts << QString::number(editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
      Trigger("SM_Wiederholen");
    }
    QCOMPARE(starts.join(u' '), found);
  }

  void selectedTextOnlyLimitsSearchAndReplace() {
    TEditor* editor = Tab("ab ab ab ab");
    Select(editor, 3, 8);
    Search("ab", {{"SearchSelectionOnly", true}});
    QCOMPARE(Selection(editor), QStringLiteral("3-5"));
    // A selection made backwards still limits the replace. Both matches inside 3-8 become X, while
    // those at 0 and 9 stay.
    Select(editor, 8, 3);
    Replace("ab", "X", {{"ReplaceAll", true}});
    QCOMPARE(editor->text(), QStringLiteral("ab X X ab"));
    Select(editor, 0, 1);  // a selection without the text: nothing found, selection collapsed to its end
    // Selection-only was remembered from the replace, so this repeat searches just the range 0-1.
    Trigger("SM_Wiederholen");
    QCOMPARE(Beeps(), 1);
    QCOMPARE(Selection(editor), QStringLiteral("1-1"));
    QCOMPARE(editor->text(), QStringLiteral("ab X X ab"));
  }

  void repeatBeforeAnyDialogOnlyBeeps() {
    Trigger("SM_Wiederholen");  // no tab: nothing at all
    QCOMPARE(Beeps(), 0);
    TEditor* editor = Tab("some text");
    Select(editor, 5, 2);
    Trigger("SM_Wiederholen");
    QCOMPARE(prompts->Sounds, QList<TSoundKind>{TSoundKind::Asterisk});
    // With the selection 5-2, the miss collapses it to 5, the end of the range, and not to the
    // caret at 2.
    QCOMPARE(Selection(editor), QStringLiteral("5-5"));
    QCOMPARE(editor->text(), QStringLiteral("some text"));
    QVERIFY(!editor->isModified());
  }

  void missingTextChangesNothingAndCollapsesTheSelection() {
    TEditor* editor = Tab("hello world");
    Select(editor, 2, 7);
    Replace("xyz", "abc", {{"ReplaceAll", true}});
    QCOMPARE(Beeps(), 1);
    QCOMPARE(editor->text(), QStringLiteral("hello world"));
    QVERIFY(!editor->isModified());
    QCOMPARE(Selection(editor), QStringLiteral("7-7"));
    Select(editor, 2, 7);
    // Searching backwards, a miss collapses the selection to its start instead: 2-2.
    Search("xyz", {{"SearchBackwards", true}});
    QCOMPARE(Selection(editor), QStringLiteral("2-2"));
  }

  void repeatAfterReplaceReplacesAgain() {
    TEditor* editor = Tab("a1 a2 a3 a4");
    // Without ReplaceAll only the first match is replaced.
    Replace("a", "bb");
    QCOMPARE(shown.Caption, QStringLiteral("Replace text"));
    QCOMPARE(editor->text(), QStringLiteral("bb1 a2 a3 a4"));
    Trigger("SM_Wiederholen");
    QCOMPARE(editor->text(), QStringLiteral("bb1 bb2 a3 a4"));
    // The caret sits just after the inserted "bb" at 4-5, so the next repeat starts searching
    // after it.
    QCOMPARE(Selection(editor), QStringLiteral("6-6"));

    // With SearchFromCaret off, the replace covers the whole text even though the caret is at 6,
    // so both "bb" become "c".
    Replace("bb", "c", {{"ReplaceAll", true}, {"SearchFromCaret", false}});
    QVERIFY(!shown.Ticked.contains(u"ReplaceAll"_qs));  // not preset: every replace starts with it off
    QCOMPARE(editor->text(), QStringLiteral("c1 c2 a3 a4"));
    Replace("a", "d", {{"ReplaceAll", true}, {"SearchFromCaret", false}});
    QCOMPARE(editor->text(), QStringLiteral("c1 c2 d3 d4"));
    // setText swaps the contents, but the remembered search and replace settings stay.
    editor->setText(QStringLiteral("a a a"));
    Trigger("SM_Wiederholen");  // replace all is remembered too
    QCOMPARE(editor->text(), QStringLiteral("d d d"));
    QCOMPARE(Beeps(), 0);
  }

  void backwardReplaceMovesOnWhenTheReplacementHoldsTheText() {
    TEditor* editor = Tab("x x");
    editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    // The caret is at the document end, 3, so the backward replace hits the last "x" first.
    Replace("x", "xx", {{"SearchBackwards", true}, {"SearchFromCaret", true}});
    QCOMPARE(editor->text(), QStringLiteral("x xx"));
    // The next backward match must lie before the inserted "xx". Its own "x" characters are not
    // matched again, so the first "x" becomes "xx".
    Trigger("SM_Wiederholen");
    QCOMPARE(editor->text(), QStringLiteral("xx xx"));
    Trigger("SM_Wiederholen");
    // Nothing is left before position 0, so the third pass only beeps.
    QCOMPARE(Beeps(), 1);
    QCOMPARE(editor->text(), QStringLiteral("xx xx"));
  }

  void elevenSearchTextsKeepTheTenMostRecent() {
    Tab("t");
    for (int i = 0; i < 11; ++i) Search(QStringLiteral("t%1").arg(i));
    Search("t5");
    // The search field is preset with the last search text, t10.
    QCOMPARE(shown.SearchText, QStringLiteral("t10"));
    // Eleven entries were made, so t0, the oldest, has dropped out. Newest comes first.
    QCOMPARE(shown.SearchHistory, QString("t10 t9 t8 t7 t6 t5 t4 t3 t2 t1").split(u' '));
    Replace("t", "r1");
    Replace("t", "r2");
    Replace("t", "r1");
    // Re-entering a text moves it to the front instead of adding a copy, so "t" is listed once
    // ahead of t5 and t10.
    QCOMPARE(shown.SearchHistory.mid(0, 3), QString("t t5 t10").split(u' '));
    Search("t");
    // Adding "t" pushed out the oldest entry, so the list stays at ten.
    QCOMPARE(shown.SearchHistory.size(), 10);
    Replace("", "r3");  // an empty search field does not enter the list
    Replace("", "");
    // r1, r2, r1 left "r1 r2". The replace text r3 was still added even though its search field
    // was empty.
    QCOMPARE(shown.ReplaceHistory, QString("r3 r1 r2").split(u' '));
    Search("");
    QCOMPARE(shown.SearchHistory.first(), QStringLiteral("t"));
  }

  void okWithAnEmptySearchTakesTheSettingsOnly() {
    TEditor* editor = Tab("abc abc");
    Select(editor, 1, 2);
    Search("", {{"SearchCaseSensitive", true}, {"SearchBackwards", true}, {"SearchRegularExpression", true}});
    // An empty search field with OK stores the settings only. The selection stays 1-2 and there is
    // no beep.
    QCOMPARE(Selection(editor), QStringLiteral("1-2"));
    QCOMPARE(Beeps(), 0);
    Search("abc");
    QCOMPARE(shown.Ticked, QString("SearchCaseSensitive SearchRegularExpression SearchBackwards").split(u' '));
    // The stored backwards setting finds the last "abc", 4-7, and the caret goes to its start.
    QCOMPARE(Selection(editor), QStringLiteral("7-4"));  // backwards over the whole text: from caret stayed off

    // Cancel keeps neither the typed text nor the whole-words box.
    Answer("zzz", {{"SearchWholeWords", true}}, {}, false);  // Cancel
    Trigger("SM_Suchen");
    QCOMPARE(Selection(editor), QStringLiteral("7-4"));
    Search("abc");
    QVERIFY(!shown.Ticked.contains(u"SearchWholeWords"_qs));
    QCOMPARE(shown.SearchText, QStringLiteral("abc"));
  }

  void regularExpressionsWithGroups() {
    TEditor* editor = Tab("x=12; y=345\nz = 6");
    // Group 2 is the digits and group 1 the letter, so "x=12" becomes "12:x". "z = 6" has spaces
    // around "=" and does not match.
    Replace("([a-z])=([0-9]+)", "\\2:\\1", {{"SearchRegularExpression", true}, {"ReplaceAll", true}});
    QCOMPARE(editor->text(), QStringLiteral("12:x; 345:y\nz = 6"));
    Search("z|1", {{"SearchRegularExpression", true}, {"SearchFromCaret", false}});
    // Searching from the start, the first hit of "z|1" is the "1" at 0.
    QCOMPARE(Selection(editor), QStringLiteral("0-1"));
    Search("(", {{"SearchRegularExpression", true}});  // invalid: finds nothing
    QCOMPARE(Beeps(), 1);
    Replace("(", "x", {{"SearchRegularExpression", true}, {"ReplaceAll", true}});
    QCOMPARE(Beeps(), 2);
    QCOMPARE(editor->text(), QStringLiteral("12:x; 345:y\nz = 6"));
    // "^" matches an empty string at each line start, so both lines get the prefix "; ".
    Replace("^", "; ", {{"SearchRegularExpression", true}, {"ReplaceAll", true}, {"SearchFromCaret", false}});
    QCOMPARE(editor->text(), QStringLiteral("; 12:x; 345:y\n; z = 6"));
    Replace("[0-9]+", "<\\0>\\t\\\\", {{"ReplaceAll", true}, {"SearchFromCaret", false}});
    QCOMPARE(editor->text(), QStringLiteral("; <12>\t\\:x; <345>\t\\:y\n; z = <6>\t\\"));
    Replace("(", "(", {{"SearchRegularExpression", false}, {"ReplaceAll", true}, {"SearchFromCaret", false}});
    QCOMPARE(Beeps(), 3);  // unticked, the same text is searched literally
  }

  // A pattern that backtracks without end on a long line gives up instead of taking the editor down.
  void runawayExpressionFindsNothing() {
    TEditor* editor = Tab(QString(100000, u'a') + u'\n');
    // The text has no "c", so every match attempt fails. The test needs one beep and all 100001
    // characters left as they were.
    Replace("(a|aa)*c", "x", {{"SearchRegularExpression", true}, {"ReplaceAll", true}});
    QCOMPARE(Beeps(), 1);
    QCOMPARE(editor->text().size(), 100001);
  }

  void lettersBeyondAsciiMatchInAnyCase() {
    TEditor* editor = Tab("Bär BÄR bär");
    Replace("bär", "X", {{"ReplaceAll", true}});
    QCOMPARE(editor->text(), QStringLiteral("X X X"));
    // The literal is fed as UTF-8 bytes, the same text the tab was first given.
    editor->LoadUtf8Text("Bär BÄR bär");
    // Case-sensitive, only the lower-case "bär" at the end matches.
    Replace("bär", "X", {{"ReplaceAll", true}, {"SearchCaseSensitive", true}, {"SearchFromCaret", false}});
    QCOMPARE(editor->text(), QStringLiteral("Bär BÄR X"));
  }

  void replaceAllOnABigFileIsOneUndoStep() {
    constexpr int kLines = 100000;
    QString text;
    for (int i = 0; i < kLines; ++i) text += QStringLiteral("\tmovf count,w ; line %1\n").arg(i);
    TEditor* editor = Tab(text);
    Replace("count", "counter", {{"ReplaceAll", true}, {"SearchFromCaret", false}});
    const QString replaced = editor->text();
    QCOMPARE(replaced.count(u"counter,w"_qs), kLines);
    // Each of the 100000 replacements of "count" by "counter" adds two characters.
    QCOMPARE(replaced.size(), text.size() + 2 * kLines);
    // A single undo restores the whole original text, which shows that the replace-all was one
    // undo step.
    Trigger("BM_Undo");
    QCOMPARE(editor->text(), text);
  }
};

QTEST_MAIN(TSearchTest)
#include "MainUnit_Search_test.moc"
