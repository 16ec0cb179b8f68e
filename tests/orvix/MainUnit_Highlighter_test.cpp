// HilitCombo in the window: the names found in the Syntax folders, switching every tab, the built-in
// table, damaged files, and styling only what is shown.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "Highlighter.h"
#include "OrvixFixture.h"
#include "SynAnySyn.h"

namespace {

using Sci = QsciScintillaBase;
// Styles are numbered by TAnySynAttr, so the comment attribute's value is also the Scintilla style
// number that comment text gets.
constexpr int kComment = static_cast<int>(TAnySynAttr::Comment);

// The platform's 00BBGGRR number Scintilla keeps for `color`.
long Bgr(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

}  // namespace

// init places syntax files in a temporary installed folder reached through XDG_DATA_DIRS and in
// the user's Syntax config folder. cleanup tears the window down first, then removes the folder
// and the variable.
class THighlighterTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> places_;

  QComboBox* Combo() const { return form->findChild<QComboBox*>(QStringLiteral("HilitCombo")); }
  // These are the rules of the highlighter currently in use by the window, compared against
  // DesignedRules or BuiltinRules.
  const TAnySynRules& Rules() const { return form->Highlighter()->SynAnySyn()->Rules(); }

  // Writes `bytes` as `name` into the folder `dir` (made when missing).
  static void Place(const QString& dir, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(dir);
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(name));
  }

  // Builds a minimal syntax file: a CommentStyle naming the comment kinds, and a Comment section
  // that sets only the foreground colour.
  static QByteArray CommentFile(const char* colour, const char* styles = "Asm") {
    return QByteArray("[Settings]\nCommentStyle=") + styles + "\n[Comment]\nForeground=" + colour + "\n";
  }

  // Combo changes take effect only after the window has been activated once, as
  // changesCountOnlyAfterTheFirstActivation shows, so slots that switch call this first.
  void Activate() {
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  // Shows the tab's editor and lets it paint, which styles what it shows.
  TEditor* ShowTab(int index) const {
    form->findChild<QTabWidget*>(QStringLiteral("SeitenContainer"))->setCurrentIndex(index);
    TEditor* editor = form->Tab(index)->Editor();
    Paint(editor);
    return editor;
  }

  // Scintilla scrolls on the next turn of the event loop; the paint after that styles what it shows.
  void Paint(TEditor* editor) const {
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    editor->viewport()->repaint();
  }

  // Line and column are turned into a document position, and the style Scintilla stored there is
  // read. A 0 there reads as unstyled text in onlyWhatIsShownGetsStyled.
  static int StyleAt(TEditor* editor, int line, int column = 0) {
    const long pos = editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) + column;
    return static_cast<int>(editor->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
  }

 private slots:
  // The user's folder holds pas.ini, pas.old.ini, c.ini and a damaged file; the installed folder
  // another c.ini and prn.ini.
  void init() {
    // The temporary folder and XDG_DATA_DIRS are set up before SetUp, and the installed files are
    // placed then too. The user's files are written by the callback given to SetUp.
    places_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_DIRS", places_->path().toUtf8());
    const QString installed = places_->filePath(QStringLiteral("orvix/Syntax"));
    Place(installed, QStringLiteral("c.ini"), CommentFile("#123456", "Cpp"));
    Place(installed, QStringLiteral("prn.ini"), CommentFile("#654321"));
    SetUp([this] {
      const QString user = ConfigPath(QStringLiteral("Syntax"));
      Place(user, QStringLiteral("pas.ini"), CommentFile("#FF0000", "Pascal"));
      Place(user, QStringLiteral("pas.old.ini"), CommentFile("#00FF00"));
      Place(user, QStringLiteral("c.ini"), CommentFile("#0000FF", "Cpp"));
      // The length 14 is given explicitly because the bytes start with a zero, which would
      // otherwise end the array at once.
      Place(user, QStringLiteral("kaputt.ini"), QByteArray("\x00\xFF\xFE garbage [[", 14));
    });
  }

  void cleanup() {
    TearDown();
    places_.reset();
    qunsetenv("XDG_DATA_DIRS");
  }

  // Without a choice, the combo shows "PIC intern" with DesignedRules. On the painted line, column
  // 8 gets the Object style, column 14 String and column 19 Comment.
  void startsInTheDesignedLook() {
    QCOMPARE(Combo()->currentText(), QStringLiteral("PIC intern"));
    QVERIFY(Rules() == DesignedRules());
    WriteFile("blink.pic", "start:  movlw 'A'  ; comment\n");
    TEditor* editor = Open(Path("blink.pic"));
    Paint(editor);
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(kComment)),
             Bgr(QColor(0x80, 0x80, 0)));
    QCOMPARE(StyleAt(editor, 0, 8), static_cast<int>(TAnySynAttr::Object));
    QCOMPARE(StyleAt(editor, 0, 14), static_cast<int>(TAnySynAttr::String));
    QCOMPARE(StyleAt(editor, 0, 19), kComment);
  }

  // Both folders feed one list after "PIC intern", each name once, including the damaged file. For
  // c the user's file wins (blue, not #123456), and pas.old.ini does not replace pas.
  void comboListsEveryNameOnceAndTheUsersFileWins() {
    Activate();
    QStringList items;
    for (int i = 0; i < Combo()->count(); ++i) items << Combo()->itemText(i);
    QCOMPARE(items.first(), QStringLiteral("PIC intern"));
    for (const char* name : {"c", "kaputt", "pas", "prn"}) QCOMPARE(items.count(QLatin1String(name)), 1);

    Combo()->setCurrentText(QStringLiteral("pas"));  // pas.ini, not pas.old.ini
    QCOMPARE(Rules().Look(TAnySynAttr::Comment).Foreground, QColor(0xFF, 0, 0));
    QCOMPARE(Rules().CommentStyles, unsigned{csPascal});
    Combo()->setCurrentIndex(static_cast<int>(items.indexOf(QStringLiteral("c"))));
    QCOMPARE(Rules().Look(TAnySynAttr::Comment).Foreground, QColor(0, 0, 0xFF));
    Combo()->setCurrentIndex(static_cast<int>(items.indexOf(QStringLiteral("prn"))));
    QCOMPARE(Rules().Look(TAnySynAttr::Comment).Foreground, QColor(0x65, 0x43, 0x21));
  }

  // A window that was never activated ignores the combo and keeps DesignedRules. The fixture
  // window, once activated, applies the same change.
  void changesCountOnlyAfterTheFirstActivation() {
    TMainForm fresh(std::make_unique<TFakePrompts>());
    auto* combo = fresh.findChild<QComboBox*>(QStringLiteral("HilitCombo"));
    combo->setCurrentText(QStringLiteral("c"));
    QVERIFY(fresh.Highlighter()->SynAnySyn()->Rules() == DesignedRules());
    Activate();
    Combo()->setCurrentText(QStringLiteral("c"));
    QCOMPARE(Rules().CommentStyles, unsigned{csCpp});
  }

  void switchingRestylesEveryTab() {
    Activate();
    for (const char* name : {"a.pic", "b.pic", "c.pic"}) {
      WriteFile(name, "; semicolon\n// slashes\n");
      Open(Path(name));
    }
    for (int i = 0; i < 3; ++i) {
      TEditor* editor = ShowTab(i);
      QCOMPARE(StyleAt(editor, 0), kComment);
      QVERIFY(StyleAt(editor, 1) != kComment);
    }
    Combo()->setCurrentText(QStringLiteral("c"));
    for (int i = 0; i < 3; ++i) {
      TEditor* editor = ShowTab(i);
      QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(kComment)),
               Bgr(QColor(0, 0, 0xFF)));
      QVERIFY2(StyleAt(editor, 0) != kComment, qPrintable(QString::number(i)));
      QCOMPARE(StyleAt(editor, 1), kComment);
    }
  }

  // Typing into the editable combo changes nothing while no file matches: "PIC inter" keeps the c
  // rules. The final "n" completes the built-in name and restores BuiltinRules.
  void typingPicInternRestoresTheBuiltinTable() {
    Activate();
    Combo()->setCurrentText(QStringLiteral("c"));
    QLineEdit* edit = Combo()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("PIC inter"));
    QCOMPARE(Rules().CommentStyles, unsigned{csCpp});  // no file of any of these names
    QTest::keyClicks(edit, QStringLiteral("n"));
    QCOMPARE(Combo()->currentText(), QStringLiteral("PIC intern"));
    QVERIFY(Rules() == BuiltinRules());
  }

  // A damaged file, a name with no file, and a relative path leading out of the Syntax folders
  // each leave the rules exactly as they were.
  void damagedOrMissingFilesKeepTheColours_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("damaged") << "kaputt";
    QTest::newRow("missing") << "gibtsnicht";
    QTest::newRow("outside the folders") << "../config/orvix/Syntax/pas";
  }

  void damagedOrMissingFilesKeepTheColours() {
    QFETCH(QString, name);
    Activate();
    Combo()->setCurrentText(QStringLiteral("c"));
    const TAnySynRules before = Rules();
    Combo()->setCurrentText(name);
    QVERIFY(Rules() == before);
  }

  // QsciScintilla::setFont does nothing while a highlighter is attached; SetEditorFont reaches every style.
  void editorFontReachesEveryStyle() {
    form->Highlighter()->SetBuiltinHighlighter();
    TEditor* editor = Open(Path("a.pic"));
    QFont font = editor->font();
    font.setPointSize(17);
    TSynAnySyn::SetEditorFont(*editor, font);
    // Style 0, comment, object and STYLE_DEFAULT all take the 17-point size. The comment's italic
    // from the built-in rules survives the font change, while style 0 stays upright.
    for (int style : {0, kComment, static_cast<int>(TAnySynAttr::Object), static_cast<int>(Sci::STYLE_DEFAULT)})
      QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETSIZE, static_cast<unsigned long>(style)), 17L);
    QVERIFY(editor->SendScintilla(Sci::SCI_STYLEGETITALIC, static_cast<unsigned long>(kComment)));
    QVERIFY(!editor->SendScintilla(Sci::SCI_STYLEGETITALIC, 0UL));
  }

  // A long file shown at its end has its middle unstyled; the middle is styled once it is shown.
  void onlyWhatIsShownGetsStyled() {
    // There are 20000 identical lines, each with the mnemonic at column 8 and a comment at column
    // 24.
    QByteArray text;
    for (int i = 0; i < 20000; ++i) text += "        movlw   1       ; line\n";
    WriteFile("long.pic", text);
    TEditor* editor = Open(Path("long.pic"));
    editor->SendScintilla(Sci::SCI_DOCUMENTEND);
    Paint(editor);
    QCOMPARE(StyleAt(editor, 19990, 24), kComment);
    QCOMPARE(StyleAt(editor, 10000, 24), 0);
    editor->SendScintilla(Sci::SCI_GOTOLINE, 10000UL);
    Paint(editor);
    QCOMPARE(StyleAt(editor, 10000, 24), kComment);
    QCOMPARE(StyleAt(editor, 10000, 8), static_cast<int>(TAnySynAttr::Object));

    QCOMPARE(StyleAt(editor, 5000, 24), 0);  // printing asks for everything up to a point
    form->Highlighter()->SynAnySyn()->StyleTo(*editor, editor->SendScintilla(Sci::SCI_GETLENGTH));
    QCOMPARE(StyleAt(editor, 5000, 24), kComment);
  }
};

QTEST_MAIN(THighlighterTest)
#include "MainUnit_Highlighter_test.moc"
