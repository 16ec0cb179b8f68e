// File bytes to editor text and back, line-end detection and backup names.
#include "TextFile.h"

#include <QtTest>

#include "FileBackup.h"

// Registering both enums lets addColumn and QFETCH carry them as columns of the data tables.
Q_DECLARE_METATYPE(TTextEncoding)
Q_DECLARE_METATYPE(QsciScintilla::EolMode)

class TTextFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives file bytes, the UTF-8 text the editor should get and the encoding chosen; valid
  // UTF-8 stays Utf8, while any invalid byte, even one after a BOM or a sequence cut off at the
  // end, makes the whole file Windows-1252, so every byte above 0x7F, BOM bytes included, turns
  // into a multi-byte UTF-8 sequence.
  void decodingChoosesTheEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<TTextEncoding>("encoding");
    QTest::newRow("empty") << QByteArray() << QByteArray() << TTextEncoding::Utf8;
    QTest::newRow("UTF-8") << QByteArray("\xC3\xBC") << QByteArray("\xC3\xBC") << TTextEncoding::Utf8;
    QTest::newRow("BOM skipped") << QByteArray(
                                        "\xEF\xBB\xBF"
                                        "a")
                                 << QByteArray("a") << TTextEncoding::Utf8Bom;
    QTest::newRow("Windows-1252") << QByteArray("\x80\xFC") << QByteArray("\xE2\x82\xAC\xC3\xBC")
                                  << TTextEncoding::Cp1252;
    QTest::newRow("BOM before invalid UTF-8 is text")
        << QByteArray("\xEF\xBB\xBF\xFC") << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBC") << TTextEncoding::Cp1252;
    QTest::newRow("truncated sequence") << QByteArray("a\xC3") << QByteArray("a\xC3\x83") << TTextEncoding::Cp1252;
  }

  void decodingChoosesTheEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, utf8);
    QFETCH(TTextEncoding, encoding);
    const TDecodedText decoded = DecodeFileBytes(bytes);
    QCOMPARE(decoded.Utf8, utf8);
    QCOMPARE(decoded.Encoding, encoding);
    // bad starts at 0, so checking for -1 shows that EncodeFileBytes sets it to -1 when every
    // character could be encoded.
    qsizetype bad = 0;
    QCOMPARE(EncodeFileBytes(decoded.Utf8, decoded.Encoding, bad), bytes);  // saved back unchanged
    QCOMPARE(bad, qsizetype(-1));
  }

  void encodingReportsTheFirstCharacterWindows1252Lacks() {
    qsizetype bad = -1;
    // bad is a byte offset: "ab" takes 0 and 1, the two-byte sequence at 2 fits Windows-1252, and
    // the three-byte one at 4 does not, so 4 is reported rather than the later one at 8, and the
    // result is empty.
    QVERIFY(EncodeFileBytes("ab\xC3\xBC\xE2\x86\x92x\xE2\x86\x92", TTextEncoding::Cp1252, bad).isEmpty());
    QCOMPARE(bad, qsizetype(4));
  }

  // Only the first line end counts, so a later different one is ignored; text with no line end
  // defaults to Unix, and a lone CR at the very end still means Mac.
  void lineEndOfTheFirstLine_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QsciScintilla::EolMode>("mode");
    QTest::newRow("none") << QByteArray("abc") << QsciScintilla::EolUnix;
    QTest::newRow("LF") << QByteArray("a\nb\r\n") << QsciScintilla::EolUnix;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\n") << QsciScintilla::EolWindows;
    QTest::newRow("CR") << QByteArray("a\rb\r\n") << QsciScintilla::EolMac;
    QTest::newRow("CR at the end") << QByteArray("a\r") << QsciScintilla::EolMac;
  }

  void lineEndOfTheFirstLine() {
    QFETCH(QByteArray, text);
    QFETCH(QsciScintilla::EolMode, mode);
    QCOMPARE(DetectEolMode(text), mode);
  }

  // Only the last dot of the file name counts, never one in a directory; a name without an
  // extension gets ~bak appended, and relative names stay relative.
  void backupNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("backup");
    QTest::newRow("extension") << "/p/a.pic"
                               << "/p/a.~pic";
    QTest::newRow("no extension") << "/p/readme"
                                  << "/p/readme~bak";
    QTest::newRow("dot only in the directory") << "/p.d/readme"
                                               << "/p.d/readme~bak";
    QTest::newRow("last dot counts") << "/p/a.b.pic"
                                     << "/p/a.b.~pic";
    QTest::newRow("relative provisional name") << "NoName0.pic"
                                               << "NoName0.~pic";
  }

  void backupNames() {
    QFETCH(QString, name);
    QFETCH(QString, backup);
    QCOMPARE(BackupName(name), backup);
  }
};

QTEST_MAIN(TTextFileTest)
#include "TextFile_test.moc"
