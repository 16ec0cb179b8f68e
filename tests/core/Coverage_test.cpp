// Reference sources, one per core: each assembles, every line yields exactly the words
// written in its comment, and together they use every instruction row open to the core.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "MnemoTable.h"
#include "TestUtil.h"

namespace zoviv {
namespace {

using test::Assemble;
using test::Error;
using test::HexWords;

std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> parts;
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZOVIV_TEST_SOURCE_DIR) / "fixtures" / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One source line: its statement's mnemonic (upper case) and the words its comment promises.
struct FixtureLine {
  int no;
  std::string text;
  std::string mnemonic;
  std::vector<std::string> words;
};

std::vector<FixtureLine> ParseFixture(const std::string& source) {
  // A comment made only of four-digit hex groups lists the line's words.
  static const std::regex kWords(R"(\s*[0-9A-F]{4}(\s+[0-9A-F]{4})*\s*)");
  std::vector<FixtureLine> lines;
  std::istringstream in(source);
  int no = 0;
  for (std::string text; std::getline(in, text);) {
    FixtureLine line{++no, text, "", {}};
    const std::size_t semi = text.find(';');
    const std::string code = text.substr(0, semi);
    const std::string comment = semi == std::string::npos ? "" : text.substr(semi + 1);
    if (std::regex_match(comment, kWords)) line.words = Split(comment);
    std::vector<std::string> parts = Split(code);
    if (!parts.empty() && parts[0].back() == ':') parts.erase(parts.begin());
    if (!parts.empty()) line.mnemonic = parts[0];
    for (char& c : line.mnemonic) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    lines.push_back(line);
  }
  return lines;
}

// Rows whose statements never encode: they stop with a message under every core.
bool NeverEncodes(const TMnemoEntry& row) {
  return row.Pass2 == FormBranchCond || row.Pass2 == FormRcall || row.Pass2 == FormMovff;
}

void CheckFixture(const std::string& file, bool (*required)(const TMnemoEntry&)) {
  SCOPED_TRACE(file);
  const std::string source = ReadFixture(file);
  ASSERT_FALSE(source.empty()) << "missing fixture";
  auto run = Assemble(source);
  ASSERT_TRUE(run->ok) << Error(*run) << " in line " << run->state.LineNo << ": " << run->state.Line;

  const std::vector<std::string> words = Split(HexWords(run->host.hex));
  std::size_t at = 0;
  std::set<std::string> used;
  for (const FixtureLine& line : ParseFixture(source)) {
    used.insert(line.mnemonic);
    for (const std::string& expected : line.words) {
      const std::string actual = at < words.size() ? words[at] : "none";
      EXPECT_EQ(actual, expected) << file << ":" << line.no << ": " << line.text;
      ++at;
    }
  }
  EXPECT_EQ(at, words.size()) << "words without a comment to match them";

  for (const TMnemoEntry& row : MnemoTable()) {
    if (IsDirective(row) || !required(row)) continue;
    EXPECT_TRUE(used.count(std::string(row.Name))) << row.Name << " is not used";
  }
}

TEST(Coverage, Core12) {
  CheckFixture("core12.pic", [](const TMnemoEntry& row) { return (row.CoreMask & CORE12) != 0; });
}

// The classic mid-range set; the enhanced additions, open to CORE14 too, are in core14enh.pic.
TEST(Coverage, Core14) {
  CheckFixture("core14.pic", [](const TMnemoEntry& row) {
    return (row.CoreMask & CORE14) != 0 && (row.CoreMask & (CORE14ENH & ~CORE14)) == 0;
  });
}

TEST(Coverage, Core14Enh) {
  CheckFixture("core14enh.pic", [](const TMnemoEntry& row) { return (row.CoreMask & CORE14ENH) != 0; });
}

// BRA is encoded only for the enhanced mid-range core.
TEST(Coverage, Core16) {
  CheckFixture("core16.pic", [](const TMnemoEntry& row) {
    return (row.CoreMask & CORE16) != 0 && !NeverEncodes(row) && row.Pass2 != FormBra;
  });
}

}  // namespace
}  // namespace zoviv
