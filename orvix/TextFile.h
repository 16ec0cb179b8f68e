// The bytes of a source file and the UTF-8 text the editor holds, in both directions.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

/// How a file's bytes encode its text; a file is saved back the way it was loaded.
enum class TTextEncoding { Utf8, Utf8Bom, Cp1252 };

/// A file's text as UTF-8 and the encoding it came in.
struct TDecodedText {
  QByteArray Utf8;
  TTextEncoding Encoding = TTextEncoding::Utf8;
};

/// Valid UTF-8 (a BOM skipped and remembered) stays UTF-8; anything else is read as Windows-1252.
TDecodedText DecodeFileBytes(const QByteArray& bytes);

/// The file bytes for UTF-8 `text`; `badOffset` is the offset in `text` of the first character the
/// encoding cannot hold, or -1 when every character converted (the bytes are then complete).
QByteArray EncodeFileBytes(const QByteArray& text, TTextEncoding encoding, qsizetype& badOffset);

/// The line end of the first line that has one; LF when there is none.
QsciScintilla::EolMode DetectEolMode(const QByteArray& text);
