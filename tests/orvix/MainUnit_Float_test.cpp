// The float converter on the tool bar, typed into as a user would.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "OrvixFixture.h"

// Each slot types into FloatEdit and reads FloatResult, on a window built by the fixture's SetUp.
class TFloatTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  QLineEdit* Edit() const { return form->findChild<QLineEdit*>(QStringLiteral("FloatEdit")); }
  QString Result() const { return form->findChild<QLineEdit*>(QStringLiteral("FloatResult"))->text(); }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // The result is recomputed on every change of the text, whether from a key or from setText. An
  // entry that does not read yet, such as "10e" or "0,1" with a comma, leaves it empty. "10e-1"
  // shows the same as "1", and the converter opens no tab.
  void resultFollowsEveryKeystroke() {
    QTest::keyClicks(Edit(), "1");
    QCOMPARE(Result(), QStringLiteral("Exp: 81 Mant: 00 00 00 00 00 00"));
    QTest::keyClicks(Edit(), "0");
    QCOMPARE(Result(), QStringLiteral("Exp: 84 Mant: 20 00 00 00 00 00"));
    QTest::keyClicks(Edit(), "e");  // on the way to 10e3
    QCOMPARE(Result(), QString());
    QTest::keyClicks(Edit(), "-1");
    QCOMPARE(Result(), QStringLiteral("Exp: 81 Mant: 00 00 00 00 00 00"));
    Edit()->clear();
    QCOMPARE(Result(), QString());
    // The comma is not taken as a decimal point, so the result stays empty, while the same value
    // with a dot converts.
    QTest::keyClicks(Edit(), "0,1");
    QCOMPARE(Result(), QString());
    Edit()->setText(QStringLiteral("0.1"));  // a paste
    QCOMPARE(Result(), QStringLiteral("Exp: 7D Mant: 4C CC CC CC CC CC"));
    QCOMPARE(form->TabCount(), 0);
  }

  // The copy action is enabled only while a result is shown. It puts a DATA line on the clipboard,
  // one hexadecimal byte per entry with an h suffix, and a byte starting with a letter gets a
  // leading 0, as 0B0h shows.
  void copiesTheBytesAsADataLine() {
    auto* copy = form->findChild<QAction*>(QStringLiteral("FloatResultCopyData"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Als DATA-Zeile kopieren"));
    QVERIFY(!copy->isEnabled());
    QTest::keyClicks(Edit(), "-2.75");
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("DATA 82h, 0B0h, 00h, 00h, 00h, 00h, 00h"));
    QTest::keyClicks(Edit(), "x");
    QVERIFY(!copy->isEnabled());
  }

  void contextMenuOffersTheDataLine() {
    QStringList entries;
    // The context menu runs its own event loop inside sendEvent. This zero-delay timer fires
    // within that loop, records the menu's entries and closes the menu, so sendEvent returns.
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (const QAction* action : menu->actions()) entries << action->text();
      menu->close();
    });
    auto* result = form->findChild<QLineEdit*>(QStringLiteral("FloatResult"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), result->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(result, &event);
    QVERIFY(entries.contains(QStringLiteral("Als DATA-Zeile kopieren")));
  }
};

QTEST_MAIN(TFloatTest)
#include "MainUnit_Float_test.moc"
