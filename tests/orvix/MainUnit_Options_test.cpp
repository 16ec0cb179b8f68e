// The editor options through the real window: what the ini and the key file hold, what the editors
// do with it, "Optionen", and the helpers that read and write the stored texts.
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QCheckBox>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include "EditorSettings.h"
#include "Highlighter.h"
#include "IniFile.h"
#include "IniOpts.h"
#include "Keystrokes.h"
#include "OrvixFixture.h"
#include "SynAnySyn.h"

namespace {

// Returns the key bound to `command` in the editor's standard command set, in the combined key
// form.
int KeyOf(TEditor* editor, QsciCommand::Command command) { return editor->standardCommands()->find(command)->key(); }

using Sci = QsciScintillaBase;
constexpr int kIdentifier = static_cast<int>(TAnySynAttr::Identifier);  // no colour of its own in "PIC intern"

// How the editor draws text of `style`, as Scintilla holds it.
struct TShownStyle {
  QString Family;
  int Size = 0;
  bool Bold = false;
  bool Italic = false;
  QColor Text;
  // This is the style's background colour, read from SCI_STYLEGETBACK.
  QColor Paper;
};

// Reverses Bgr: the low byte is red, the next byte green, the third blue.
QColor FromBgr(long bgr) { return QColor(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF); }

// Reads a style's face, size, weight, slant and colours straight from Scintilla, so checks see
// what gets drawn rather than what QsciScintilla was asked for.
TShownStyle ShownStyle(TEditor* editor, int style) {
  const auto get = [editor, style](unsigned int message) {
    return editor->SendScintilla(message, static_cast<unsigned long>(style));
  };
  // SCI_STYLEGETFONT with a null buffer returns the name's length, and the second call fills a
  // buffer of that size.
  QByteArray family(static_cast<int>(editor->SendScintilla(Sci::SCI_STYLEGETFONT, style, static_cast<char*>(nullptr))),
                    '\0');
  editor->SendScintilla(Sci::SCI_STYLEGETFONT, style, family.data());
  return {QString::fromUtf8(family),           static_cast<int>(get(Sci::SCI_STYLEGETSIZE)),
          get(Sci::SCI_STYLEGETBOLD) != 0,     get(Sci::SCI_STYLEGETITALIC) != 0,
          FromBgr(get(Sci::SCI_STYLEGETFORE)), FromBgr(get(Sci::SCI_STYLEGETBACK))};
}

}  // namespace

// Each slot starts from the fixture's SetUp. StartWith replaces that window with one started on a
// chosen Editor section.
class TOptionsTest : public QObject, protected TOrvixFixture {
  Q_OBJECT

  QString EditorValue(const QString& key) const {
    // The ini is read from disk, so values the window writes are seen only after form->close().
    TIniFile ini(ConfigPath(QStringLiteral("orvix.ini")));
    QString error;
    if (!ini.Load(error)) qFatal("cannot read the ini");
    return ini.ReadString(QStringLiteral("Editor"), key, QStringLiteral("<missing>"));
  }

  // Starts with `editorSection` as the ini's section "Editor".
  void StartWith(const QByteArray& editorSection) {
    WriteConfig("orvix.ini", "[Editor]\n" + editorSection);
    // The window built by SetUp is dropped, and Start builds a new one on the freshly written ini.
    form.reset();
    Start();
  }

  const EditorOptions& Options() const { return form->EditorSettings().Options(); }

