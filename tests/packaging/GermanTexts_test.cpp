// Qt's own texts in Orvix's dialogs are German whatever the locale the program runs under.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Editor.h"
#include "FileTabSheet.h"
#include "GermanQt.h"
#include "MainUnit.h"
#include "UiPrompts.h"

namespace {

// Runs `handle` on the next modal window that opens while `action` runs (it stays open otherwise).
void WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& handle) {
  // The modal already open at the start is ignored, so a nested call made inside a handler waits
  // for the next window, not the one being handled.
  QWidget* before = QApplication::activeModalWidget();
  QTimer poll;
  // The timer fires inside the nested event loop that the modal runs within action(); handle has
  // to close the modal, or action never returns.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before || !modal->isVisible()) return;
    // Stopping before handle keeps this poll from firing again while handle's own nested loops run
    // and a further modal, such as an overwrite question, is open.
    poll.stop();
    handle(modal);
  });
  poll.start(10);
  action();
  // If no modal opened, the timer stops here and handle never runs.
  poll.stop();
}

QStringList ButtonTexts(QMessageBox* box) {
  QStringList texts;
  // Mnemonic ampersands are dropped and the list is sorted, so comparisons ignore shortcuts and
  // button order.
  for (QAbstractButton* button : box->buttons()) texts << button->text().remove(u'&');
  texts.sort();
  return texts;
}

void Click(QMessageBox* box, QMessageBox::StandardButton which) {
  QAbstractButton* button = box->button(which);
  QVERIFY(button);
  button->click();
}

}  // namespace

class TGermanTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid() && work_.isValid());
    // Settings go to a fresh config directory through the XDG variable and relative files go to a
    // fresh work directory, so the user's own files stay untouched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    QDir::setCurrent(work_.path());
    // The run really is under the locale it was registered with.
    QCOMPARE(QLocale::system().name(), qEnvironmentVariable("ZOVIV_TEST_LOCALE"));
    // Both catalogues have to load, or the German checks below would pass or fail for the wrong
    // reason.
    QCOMPARE(InstallGermanQtTexts(), QStringList({"qtbase_de", "qscintilla_de"}));
  }

  void unsavedBoxOffersJaAndNein() {
    TMainForm form;
    form.show();
    form.findChild<QAction*>(QStringLiteral("FM_Neu"))->trigger();
    // Changing the new tab's text marks it unsaved, so closing the page asks first; answering No
    // discards it and leaves no tab.
    form.ActiveTab()->Editor()->setText(QStringLiteral("geändert"));
    QString caption;
    QStringList buttons;
    WithModal([&] { form.findChild<QAction*>(QStringLiteral("FM_Seiteschliessen"))->trigger(); },
              [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                caption = box->windowTitle();
                buttons = ButtonTexts(box);
                Click(box, QMessageBox::No);
              });
    QCOMPARE(caption, QStringLiteral("Nicht gespeichert"));
    QCOMPARE(buttons, QStringList({"Ja", "Nein"}));
    QCOMPARE(form.TabCount(), 0);
  }

  void saveDialogAsksInGermanBeforeOverwriting() {
    // The target exists, empty, so that Save makes Qt ask about overwriting inside the file
    // dialog.
    const QString existing = work_.filePath(QStringLiteral("da.pic"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TDialogPrompts prompts;
    QString accept;
    QString question;
    QStringList buttons;
    QString chosen;
    WithModal([&] { chosen = prompts.SaveFileName(existing); },
              [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY2(dialog, "the save dialog is Qt's own");
                auto* box = dialog->findChild<QDialogButtonBox*>();
                QVERIFY(box);
                QPushButton* save = box->button(QDialogButtonBox::Save);
                QVERIFY(save);
                accept = save->text().remove(u'&');
                WithModal([&] { save->click(); },
                          [&](QWidget* inner) {
                            auto* overwrite = qobject_cast<QMessageBox*>(inner);
                            QVERIFY(overwrite);
                            question = overwrite->text();
                            buttons = ButtonTexts(overwrite);
                            // Yes confirms the overwrite, so the file dialog accepts and
                            // SaveFileName returns the existing path.
                            Click(overwrite, QMessageBox::Yes);
                          });
              });
    QCOMPARE(accept, QStringLiteral("Speichern"));
    QVERIFY2(question.contains(QStringLiteral("existiert bereits")), qPrintable(question));
    QCOMPARE(buttons, QStringList({"Ja", "Nein"}));
    QCOMPARE(chosen, existing);
  }

  void printDialogIsGerman() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QString title;
    WithModal([&] { dialog.exec(); },
              [&](QWidget* modal) {
                title = modal->windowTitle();
                // Rejecting ends exec so the test can go on.
                qobject_cast<QDialog*>(modal)->reject();
              });
    QCOMPARE(title, QStringLiteral("Drucken"));
  }

 private:
  // Both directories are removed along with the test object.
  QTemporaryDir config_;
  QTemporaryDir work_;
};

QTEST_MAIN(TGermanTextsTest)
#include "GermanTexts_test.moc"
