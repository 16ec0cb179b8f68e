/*
 * Converts between a source file's bytes and the UTF-8 text the editor holds, and finds the text's
 * line ending. The encoding that decoding reports is the one encoding takes to write the text
 * back.
 */
#include "TextFile.h"

#include <string>
#include <string_view>

#include "TextCodec.h"

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

}  // namespace

TDecodedText DecodeFileBytes(const QByteArray& bytes) {
  // The BOM is dropped only when the rest is valid UTF-8; otherwise the whole file, BOM bytes
  // included, goes on to the checks below.
  if (bytes.startsWith(kBom) && zoviv::IsValidUtf8(View(bytes).substr(kBom.size())))
    return {bytes.mid(kBom.size()), TTextEncoding::Utf8Bom};
  if (zoviv::IsValidUtf8(View(bytes))) return {bytes, TTextEncoding::Utf8};
  // Anything that is not valid UTF-8 is taken as Windows-1252.
  return {QByteArray::fromStdString(zoviv::Cp1252ToUtf8(View(bytes))), TTextEncoding::Cp1252};
}

QByteArray EncodeFileBytes(const QByteArray& text, TTextEncoding encoding, qsizetype& badOffset) {
  badOffset = -1;
  switch (encoding) {
    case TTextEncoding::Utf8:
      return text;
    case TTextEncoding::Utf8Bom:
      return kBom + text;
    case TTextEncoding::Cp1252:
      break;
  }
  std::string out;
  out.reserve(text.size());
  // Utf8ToCp1252 gives the offset of the first character it cannot map, or npos; on such a failure
  // no bytes are returned, only the offset.
  const std::size_t bad = zoviv::Utf8ToCp1252(View(text), out);
  if (bad != std::string_view::npos) {
    badOffset = static_cast<qsizetype>(bad);
    return {};
  }
  return QByteArray::fromStdString(out);
}

QsciScintilla::EolMode DetectEolMode(const QByteArray& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Only the first line end decides: "a\r\nb\n" gives Windows, and a CR with no LF after it
    // gives Mac.
    if (text[i] == '\n') return QsciScintilla::EolUnix;
    if (text[i] == '\r')
      return i + 1 < text.size() && text[i + 1] == '\n' ? QsciScintilla::EolWindows : QsciScintilla::EolMac;
  }
  return QsciScintilla::EolUnix;
}