  // "Optionen" with `user` acting in the dialog; returns what `user` returns (accept or reject).
  void RunOptions(const std::function<int(QDialog&)>& user) {
    // OnModal is set only around this one trigger, so later modal dialogs are not driven by
    // `user`.
    prompts->OnModal = user;
    Trigger("BM_Optionen");
    prompts->OnModal = nullptr;
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // With nothing stored, closing writes every Editor key with its default, in the fixed order
  // checked below. The key file Orvix.kst is written too, with a line for LineDown: its number, a
  // tab, "Down", two tabs and a comment marker.
  void aFreshStartWritesTheDefaultsAndTheKeyFile() {
    form->close();
    QCOMPARE(EditorValue("Options"), QStringLiteral("92006C02"));
    QCOMPARE(EditorValue("GutterOpts"), QStringLiteral("$39"));
    QCOMPARE(EditorValue("RightEdge"), QStringLiteral("80, $00C0C0C0"));
    QCOMPARE(EditorValue("Caret"), QStringLiteral("0, 3"));
    QCOMPARE(EditorValue("Beeps"), QStringLiteral("4"));
    QCOMPARE(EditorValue("Color"), QStringLiteral("$80000005"));
    QCOMPARE(EditorValue("GutterColor"), QStringLiteral("$8000000F"));
    QCOMPARE(EditorValue("LineSpacing"), QStringLiteral("1"));
    TIniFile ini(ConfigPath("orvix.ini"));
    QString error;
    QVERIFY(ini.Load(error));
    QCOMPARE(ini.Keys("Editor"),
             (QStringList{"Options", "BookmarkEnaKeys", "BookmarkGlyphsVisible", "Color", "Font", "LineSpacing",
                          "GutterOpts", "GutterFont", "GutterColor", "RightEdge", "Caret", "Beeps"}));
    const QByteArray keys = ReadConfig("Orvix.kst");
    QVERIFY(keys.contains(QStringLiteral("%1\tDown\t\t# ").arg(QsciCommand::LineDown).toUtf8()));
  }

  // Each stored text, read at start and written back at exit.
  void storedTextsAreReadAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::newRow("6 hex digits keep the default set") << QByteArray("Options=92006C\n") << "Options"
                                                       << "92006C02";
    QTest::newRow("no hex keeps the default set") << QByteArray("Options=9200XC02\n") << "Options"
                                                  << "92006C02";
    QTest::newRow("bits without effect are kept") << QByteArray("Options=FFFFFFFF\n") << "Options"
                                                  << "FFFFFFFF";
    QTest::newRow("lower case hex") << QByteArray("Options=0a000000\n") << "Options"
                                    << "0A000000";
    QTest::newRow("gutter $01 hides") << QByteArray("GutterOpts=$01\n") << "GutterOpts"
                                      << "$00";
    QTest::newRow("gutter $20 shows") << QByteArray("GutterOpts=$20\n") << "GutterOpts"
                                      << "$21";
    QTest::newRow("want tabs in bit 8") << QByteArray("GutterOpts=$139\n") << "GutterOpts"
                                        << "$139";
    QTest::newRow("gutter garbage") << QByteArray("GutterOpts=zz\n") << "GutterOpts"
                                    << "$39";
    QTest::newRow("beeps 9 is 4") << QByteArray("Beeps=9\n") << "Beeps"
                                  << "4";
    QTest::newRow("beeps 6") << QByteArray("Beeps=6\n") << "Beeps"
                             << "6";
    QTest::newRow("beeps garbage") << QByteArray("Beeps=x\n") << "Beeps"
                                   << "4";
    QTest::newRow("font") << QByteArray("Font=[BI], 0, $000000FF, 2, 12, Courier New\n") << "Font"
                          << "[BI], 0, $000000FF, 2, 12, Courier New";
    QTest::newRow("gutter font") << QByteArray("GutterFont=[US], 238, $00FF0000, 1, 8, DejaVu Sans\n") << "GutterFont"
                                 << "[US], 238, $00FF0000, 1, 8, DejaVu Sans";
    QTest::newRow("right edge") << QByteArray("RightEdge=72, $000000FF\n") << "RightEdge"
                                << "72, $000000FF";
    QTest::newRow("right edge half garbage") << QByteArray("RightEdge=x, $000000FF\n") << "RightEdge"
                                             << "80, $000000FF";
    QTest::newRow("caret") << QByteArray("Caret=3,1\n") << "Caret"
                           << "3, 1";
    QTest::newRow("caret garbage") << QByteArray("Caret=x, 9\n") << "Caret"
                                   << "0, 3";
    QTest::newRow("system colour kept") << QByteArray("Color=$8000000F\n") << "Color"
                                        << "$8000000F";
    QTest::newRow("colour") << QByteArray("Color=$00123456\n") << "Color"
                            << "$00123456";
    QTest::newRow("colour garbage") << QByteArray("Color=red\n") << "Color"
                                    << "$80000005";
    QTest::newRow("bookmark keys off") << QByteArray("BookmarkEnaKeys=0\n") << "BookmarkEnaKeys"
                                       << "0";
    QTest::newRow("bookmark keys: not 0 is on") << QByteArray("BookmarkEnaKeys=no\n") << "BookmarkEnaKeys"
                                                << "1";
  }

