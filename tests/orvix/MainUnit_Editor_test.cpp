// The editor inside the window: status panels, undo steps, the window's keys, the tab row's mouse.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "OrvixFixture.h"

// Each slot runs on a fresh window built by SetUp in init and torn down in cleanup.
class TEditorTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  QTabWidget* Pages() const { return form->findChild<QTabWidget*>(QStringLiteral("SeitenContainer")); }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void statusPanelsFollowTheActiveEditor() {
    WriteFile("a.pic", "ab\n\tcd");
    TEditor* editor = Open(Path("a.pic"));
    // Panels: 0 the program name, 1 "line: column" in fixed-width fields, 2 the modified flag, 3
    // the insert mode, 4 a message.
    QCOMPARE(form->StatusPanelText(0), QStringLiteral("Orvix 2.01"));
    QCOMPARE(form->StatusPanelText(1), QStringLiteral("      1:  1 "));
    QCOMPARE(form->StatusPanelText(2), QString());
    QCOMPARE(form->StatusPanelText(3), QStringLiteral("Einfügen"));

    form->SetStatusPanelText(4, QStringLiteral("Meldung"));
    // The text "\tcd" plus "e": the tab moves to column 9, "cde" fills 9 to 11, so the caret ends
    // at column 12.
    TypeAtEnd(editor, "e");  // line 2 after a tab stop of 8 and "cde"
    QCOMPARE(form->StatusPanelText(1), QStringLiteral("      2: 12 "));
    QCOMPARE(form->StatusPanelText(2), QStringLiteral("Geändert"));
    // Typing clears the message that was in panel 4.
    QCOMPARE(form->StatusPanelText(4), QString());

    QTest::keyClick(editor, Qt::Key_Insert);
    QCOMPARE(form->StatusPanelText(3), QStringLiteral("Überschreiben"));
    QTest::keyClick(editor, Qt::Key_Insert);
    QCOMPARE(form->StatusPanelText(3), QStringLiteral("Einfügen"));

