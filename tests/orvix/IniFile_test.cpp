// The ini module: names without regard to case, values verbatim, foreign lines kept, atomic replace.
#include "IniFile.h"

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One step on an ini: "w S K V" writes, "d S K" deletes a key, "e S" erases a section.
void Apply(TIniFile& ini, const QString& step) {
  // Fields are split at '|', so a value may hold blanks and commas, as in "0, 3". A step whose
  // first field matches no letter does nothing.
  const QStringList f = step.split(u'|');
  if (f[0] == u"w") ini.WriteString(f[1], f[2], f[3]);
  if (f[0] == u"d") ini.DeleteKey(f[1], f[2]);
  if (f[0] == u"e") ini.EraseSection(f[1]);
}

}  // namespace

class TIniFileTest : public QObject {
  Q_OBJECT

 private slots:
  void editsGiveTheExpectedText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    // From an empty text, each new section is appended in the order of its first write.
    QTest::newRow("new file") << "" << QStringList{"w|Main|Left|5", "w|Editor|Caret|0, 3"}
                              << "[Main]\nLeft=5\n[Editor]\nCaret=0, 3\n";
    // Values are stored exactly as given: quotes, ';' and '=' inside a value are neither stripped
    // nor read as a comment.
    QTest::newRow("verbatim values") << ""
                                     << QStringList{"w|Editor|RightEdge|80, $00C0C0C0",
                                                    "w|Editor|Font|[BI], 0, $000000FF, 2, 12, Courier New",
                                                    "w|E|Q|\"quoted\" ;not a comment = x"}
                                     << "[Editor]\nRightEdge=80, $00C0C0C0\nFont=[BI], 0, $000000FF, 2, 12, "
                                        "Courier New\n[E]\nQ=\"quoted\" ;not a comment = x\n";
    // Section and key names match regardless of case. The existing spelling, "[main]", "LEFT" and
    // "Top", stays in the text.
    QTest::newRow("names ignore case, spelling kept")
        << "[main]\nLEFT=1\nTop=2\n"
        << QStringList{"w|MAIN|left|7", "w|Main|top|8"} << "[main]\nLEFT=7\nTop=8\n";
    // Comments, blank lines and the line "q" without '=' are kept. A new key goes after the
    // section's last key, before its trailing blank line. A new section goes at the end.
    QTest::newRow("order and foreign lines kept")
        << "; comment\n[X]\nz=1\n\n[Main]\nFoo=bar\nLeft=1\n\n[Y]\nq\n"
        << QStringList{"w|Main|Left|2", "w|Main|New|3", "w|Z|A|4"}
        << "; comment\n[X]\nz=1\n\n[Main]\nFoo=bar\nLeft=2\nNew=3\n\n[Y]\nq\n[Z]\nA=4\n";
    // A header followed by a comment is still the section Main, and its comment is kept.
    QTest::newRow("header with a comment") << "[Main] ; window\nLeft=1\n"
                                           << QStringList{"w|main|Left|2"} << "[Main] ; window\nLeft=2\n";
    // Deleting a missing key, or a key in a missing section, changes nothing.
    QTest::newRow("delete key") << "[S]\na=1\nB=2\nc=3\n"
                                << QStringList{"d|s|b", "d|S|missing", "d|None|a"} << "[S]\na=1\nc=3\n";
    QTest::newRow("erase section") << "[A]\nx=1\n[OpenFiles]\nNum=2\nFile0=a\n[B]\ny=2\n"
                                   << QStringList{"e|openfiles", "e|Missing"} << "[A]\nx=1\n[B]\ny=2\n";
    // A section written after being erased is appended at the end, not put back in its old place.
    QTest::newRow("erase then write appends") << "[O]\nNum=1\n[B]\n"
                                              << QStringList{"e|O", "w|O|Num|0"} << "[B]\n[O]\nNum=0\n";
    // Blanks around key and value are trimmed ("a = 1 " becomes "a=1"). CR LF input is written
    // back with LF only.
    QTest::newRow("CR LF read, LF written") << "[S]\r\na = 1 \r\n" << QStringList{"w|S|b|2"} << "[S]\na=1\nb=2\n";
    // A line break in a value is written as a blank, so the value cannot break the line-per-key
    // layout.
    QTest::newRow("line break in a value stays one line") << "" << QStringList{"w|S|k|a\nb"} << "[S]\nk=a b\n";
  }

  void editsGiveTheExpectedText() {
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    TIniFile ini;
    ini.SetText(before);
    for (const QString& step : steps) Apply(ini, step);
    QCOMPARE(ini.Text(), after);
  }

  void readingFindsValuesWhateverTheCase_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");
    QTest::newRow("exact") << "Main"
                           << "Width"
                           << "660" << 660;
    QTest::newRow("other case") << "MAIN"
                                << "width"
                                << "660" << 660;
    // "$" marks hex. 0x80000005 does not fit a positive int, so its 32 bits read back as a
    // negative int.
    QTest::newRow("hex") << "Editor"
                         << "Color"
                         << "$80000005" << int(0x80000005);
    QTest::newRow("blanks trimmed") << "Editor"
                                    << "Beeps"
                                    << "4" << 4;
    // A number with trailing characters, or one beyond int's range, gives the default -1 instead
    // of a partial value.
    QTest::newRow("garbage number") << "Main"
                                    << "Left"
                                    << "12abc" << -1;
    QTest::newRow("too big") << "Main"
                             << "Top"
                             << "99999999999" << -1;
    // A missing key or section reads as an empty string and the default number, and ValueExists is
    // false.
    QTest::newRow("missing key") << "Main"
                                 << "Height"
                                 << "" << -1;
    QTest::newRow("missing section") << "Nope"
                                     << "Width"
                                     << "" << -1;
    // With a key given twice, the first occurrence wins.
    QTest::newRow("first of twice") << "Editor"
                                    << "Twice"
                                    << "1" << 1;
  }

  void readingFindsValuesWhateverTheCase() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, number);
    TIniFile ini;
    ini.SetText(
        QStringLiteral("[Main]\nWidth=660\nLeft=12abc\nTop=99999999999\n[Editor]\nColor=$80000005\n"
                       "Beeps =  4  \nTwice=1\nTwice=2\n"));
    QCOMPARE(ini.ReadString(section, key), value);
    QCOMPARE(ini.ReadInteger(section, key, -1), number);
    QCOMPARE(ini.ValueExists(section, key), !value.isEmpty());
  }

  void savesUtf8AndReadsBack() {
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("sub/orvix.ini")));
    ini.WriteString(QStringLiteral("ClosedFiles"), QStringLiteral("File0"), QStringLiteral("/tmp/Grüße & Ölfaß.pic"));
    QString error;
    // Save creates the missing folder "sub" before writing.
    QVERIFY2(ini.Save(error), qPrintable(error));  // the missing folder is created
    QFile file(ini.Path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The text is written as UTF-8, and the read back below finds it under the names in other
    // case.
    QCOMPARE(file.readAll(), QStringLiteral("[ClosedFiles]\nFile0=/tmp/Grüße & Ölfaß.pic\n").toUtf8());
    TIniFile again(ini.Path());
    QVERIFY(again.Load(error));
    QCOMPARE(again.ReadString(QStringLiteral("closedfiles"), QStringLiteral("file0")),
             QStringLiteral("/tmp/Grüße & Ölfaß.pic"));
  }

  void bytesThatAreNoUtf8ReadAsWindows1252() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("orvix.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 0xD6 alone is no valid UTF-8 sequence. Read as Windows-1252 it is 'Ö'.
    file.write("[ClosedFiles]\nFile0=/tmp/\xD6l.pic\n");
    file.close();
    TIniFile ini(file.fileName());
    QString error;
    QVERIFY(ini.Load(error));
    QCOMPARE(ini.ReadString(QStringLiteral("ClosedFiles"), QStringLiteral("File0")), QStringLiteral("/tmp/Öl.pic"));
  }

  // The new file is complete before it takes the old one's name: a link to the old file keeps the
  // old text, so no reader (and no crash in between) ever sees a half-written ini.
  void savingReplacesTheFileAsAWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvix.ini"));
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("Left"), QStringLiteral("1"));
    QString error;
    QVERIFY(ini.Save(error));
    const QString link = dir.filePath(QStringLiteral("old.ini"));
    // A hard link gives the first saved file a second name. Had the second save written into the
    // same file, old.ini would show Left=2 as well.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("Left"), QStringLiteral("2"));
    QVERIFY(ini.Save(error));
    QFile old(link);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("[Main]\nLeft=1\n"));
    QFile now(path);
    QVERIFY(now.open(QIODevice::ReadOnly));
    QCOMPARE(now.readAll(), QByteArray("[Main]\nLeft=2\n"));
    // Hidden files are counted too, so a leftover temporary file would make this more than
    // orvix.ini and old.ini.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left behind
  }

  void aFileThatCannotBeWrittenSaysWhy() {
    QTemporaryDir dir;
    // A folder named orvix.ini blocks the file, so Save must fail and fill `error`.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("orvix.ini")));  // a folder in the file's place
    TIniFile ini(dir.filePath(QStringLiteral("orvix.ini")));
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("Left"), QStringLiteral("1"));
    QString error;
    QVERIFY(!ini.Save(error));
    QVERIFY(!error.isEmpty());
  }

  void aMissingFileIsEmptyAndAnUnreadableOneSaysWhy() {
    QTemporaryDir dir;
    TIniFile missing(dir.filePath(QStringLiteral("none.ini")));
    QString error;
    // A file that does not exist loads as an empty text and counts as success.
    QVERIFY(missing.Load(error));
    QVERIFY(missing.Text().isEmpty());
    TIniFile folder(dir.path());  // a folder cannot be read as a file
    QVERIFY(!folder.Load(error));
    QVERIFY(!error.isEmpty());
  }
};

QTEST_MAIN(TIniFileTest)
#include "IniFile_test.moc"
