#include "LookAhead.h"

#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

// Lines are scanned a batch at a time, two to three batches before they are read, and the records
// of a batch are asked for when the next batch is scanned (its slots have arrived by then). The
// lines in between cost only a count: asking the reader for its text on every line cost more.
constexpr int kBatch = TLookAhead::kBatch;
constexpr int kRows = TLookAhead::kRows;

std::size_t SkipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i;
}

// The end of the token at `i` (i itself when none begins there).
std::size_t TokenEnd(std::string_view line, std::size_t i) {
  if (i >= line.size() || !IsTokenStart(line[i])) return i;
  while (++i < line.size() && IsTokenContinue(line[i])) {
  }
  return i;
}

// Where the line's statement begins: after its label (the first token when ":" follows it).
std::size_t StatementOf(std::string_view line) {
  const std::size_t start = SkipBlanks(line, 0), end = TokenEnd(line, start);
  const std::size_t colon = SkipBlanks(line, end);
  return end > start && colon < line.size() && line[colon] == ':' ? SkipBlanks(line, colon + 1) : start;
}

// Asks for the line's first operand when it is a name (most statements have one). Other names of
// a line are not looked ahead for: scanning whole lines would cost more than their lookups do.
void AskForOperand(TAsmState& s, std::string_view line, int row) {
  const std::size_t operand = SkipBlanks(line, TokenEnd(line, StatementOf(line)));
  const std::size_t end = TokenEnd(line, operand);
  TLookAhead& a = s.Ahead;
  int& count = a.Count[row];
  if (end - operand > 1 && !IsDigit(line[operand]) && count < static_cast<int>(std::size(a.Names[0])))
    a.Names[row][count++] = PrefetchSlot(s.Symbols, line.substr(operand, end - operand));
}

// The row of the line `distance` lines after the current one (1: the next line).
int RowAt(const TLookAhead& a, int distance) {
  return static_cast<int>((a.Scanned - static_cast<std::uint64_t>(a.Lines - distance + 1)) % kRows);
}

}  // namespace

void LookAhead(TAsmState& s) {
  TLookAhead& a = s.Ahead;
  if (s.Symbols.Slots.size() < s.LookAheadFromSlots) return;
  // Between batches only the count goes down; the text is looked at again when a batch is due
  // (a jump in between, into an include file or back, is noticed then).
  if (a.Lines > 2 * kBatch + 1) {
    --a.Lines;
    return;
  }
  const TTextAhead ahead = s.Host->TextAhead(s);
  const std::uint64_t end = ahead.Offset + ahead.Text.size();
  if (a.Depth != s.IncludeDepth || a.Offset < ahead.Offset || a.Offset > end) {
    a.Depth = s.IncludeDepth;
    a.Offset = ahead.Offset;
    a.Lines = 0;
    a.Scanned = 0;
  } else if (a.Lines > 0) {
    --a.Lines;  // the line just read was scanned before
  }
  // The batch scanned last time: its slots have arrived.
  for (int d = kBatch + 1; d <= a.Lines; ++d) {
    const int row = RowAt(a, d);
    for (int n = 0; n < a.Count[row]; ++n) PrefetchRecord(s.Symbols, a.Names[row][n]);
    a.Count[row] = 0;
  }
  while (a.Lines < kRows) {
    const std::string_view rest = ahead.Text.substr(static_cast<std::size_t>(a.Offset - ahead.Offset));
    const std::size_t length = rest.find('\n');  // lines that end in CR alone are not looked ahead in
    if (length == std::string_view::npos) return;
    const int row = static_cast<int>(a.Scanned % kRows);
    a.Count[row] = 0;
    AskForOperand(s, rest.substr(0, length), row);
    a.Offset += length + 1;
    ++a.Scanned;
    ++a.Lines;
  }
}

}  // namespace zoviv
