// The highlighter's rules: how lines split into attributes, the built-in word list, highlighter files.
#include <QDir>
#include <QtTest>

#include "AnySynRules.h"
#include "AnySynScanner.h"
#include "HighlighterFile.h"

namespace {

// One letter per attribute, in attribute order: Space, Comment, Identifier, Constant, Dot, Entity,
// Object, Variable, Number, Preprocessor, Key, String, Symbol.
constexpr char kLetters[] = ".ciKdeovnpksy";

// The attribute letter of every character of `line` (the first byte of a character counts).
QString Styles(const TAnySynRules& rules, const QString& line, TAnySynState state = TAnySynState::Normal,
               TAnySynState* left = nullptr) {
  // StyleLine writes one attribute byte for each UTF-8 byte of the line and returns the state at
  // the line's end.
  const QByteArray utf8 = line.toUtf8();
  QByteArray styles(utf8.size(), '\0');
  const TAnySynState out = StyleLine(rules, std::string_view(utf8.constData(), utf8.size()), state, styles.data());
  if (left) *left = out;
  QString letters;
  qsizetype byte = 0;
  // Only the first byte of each character is read. `byte` advances by the character's UTF-8
  // length, so "Zähler:" takes 8 bytes but yields 7 letters.
  for (const QChar c : line) {
    letters += QLatin1Char(kLetters[static_cast<int>(styles.at(byte))]);
    byte += QString(c).toUtf8().size();
  }
  return letters;
}

TAnySynRules ShippedRules(const QString& name) {
  TAnySynRules rules;
  // The shipped files are parsed against empty rules, and any failure to open or parse stops the
  // run.
  QFile file(QStringLiteral(ORVIX_SOURCE_DIR "/Syntax/") + name);
  if (!file.open(QIODevice::ReadOnly) || !ParseHighlighterFile(QString::fromUtf8(file.readAll()), {}, rules))
    qFatal("cannot read %s", qPrintable(name));
  return rules;
}

}  // namespace

class TSynAnySynTest : public QObject {
  Q_OBJECT

