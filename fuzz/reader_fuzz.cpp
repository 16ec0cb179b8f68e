// libFuzzer target: the chunked source reader against a plain reference reading.
// The first input byte moves the data towards the end of the 64 KiB chunk, so line ends, CR LF
// pairs and UTF-8 sequences get split across chunks.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SourceReader.h"
#include "TextCodec.h"

namespace {

// Converts one UTF-8 line; a character Windows-1252 lacks is "?" after a ";" outside quotes.
bool ConvertLine(std::string_view raw, std::string& line) {
  char quote = 0;
  bool comment = false;
  std::size_t i = 0;
  while (i < raw.size()) {
    std::size_t len = 1;
    while (i + len < raw.size() && (static_cast<unsigned char>(raw[i + len]) & 0xC0) == 0x80) ++len;
    std::string one;
    if (zoviv::Utf8ToCp1252(raw.substr(i, len), one) != std::string::npos) {
      if (!comment) return false;
      one.assign(1, '?');  // not = "?": g++ 12 warns falsely (-Wrestrict) on that assignment
    }
    for (const char c : one) {
      if (quote != 0 && c == quote)
        quote = 0;
      else if (quote == 0 && (c == '"' || c == '\''))
        quote = c;
      else if (quote == 0 && c == ';')
        comment = true;
    }
    line += one;
    i += len;
  }
  return true;
}

// The lines of `text` as the core must see them, or the lines up to the first bad one.
struct Reference {
  std::vector<std::string> lines;
  bool badChar = false;
};

Reference ReadReference(std::string text) {
  Reference ref;
  bool high = false;
  for (unsigned char c : text) high = high || c >= 0x80;
  const bool utf8 = high && zoviv::IsValidUtf8(text);
  if (utf8 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find_first_of("\r\n", i);
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(i, end - i);
    std::string line;
    if (!utf8) {
      line = raw;
    } else if (!ConvertLine(raw, line)) {
      ref.badChar = true;
      return ref;
    }
    ref.lines.push_back(line);
    i = end;
    if (i < text.size()) i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
  }
  return ref;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 4096) return 0;
  const std::size_t shift = data[0];
  std::string text(zoviv::files::TSourceReader::kChunk - shift, 'x');
  text.append(reinterpret_cast<const char*>(data + 1), size - 1);

  char path[] = "/tmp/reader_fuzz_XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) return 0;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (written) {
    const Reference ref = ReadReference(text);
    zoviv::files::TSourceReader reader;
    if (reader.Open(path) != 0) __builtin_trap();
    for (int round = 0; round < 2; ++round) {  // a pass, then the next pass after Rewind
      std::size_t n = 0;
      for (;;) {
        std::string line;
        const zoviv::files::TLineResult r = reader.ReadLine(line);
        if (r == zoviv::files::TLineResult::End) break;
        if (r == zoviv::files::TLineResult::BadChar) {
          if (!ref.badChar || n != ref.lines.size()) __builtin_trap();
          break;
        }
        if (r != zoviv::files::TLineResult::Line || n >= ref.lines.size() || line != ref.lines[n]) __builtin_trap();
        ++n;
      }
      if (!ref.badChar && n != ref.lines.size()) __builtin_trap();
      if (reader.Rewind() != 0) __builtin_trap();
    }
  }
  ::unlink(path);
  return 0;
}
