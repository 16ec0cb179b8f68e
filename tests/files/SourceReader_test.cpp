// The buffered line reader: line ends, chunk boundaries and the choice of encoding.
#include "SourceReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"

namespace zoviv::files {
namespace {

constexpr std::size_t kChunk = TSourceReader::kChunk;

// Every line the reader delivers, then "<end>", "<bad:PREFIX>" or "<io>".
std::vector<std::string> ReadAll(TSourceReader& reader) {
  std::vector<std::string> lines;
  for (;;) {
    std::string line;
    switch (reader.ReadLine(line)) {
      case TLineResult::Line:
        lines.push_back(line);
        continue;
      case TLineResult::End:
        lines.push_back("<end>");
        return lines;
      case TLineResult::BadChar:
        lines.push_back("<bad:" + line + ">");
        return lines;
      case TLineResult::IoError:
        lines.push_back("<io>");
        return lines;
    }
  }
}

std::vector<std::string> LinesOf(const std::string& bytes) {
  test::TTempDir dir;
  dir.Write("f", bytes);
  TSourceReader reader;
  EXPECT_EQ(reader.Open(dir.Path("f")), 0);
  return ReadAll(reader);
}

using Lines = std::vector<std::string>;

TEST(SourceReader, EveryKindOfLineEndEndsALine) {
  const std::pair<std::string, Lines> cases[] = {
      {"", {"<end>"}},
      {"\n", {"", "<end>"}},
      {"a", {"a", "<end>"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d", "<end>"}},
      {"a\r", {"a", "<end>"}},
      {"\r\r\n\n", {"", "", "", "<end>"}},
      {"a\n\r\nb\r\n", {"a", "", "b", "<end>"}},
  };
  for (const auto& [bytes, lines] : cases) EXPECT_EQ(LinesOf(bytes), lines) << bytes;
}

TEST(SourceReader, LinesAcrossChunkBoundariesStayWhole) {
  const std::string x(kChunk - 1, 'x');
  const std::string y(2 * kChunk + 10, 'y');
  // CR as the chunk's last byte, its LF the next chunk's first; then a line over three chunks.
  EXPECT_EQ(LinesOf(x + "\r\n" + y + "\nend"), (Lines{x, y, "end", "<end>"}));
  // A lone CR as the chunk's last byte, followed by an empty line.
  EXPECT_EQ(LinesOf(x + "\r\r\nz"), (Lines{x, "", "z", "<end>"}));
  // The file ends right after a CR that ended a chunk.
  EXPECT_EQ(LinesOf(x + "\r"), (Lines{x, "<end>"}));
}

TEST(SourceReader, BufferedBytesAreTheFileAfterTheLineRead) {
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * kChunk; ++i) bytes += "\tmovlw " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
  test::TTempDir dir;
  dir.Write("f", bytes);
  TSourceReader reader;
  ASSERT_EQ(reader.Open(dir.Path("f")), 0);
  std::size_t lineEnd = 0;  // where the next line starts in `bytes`
  for (int i = 0; i < 2; ++i) {
    for (std::string line; reader.ReadLine(line) == TLineResult::Line; line.clear()) {
      lineEnd = bytes.find('\n', lineEnd) + 1;
      ASSERT_EQ(reader.BufferedOffset(), lineEnd);
      ASSERT_EQ(reader.Buffered(), std::string_view(bytes).substr(lineEnd, reader.Buffered().size()));
    }
    ASSERT_EQ(reader.Rewind(), 0);  // and again from the start
    lineEnd = 0;
  }
}

TEST(SourceReader, Utf8IsDecodedAndAnythingElseTakenAsWindows1252) {
  const std::string pad(kChunk + 3, 'p');  // "ä" then straddles the end of the first scanned chunk
  const std::pair<std::string, Lines> cases[] = {
      {"\xEF\xBB\xBF"
       "a\xC3\xA4\n\xE2\x82\xAC",
       {"a\xE4", "\x80", "<end>"}},
      {pad + "\xC3\xA4", {pad + "\xE4", "<end>"}},
      {"\xE4\xC3\xA4\n", {"\xE4\xC3\xA4", "<end>"}},  // not UTF-8 as a whole: every byte as it is
      {"\xEF\xBB\xBF"
       "a\xE4",
       {"\xEF\xBB\xBF"
        "a\xE4",
        "<end>"}},
      {"ok\n\xC3\xA4 \xE2\x86\x92 x\nnext", {"ok", "<bad:\xE4 >"}},
      // In a comment a character Windows-1252 lacks becomes "?"; in quotes it stays an error.
      {"; Pfeil \xE2\x86\x92 hier\nx", {"; Pfeil ? hier", "x", "<end>"}},
      {" MOVLW ';' ; \xE2\x86\x92\xF0\x9F\x98\x80 \xC3\xA4", {" MOVLW ';' ; ?? \xE4", "<end>"}},
      {" DATA \"a;\xE2\x86\x92\" ; x", {"<bad: DATA \"a;>"}},
      {" MOVLW '\xE2\x86\x92' ; \xE2\x86\x92", {"<bad: MOVLW '>"}},
  };
  for (const auto& [bytes, lines] : cases) EXPECT_EQ(LinesOf(bytes), lines) << bytes.substr(0, 40);
}

TEST(SourceReader, RewindStartsOverWithTheSameEncoding) {
  test::TTempDir dir;
  dir.Write("f", std::string(kChunk + 100, 'a') + "\n\xC3\xBC\nlast");
  TSourceReader reader;
  ASSERT_EQ(reader.Open(dir.Path("f")), 0);
  std::string line;
  ASSERT_EQ(reader.ReadLine(line), TLineResult::Line);
  ASSERT_EQ(reader.Rewind(), 0);
  EXPECT_EQ(ReadAll(reader), (Lines{std::string(kChunk + 100, 'a'), "\xFC", "last", "<end>"}));
}

}  // namespace
}  // namespace zoviv::files