    // A new tab shows its own state, unmodified at 1:1. Returning to tab 0 shows "Geändert" again.
    Trigger("FM_Neu");  // switching tabs shows the new tab's state
    QCOMPARE(form->StatusPanelText(2), QString());
    QCOMPARE(form->StatusPanelText(1), QStringLiteral("      1:  1 "));
    Pages()->setCurrentIndex(0);
    QCOMPARE(form->StatusPanelText(2), QStringLiteral("Geändert"));
  }

  // Each edit is a step of its own: one undo must not take back everything since the tab opened.
  void undoAndRedoGoOneStepAtATime() {
    WriteFile("a.pic", "base\n");
    TEditor* editor = Open(Path("a.pic"));
    TypeAtEnd(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "X");
    QCOMPARE(editor->text(), QStringLiteral("base\nXabc"));
    // One undo removes only the X typed after Home, not "abc" as well.
    Trigger("BM_Undo");
    QCOMPARE(editor->text(), QStringLiteral("base\nabc"));
    Trigger("TBAR_Undo");
    // Undoing back to the loaded text clears the modified flag and panel 2. Another undo finds
    // nothing left to take back.
    QCOMPARE(editor->text(), QStringLiteral("base\n"));  // loading the file is not undoable
    QVERIFY(!editor->isModified());
    QCOMPARE(form->StatusPanelText(2), QString());
    Trigger("BM_Undo");
    QCOMPARE(editor->text(), QStringLiteral("base\n"));
    // Redo brings back "abc" and sets the modified state again.
    Trigger("BM_Redo");
    QCOMPARE(editor->text(), QStringLiteral("base\nabc"));
    QCOMPARE(form->StatusPanelText(2), QStringLiteral("Geändert"));
  }

  void windowKeysReachTheirCommandsFromTheEditor_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("F2") << QKeyCombination(Qt::Key_F2) << "FM_Speichern";
    QTest::newRow("F3") << QKeyCombination(Qt::Key_F3) << "FM_Oeffnen";
    QTest::newRow("F9") << QKeyCombination(Qt::Key_F9) << "PM_Assemblieren";
    QTest::newRow("Shift+Del") << (Qt::SHIFT | Qt::Key_Delete) << "BM_Cut";
    QTest::newRow("Ctrl+Ins") << (Qt::CTRL | Qt::Key_Insert) << "BM_Copy";
    QTest::newRow("Shift+Ins") << (Qt::SHIFT | Qt::Key_Insert) << "BM_Insert";
    QTest::newRow("Ctrl+A") << (Qt::CTRL | Qt::Key_A) << "BM_SelectAll";
    QTest::newRow("Ctrl+F") << (Qt::CTRL | Qt::Key_F) << "SM_Suchen";
    QTest::newRow("Ctrl+R") << (Qt::CTRL | Qt::Key_R) << "SM_Ersetzen";
    QTest::newRow("Ctrl+L") << (Qt::CTRL | Qt::Key_L) << "SM_Wiederholen";
  }

  void windowKeysReachTheirCommandsFromTheEditor() {
    QFETCH(QKeyCombination, key);
    QFETCH(QString, action);
    WriteFile("a.pic", "line one\nline two\n");
    TEditor* editor = Open(Path("a.pic"));
    // The window is made active and awaited, since window-wide shortcuts reach their actions only
    // in the active window.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* command = form->findChild<QAction*>(action);
    QVERIFY(command);
    QSignalSpy triggered(command, &QAction::triggered);
    QTest::keyClick(editor, key.key(), key.keyboardModifiers());
    // Exactly one trigger: the editor neither swallows the key nor handles it a second time.
    QCOMPARE(triggered.count(), 1);
  }

  void rightClickOnATabOffersToCloseIt() {
    WriteFile("a.pic", "a\n");
    WriteFile("b.pic", "b\n");
    Open(Path("a.pic"));
    Open(Path("b.pic"));
    form->SetStatusPanelText(4, QStringLiteral("Meldung"));
    QTabBar* bar = Pages()->tabBar();
    const QPoint onFirst = bar->tabRect(0).center();
    // A right-click on the first tab clears panel 4, activates that tab and opens the close popup
    // for its file.
    QTest::mouseClick(bar, Qt::RightButton, {}, onFirst);
    QCOMPARE(form->StatusPanelText(4), QString());
    QCOMPARE(form->ActiveTab(), form->Tab(0));
    QMenu* popup = form->TabPopup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->actions().size(), 1);
    QCOMPARE(popup->actions().first()->text(), QStringLiteral("Datei \"%1\" schliessen").arg(Path("a.pic")));
    // The popup's position comes from TabPopupPos applied to the click's y in the tab widget's
    // coordinates.
    QCOMPARE(popup->pos(), form->TabPopupPos(bar->mapTo(Pages(), onFirst).y()));
    popup->actions().first()->trigger();
    popup->close();
    QCOMPARE(form->TabCount(), 1);
    QCOMPARE(form->Tab(0)->FileName(), Path("b.pic"));
  }

  void rightClickBesideTheTabsOnlyClearsPanel4() {
    Trigger("FM_Neu");
    Trigger("FM_Neu");
    form->SetStatusPanelText(4, QStringLiteral("Meldung"));
    QTabBar* bar = Pages()->tabBar();
    const QPoint beside(bar->geometry().right() + 40, bar->geometry().center().y());
    // A right-click beside the tab row only clears panel 4. No popup opens, and the second new tab
    // stays active.
    QTest::mouseClick(Pages(), Qt::RightButton, {}, beside);
    QCOMPARE(form->StatusPanelText(4), QString());
    QVERIFY(!form->TabPopup()->isVisible());
    QCOMPARE(form->ActiveTab(), form->Tab(1));
  }

  // Counting what changed is costly in long texts, so the editor reports text changes only while
  // assistive technology listens; its accessible interface is QScintilla's full one from then on.
  void assistiveTechnologyHearsTheTextWhileItListens() {
    Trigger("FM_Neu");
    TEditor* editor = form->ActiveTab()->Editor();
    QSignalSpy changes(editor, &QsciScintilla::textChanged);
    TypeAtEnd(editor, "a");
    // While no assistive technology listens, the editor gives no text interface and emits no
    // textChanged.
    QVERIFY(!QAccessible::queryAccessibleInterface(editor)->textInterface());
    QCOMPARE(changes.count(), 0);

    QAccessible::setActive(true);
    // If a check fails, the guard switches listening off again, so later tests start inactive.
    auto stopListening = qScopeGuard([] { QAccessible::setActive(false); });
    TypeAtEnd(editor, "b");
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(editor);
    QVERIFY(heard && heard->textInterface());
    QCOMPARE(heard->textInterface()->text(0, heard->textInterface()->characterCount()), QStringLiteral("ab"));
    QCOMPARE(changes.count(), 1);
    // An editor created while listening is on emits textChanged from its first edit.
    Trigger("FM_Neu");  // an editor made while someone listens reports at once
    QSignalSpy newChanges(form->ActiveTab()->Editor(), &QsciScintilla::textChanged);
    TypeAtEnd(form->ActiveTab()->Editor(), "c");
    QCOMPARE(newChanges.count(), 1);

    stopListening.dismiss();
    QAccessible::setActive(false);
    // Once listening stops, typing still edits the text but emits no more signals.
    TypeAtEnd(editor, "d");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(editor->text(), QStringLiteral("abd"));
  }

  // The gutter follows the line count as the user types, reported or not.
  void theGutterWidensWithTheLineCount() {
    // 9998 newlines make 9999 lines, the most with four digits.
    WriteFile("a.pic", QByteArray(9998, '\n'));
    TEditor* editor = Open(Path("a.pic"));
    QCOMPARE(editor->lines(), 9999);
    const int narrow = editor->marginWidth(0);
    TypeAtEnd(editor, "\r");
    QCOMPARE(editor->lines(), 10000);
    // The 10000th line needs a fifth digit. QTRY_VERIFY waits because the gutter may widen only
    // after events are processed.
    QTRY_VERIFY(editor->marginWidth(0) > narrow);
  }

  void everyCommandWithoutATabDoesNothing() {
    for (QAction* menu : form->menuBar()->actions()) {
      for (QAction* action : menu->menu()->actions()) {
        const QString name = action->objectName();
        // New and Exit are skipped, since they would open a tab or close the window. Separators
        // and submenu entries have no command.
        if (action->isSeparator() || action->menu() || name == u"FM_Neu" || name == u"FM_Beenden") continue;
        action->trigger();
      }
    }
    QCOMPARE(form->TabCount(), 0);
    // With no tab open, no command may ask, inform or offer a save dialog, and the window must
    // stay open.
    QVERIFY(prompts->Messages.isEmpty());
    QVERIFY(prompts->Questions.isEmpty());
    QVERIFY(prompts->SavePresets.isEmpty());
    QVERIFY(form->isVisible());
  }
};

QTEST_MAIN(TEditorTest)
#include "MainUnit_Editor_test.moc"