 private slots:
  void picLinesSplitIntoAttributes_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("styles");
    // clang-format off
    QTest::newRow("label, mnemonic, operand") << "start:  clrf    PORTB" << "iiiiii..oooo....iiiii";
    QTest::newRow("mnemonic in mixed case") << "\tMovLW\t0FEh" << ".ooooo.nnnn";
    QTest::newRow("directive and operands") << "LED:    BIT     PORTB,0" << "iiii....ooo.....iiiiiii";
    QTest::newRow("table read mnemonic") << "tblrd*+" << "ooooooo";
    QTest::newRow("hex with 0x") << "retlw 0x1F" << "ooooo.nnnn";
    QTest::newRow("decimal, float, binary") << "DATA 12 1.5E3 00101B" << "oooo.nn.nnnnn.nnnnnn";
    QTest::newRow("quoted binary") << "movlw B'0101'" << "ooooo.nnnnnnn";
    QTest::newRow("character") << "movlw 'A'" << "ooooo.sss";
    QTest::newRow("string with ; inside") << "TITLE \"a;b\" ; c" << "ooooo.sssss.ccc";
    QTest::newRow("unclosed string") << "TITLE \"abc" << "ooooo.ssss";
    QTest::newRow("whole-line comment") << "; movlw 1" << "ccccccccc";
    QTest::newRow("comment after operands") << "  goto main ; loop" << "..oooo.iiii.cccccc";
    // A word runs to the next blank, so in "nop;x" the ";" starts no comment, and "goto,1" is one
    // identifier rather than a mnemonic.
    QTest::newRow("words end only at blanks") << "nop;x goto,1" << "iiiii.iiiiii";
    QTest::newRow("umlauts are identifier characters") << "Zähler: movlw Größe" << "iiiiiii.ooooo.iiiii";
    // A mnemonic is recognised only as a whole word, never as part of a longer one.
    QTest::newRow("a mnemonic inside a word is none") << "movlwx xmovlw" << "iiiiii.iiiiii";
    // clang-format on
  }

  void picLinesSplitIntoAttributes() {
    QFETCH(QString, line);
    QFETCH(QString, styles);
    QCOMPARE(Styles(BuiltinRules(), line), styles);
    QCOMPARE(Styles(DesignedRules(), line), styles);  // the two looks differ in colours only
  }

  void cSourcesSplitIntoAttributes_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("styles");
    // clang-format off
    QTest::newRow("preprocessor") << "  #include <xc.h>" << "..pppppppp.yiiyiy";
    // In C.ini, "int" is styled as Object, and each punctuation character as Symbol.
    QTest::newRow("type, number, line comment") << "int x = 0x1F; // c" << "ooo.i.y.nnnny.cccc";
    QTest::newRow("keyword, constant, string") << "return NULL ? \"a\" : 'b';" << "kkkkkk.KKKK.y.sss.y.sssy";
    QTest::newRow("case matters") << "Return" << "iiiiii";
    QTest::newRow("block comment inside a line") << "a /* b */ c" << "i.ccccccc.i";
    // clang-format on
  }

  void cSourcesSplitIntoAttributes() {
    QFETCH(QString, line);
    QFETCH(QString, styles);
    QCOMPARE(Styles(ShippedRules(QStringLiteral("C.ini")), line), styles);
  }

  void blockCommentsRunAcrossLines() {
    const TAnySynRules c = ShippedRules(QStringLiteral("C.ini"));
    TAnySynState state{};
    QCOMPARE(Styles(c, "x /* a\n", TAnySynState::Normal, &state), QStringLiteral("i.ccccc"));
    QCOMPARE(state, TAnySynState::InC);
    // Inside the block comment every character is Comment, the newline included.
    QCOMPARE(Styles(c, "int\n", state, &state), QStringLiteral("cccc"));
    QCOMPARE(Styles(c, "b */ y", state, &state), QStringLiteral("cccc.i"));
    QCOMPARE(state, TAnySynState::Normal);
  }

  void builtinKeywordsAreTheCoresTableInAlphabeticalOrder() {
    const QStringList words = BuiltinKeywords().split(u'\n');
    // BuiltinKeywords returns one word per line, 106 in all, from ADDFSR0 to XORWF.
    QCOMPARE(words.size(), 106);
    QCOMPARE(words.first(), QStringLiteral("ADDFSR0"));
    QCOMPARE(words.last(), QStringLiteral("XORWF"));
    const qsizetype tblrd = words.indexOf(QStringLiteral("TBLRD*"));
    QCOMPARE(words.mid(tblrd, 4), QStringList({"TBLRD*", "TBLRD*-", "TBLRD*+", "TBLRD+*"}));
    QCOMPARE(words.mid(words.indexOf(QStringLiteral("CORE12")), 4),
             QStringList({"CORE12", "CORE14", "CORE14ENH", "CORE16"}));
  }

  void builtinTableDiffersFromTheStartLook() {
    const TAnySynRules start = DesignedRules(), builtin = BuiltinRules();
    QCOMPARE(start.Look(TAnySynAttr::Comment).Foreground, QColor(0x80, 0x80, 0x00));  // olive
    QCOMPARE(start.Look(TAnySynAttr::Object).Foreground, QColor(0x00, 0x00, 0x80));   // navy
    QCOMPARE(start.Look(TAnySynAttr::String).Foreground, QColor(0x80, 0x00, 0x80));   // purple
    QVERIFY(!start.Look(TAnySynAttr::Comment).Italic && !start.Look(TAnySynAttr::Object).Bold);
    QVERIFY(builtin.Look(TAnySynAttr::Comment).Italic && builtin.Look(TAnySynAttr::Object).Bold);
    QCOMPARE(builtin.Look(TAnySynAttr::Constant).Foreground, QColor(0xFF, 0x00, 0xFF));  // fuchsia
    QCOMPARE(builtin.Look(TAnySynAttr::Entity).Foreground, QColor(0x00, 0xFF, 0x00));    // lime
    // The builtin table gives Number no foreground, which reads as an invalid QColor.
    QVERIFY(!builtin.Look(TAnySynAttr::Number).Foreground.isValid());
  }

  // Read against two different current looks, a file gives the same rules only when every value
  // in it could be read.
  void shippedFilesAreReadCompletely_data() {
    QTest::addColumn<QString>("name");
    const QStringList names = QDir(QStringLiteral(ORVIX_SOURCE_DIR "/Syntax")).entryList({"*.ini"}, QDir::Files);
    // At least three files are required, so an empty or wrong folder cannot make the data-driven
    // test pass with no rows.
    QVERIFY(names.size() >= 3);
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
  }

  void shippedFilesAreReadCompletely() {
    QFETCH(QString, name);
    QFile file(QStringLiteral(ORVIX_SOURCE_DIR "/Syntax/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    TAnySynRules fromStart, fromBuiltin;
    QVERIFY(ParseHighlighterFile(text, DesignedRules(), fromStart));
    QVERIFY(ParseHighlighterFile(text, BuiltinRules(), fromBuiltin));
    // A value that could not be read would fall back to the differing base, so equal results show
    // that every value was read.
    QVERIFY(fromStart == fromBuiltin);
  }

  void damagedFilesKeepWhatTheyCannotSay() {
    const TAnySynRules current = BuiltinRules();
    TAnySynRules rules = ComponentDefaultRules();
    // Text with no valid section makes the parse fail and leaves `rules` exactly as they were.
    QVERIFY(!ParseHighlighterFile(QStringLiteral("\x01\x02 garbage\nkey=value\n[[nothing"), current, rules));
    QVERIFY(rules == ComponentDefaultRules());  // untouched

    // Unreadable values do not make the parse fail. Each one keeps the value from `current`, and
    // an unknown section is passed over.
    QVERIFY(ParseHighlighterFile(QStringLiteral("[Comment]\nForeground=nonsense\nStyle=wobbly\nColour=red\n"
                                                "[Settings]\nCommentStyle=Cpp Fortran\nIdentifierChars=z-a\n"
                                                "CaseSensitive=maybe\n[Unknown]\nx=y\n"),
                                 current, rules));
    QCOMPARE(rules.Look(TAnySynAttr::Comment), current.Look(TAnySynAttr::Comment));
    QCOMPARE(rules.CommentStyles, current.CommentStyles);
    QVERIFY(rules.IdentifierChars == current.IdentifierChars);
    QCOMPARE(rules.CaseSensitive, current.CaseSensitive);
    // A section missing from the text gets the highlighter's empty default, not the current rules'
    // list.
    QVERIFY(rules.Objects.Text().isEmpty());  // left out: the highlighter's own default
  }

  void fileSettingsAreRead() {
    TAnySynRules rules;
    // Section and key names match regardless of case, and spaces around "=" are allowed.
    QVERIFY(ParseHighlighterFile(QStringLiteral("; a comment\n[settings]\ncommentstyle = Cpp, Pascal\n"
                                                "IdentifierChars=a-zX\nStringChars=`\nDollarVariables=1\n"
                                                "[Key]\nForeground=#112233\nBackground=navy\nStyle=bold underline\n"
                                                "[KeyWords]\nif else\nwhile\n"),
                                 DesignedRules(), rules));
    QCOMPARE(rules.CommentStyles, unsigned{csCpp | csPascal});
    // X is added to the identifier characters, so "abcX" is one identifier. "`s`" is a string,
    // "$ab" a variable, "{c}" a Pascal comment, "if" a keyword and "// x" a C++ comment.
    QCOMPARE(Styles(rules, "abcX d `s` $ab {c} if // x"), QStringLiteral("iiii.i.sss.vvv.ccc.kk.cccc"));
    const TAnySynLook& key = rules.Look(TAnySynAttr::Key);
    QCOMPARE(key.Foreground, QColor(0x11, 0x22, 0x33));
    // The colour name "navy" reads as 0,0,128.
    QCOMPARE(key.Background, QColor(0x00, 0x00, 0x80));
    QVERIFY(key.Bold && key.Underline && !key.Italic);
    // Keywords given on several lines are joined with single newlines.
    QCOMPARE(rules.KeyWords.Text(), QStringLiteral("if\nelse\nwhile"));
  }
};

QTEST_GUILESS_MAIN(TSynAnySynTest)
#include "SynAnySyn_test.moc"