  // StartWith reads the row's value at start, close() writes the Editor section, and EditorValue
  // reads the key back.
  void storedTextsAreReadAndWrittenBack() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, key);
    QFETCH(QString, written);
    StartWith(stored);
    form->close();
    QCOMPARE(EditorValue(key), written);
  }

  // Margin 0 holds line numbers and margin 1 bookmark glyphs. The gutter bits decide both, and
  // BookmarkGlyphsVisible=0 hides only the glyphs.
  void gutterFlagsDecideWhatTheEditorShows_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("glyphs");
    QTest::newRow("defaults") << QByteArray() << true << true;
    QTest::newRow("bit 0 alone hides") << QByteArray("GutterOpts=$01\n") << false << false;
    QTest::newRow("bit 5 alone shows") << QByteArray("GutterOpts=$20\n") << true << true;
    QTest::newRow("no glyphs") << QByteArray("BookmarkGlyphsVisible=0\n") << true << false;
  }

  void gutterFlagsDecideWhatTheEditorShows() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, numbers);
    QFETCH(bool, glyphs);
    StartWith(stored);
    Trigger("FM_Neu");
    TEditor* editor = form->ActiveTab()->Editor();
    QCOMPARE(editor->marginWidth(0) > 0, numbers);
    QCOMPARE(editor->marginWidth(1) > 0, glyphs);
  }

  void lineNumbersWithLeadingZerosOrFromZero_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("third");
    QTest::newRow("leading zeros") << QByteArray("GutterOpts=$2D\n") << "0001"
                                   << "0003";
    QTest::newRow("zero start") << QByteArray("GutterOpts=$69\n") << "0"
                                << "2";
    QTest::newRow("both, auto size") << QByteArray("GutterOpts=$6F\n") << "00"
                                     << "02";
  }

  void lineNumbersWithLeadingZerosOrFromZero() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, first);
    QFETCH(QString, third);
    StartWith(stored);
    WriteFile("a.pic", "one\ntwo\nthree\n");
    TEditor* editor = Open(Path("a.pic"));
    // SCI_MARGINGETTEXT follows the same two calls as the font name: the length with a null
    // buffer, then the fill.
    const auto marginText = [editor](int line) {
      QByteArray text(static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, line,
                                                             static_cast<const char*>(nullptr))),
                      '\0');
      editor->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, line, text.data());
      return QString::fromLatin1(text);
    };
    QTRY_COMPARE(marginText(2), third);  // written once the lines are on screen
    QCOMPARE(marginText(0), first);
  }

  void aFontTextReachesTheEditor() {
    // The font text holds style letters in brackets, charset, colour, pitch, size and name. The
    // red text comes from $000000FF, and $00FFFF00 as Color gives the cyan paper.
    StartWith("Font=[BI], 0, $000000FF, 2, 12, Courier New\nColor=$00FFFF00\n");
    Trigger("FM_Neu");
    TEditor* editor = form->ActiveTab()->Editor();
    // These are the fields parsed from the stored Font text, checked before any look derived from
    // them.
    const TFontText& font = Options().Font;
    QVERIFY(font.Bold && font.Italic && !font.Underline && !font.StrikeOut);
    QCOMPARE(font.Charset, 0);
    QCOMPARE(font.Pitch, 2);
    QCOMPARE(font.Name, QStringLiteral("Courier New"));
    QCOMPARE(editor->font().family(), QStringLiteral("Courier New"));  // the base font, as chosen
    QVERIFY(editor->font().bold() && editor->font().italic() && editor->font().fixedPitch());
    // What shows: the font's face, size and colours; bold and italic of highlighted text come from the
    // highlighter's rules, which leave identifiers plain.
    const TShownStyle base = ShownStyle(editor, Sci::STYLE_DEFAULT);
    QCOMPARE(base.Family, QStringLiteral("Courier New"));
    QCOMPARE(base.Size, 12);
    QVERIFY(base.Bold && base.Italic);
    QCOMPARE(base.Text, QColor(Qt::red));
    QCOMPARE(base.Paper, QColor(Qt::cyan));
    // Identifiers have no colour of their own in "PIC intern", so they take the font's face, size
    // and colours but not its bold or italic.
    const TShownStyle identifier = ShownStyle(editor, kIdentifier);
    QCOMPARE(identifier.Family, QStringLiteral("Courier New"));
    QCOMPARE(identifier.Size, 12);
    QVERIFY(!identifier.Bold && !identifier.Italic);
    QCOMPARE(identifier.Text, QColor(Qt::red));
    QCOMPARE(identifier.Paper, QColor(Qt::cyan));
    QCOMPARE(ShownStyle(editor, static_cast<int>(TAnySynAttr::Comment)).Text, QColor(0x80, 0x80, 0));
    form->Highlighter()->SetBuiltinHighlighter();  // another highlighter keeps the options' look
    const TShownStyle switched = ShownStyle(editor, kIdentifier);
    QCOMPARE(switched.Family, QStringLiteral("Courier New"));
    QCOMPARE(switched.Size, 12);
    QCOMPARE(switched.Text, QColor(Qt::red));
    QCOMPARE(switched.Paper, QColor(Qt::cyan));
    QVERIFY(ShownStyle(editor, static_cast<int>(TAnySynAttr::Comment)).Italic);
  }

  // New tabs always get a fixed option set, with auto indent on and no tabs for indentation,
  // whatever Options says. Accepting "Optionen" gives the dialog's option set to open tabs, while
  // later new tabs again get the fixed set. A rejected dialog changes nothing, and untouched
  // options are written back as read.
  void newTabsGetTheFixedOptionSetOpenTabsTheDialogs() {
    StartWith("Options=00000000\n");  // no auto indent, tabs stay tabs
    Trigger("FM_Neu");
    TEditor* first = form->ActiveTab()->Editor();
    QVERIFY(first->autoIndent());
    QVERIFY(!first->indentationsUseTabs());
    RunOptions([](QDialog& dialog) {
      dialog.findChild<QSpinBox*>("RightEdgeEdit")->setValue(72);
      return int(QDialog::Accepted);
    });
    QCOMPARE(first->edgeColumn(), 72);
    QVERIFY(!first->autoIndent());  // the dialog's option set goes to the open tabs
    Trigger("FM_Neu");
    QCOMPARE(form->ActiveTab()->Editor()->edgeColumn(), 72);
    QVERIFY(form->ActiveTab()->Editor()->autoIndent());
    RunOptions([](QDialog& dialog) {
      dialog.findChild<QSpinBox*>("RightEdgeEdit")->setValue(40);
      return int(QDialog::Rejected);
    });
    QCOMPARE(first->edgeColumn(), 72);
    form->close();
    QCOMPARE(EditorValue("RightEdge"), QStringLiteral("72, $00C0C0C0"));
    QCOMPARE(EditorValue("Options"), QStringLiteral("00000000"));  // untouched options stay as read
  }

  // The stored choice sounds in the dialog's test button and on an assembler error.
  void theErrorSoundCanBeHeard_data() {
    // A missing Beeps and Beeps=9 both give kind 4, the Hand sound. 6 gives Default and 2 gives
    // Asterisk.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("beepKind");
    QTest::addColumn<TSoundKind>("sound");
    QTest::newRow("missing") << QByteArray() << 4 << TSoundKind::Hand;
    QTest::newRow("9 is critical stop") << QByteArray("Beeps=9\n") << 4 << TSoundKind::Hand;
    QTest::newRow("6 is the default beep") << QByteArray("Beeps=6\n") << 6 << TSoundKind::Default;
    QTest::newRow("2 is the asterisk") << QByteArray("Beeps=2\n") << 2 << TSoundKind::Asterisk;
  }

  // The dialog's test button and a failed assembly of a file that does not assemble play the same
  // sound, and prompts->Sounds records each in order.
  void theErrorSoundCanBeHeard() {
    QFETCH(QByteArray, stored);
    QFETCH(int, beepKind);
    QFETCH(TSoundKind, sound);
    StartWith(stored);
    QCOMPARE(form->EditorSettings().BeepKind(), beepKind);
    RunOptions([](QDialog& dialog) {
      dialog.findChild<QPushButton*>("BeepPlayButton")->click();
      return int(QDialog::Rejected);
    });
    QCOMPARE(prompts->Sounds, QList<TSoundKind>{sound});
    WriteFile("bogus.pic", "bogus\n");  // and an assembler error sounds the same
    Open(Path("bogus.pic"));
    Trigger("PM_Assemblieren");
    QCOMPARE(prompts->Sounds, QList<TSoundKind>({sound, sound}));
  }

  // A font, a colour and a key changed in "Optionen" reach the open tab at once and survive a restart.
  void whatTheDialogChangesSurvivesARestart() {
    WriteFile("a.pic", "one\ntwo\n");
    TEditor* editor = Open(Path("a.pic"));
    // toCombined packs key and modifiers into one int, the form KeyOf returns.
    const int altD = (Qt::ALT | Qt::Key_D).toCombined();
    prompts->Fonts << QFont(QStringLiteral("DejaVu Serif"), 14);
    prompts->Colors << QColor(0x12, 0x34, 0x56);
    RunOptions([altD](QDialog& dialog) {
      dialog.findChild<QPushButton*>("FontButton")->click();
      dialog.findChild<QPushButton*>("ColorButton")->click();
      auto* list = dialog.findChild<QTreeWidget*>("KeystrokeList");
      // The keystroke list keeps each command's number in UserRole of column 0. The LineDelete row
      // is selected before the new key is assigned.
      for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->data(0, Qt::UserRole).toInt() == QsciCommand::LineDelete)
          list->setCurrentItem(list->topLevelItem(row));
      dialog.findChild<QKeySequenceEdit*>("KeyEdit")->setKeySequence(QKeySequence(altD));
      dialog.findChild<QPushButton*>("AssignButton")->click();
      return int(QDialog::Accepted);
    });
    QCOMPARE(KeyOf(editor, QsciCommand::LineDelete), altD);
    QCOMPARE(ShownStyle(editor, kIdentifier).Family, QStringLiteral("DejaVu Serif"));
    QCOMPARE(ShownStyle(editor, kIdentifier).Paper, QColor(0x12, 0x34, 0x56));
    // Alt+D now deletes the caret's line, which after opening is the first, so "one\n" goes.
    QTest::keyClick(editor, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(editor->text(), QStringLiteral("two\n"));

    // After Restart, the binding, font and colour come back from the ini and Orvix.kst, and a new
    // editor shows them.
    Restart();
    Activate();
    editor = form->ActiveTab()->Editor();
    QCOMPARE(KeyOf(editor, QsciCommand::LineDelete), altD);
    const TShownStyle shown = ShownStyle(editor, kIdentifier);
    QCOMPARE(shown.Family, QStringLiteral("DejaVu Serif"));
    QCOMPARE(shown.Size, 14);
    QCOMPARE(shown.Paper, QColor(0x12, 0x34, 0x56));
    // Only face and size were chosen, so the font text has no style letters, charset 1, colour
    // $80000008 and pitch 0. The colour is written in BGR order.
    QCOMPARE(EditorValue("Font"), QStringLiteral("[], 1, $80000008, 0, 14, DejaVu Serif"));
    QCOMPARE(EditorValue("Color"), QStringLiteral("$00563412"));
    QVERIFY(ReadConfig("Orvix.kst").contains(QStringLiteral("%1\tAlt+D\t").arg(QsciCommand::LineDelete).toUtf8()));
  }

  void aKeyFileThatDoesNotReadLeavesTheDefaultKeys_data() {
    QTest::addColumn<QByteArray>("kst");
    // The length 40 is given explicitly because the bytes contain a zero.
    QTest::newRow("garbage") << QByteArray("\xff\xfe\x00garbage\n2300\tNoSuchKey\t\n\t\t\n99999\tCtrl+Q\t\n", 40);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a folder") << QByteArray("<folder>");
  }

  void aKeyFileThatDoesNotReadLeavesTheDefaultKeys() {
    QFETCH(QByteArray, kst);
    // A folder in place of Orvix.kst cannot be read as a key file.
    if (kst == "<folder>")
      QVERIFY(QDir().mkpath(ConfigPath("Orvix.kst")));
    else
      WriteConfig("Orvix.kst", kst);
    form.reset();
    Start();
    QCOMPARE(Options().Keystrokes, DefaultKeystrokes());
    Trigger("FM_Neu");
    QCOMPARE(KeyOf(form->ActiveTab()->Editor(), QsciCommand::LineDown), int(Qt::Key_Down));
  }

  void bookmarksFollowTheirKeys() {
    WriteFile("a.pic", "one\ntwo\nthree\nfour\n");
    TEditor* editor = Open(Path("a.pic"));
    editor->SetCaret(2, 3);
    QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    editor->SetCaret(4, 1);
    QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(editor->CaretLine(), 2);
    QCOMPARE(editor->CaretColumn(), 3);
    QCOMPARE(editor->text(), QStringLiteral("one\ntwo\nthree\nfour\n"));
    QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);  // on its line: cleared
    editor->SetCaret(4, 1);
    QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(editor->CaretLine(), 4);
  }

  void bookmarkKeysOffLeaveTheKeysAlone() {
    StartWith("BookmarkEnaKeys=0\n");
    WriteFile("a.pic", "one\ntwo\n");
    TEditor* editor = Open(Path("a.pic"));
    QTest::keyClick(editor, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    editor->SetCaret(2, 1);
    QTest::keyClick(editor, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(editor->CaretLine(), 2);
  }

  // HexToBytes(text, 4) needs at least eight hex digits, reads only the first eight, and rejects
  // signs and blanks. BytesToHex writes upper case, so the round trip gives the first eight
  // characters upper-cased.
  void hexAndFontTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bytes");  // hex of HexToBytes(text, 4), or "none"
    QTest::newRow("8 digits") << "92006C02"
                              << "92006c02";
    QTest::newRow("longer") << "92006C02FF"
                            << "92006c02";
    QTest::newRow("too short") << "92006C"
                               << "none";
    QTest::newRow("sign is no digit") << "+2006C02"
                                      << "none";
    QTest::newRow("blank is no digit") << "9 006C02"
                                       << "none";
  }

  void hexAndFontTexts() {
    QFETCH(QString, text);
    QFETCH(QString, bytes);
    const std::optional<QByteArray> read = HexToBytes(text, 4);
    QCOMPARE(read ? QString::fromLatin1(read->toHex()) : QStringLiteral("none"), bytes);
    if (read) QCOMPARE(BytesToHex(*read), text.left(8).toUpper());
  }

  // TextToFont reads comma-separated fields, with blanks allowed and style letters in any order.
  // FontToText writes the letters as B, I, U, S. In the rows here, a field that does not read
  // (including pitch 7) keeps the default font's value.
  void fontTextsFieldByField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");  // FontToText after reading onto the default 10-point font
    QTest::newRow("example") << "[BI], 0, $000000FF, 2, 12, Courier New"
                             << "[BI], 0, $000000FF, 2, 12, Courier New";
    QTest::newRow("all styles, blanks") << "[SUIB],1,$80000008,   0,9,  Mono"
                                        << "[BIUS], 1, $80000008, 0, 9, Mono";
    QTest::newRow("bad fields keep") << "[], x, y, 7, z,"
                                     << "[], 1, $80000008, 0, 10, ";
    QTest::newRow("name only") << ""
                               << "[], 1, $80000008, 0, 10, ";
  }

  void fontTextsFieldByField() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    // A default TFontText is the 10-point font the written column assumes for fields that do not
    // read.
    TFontText font;
    TextToFont(text, font);
    QCOMPARE(FontToText(font), written);
  }
};

QTEST_MAIN(TOptionsTest)
#include "MainUnit_Options_test.moc"
