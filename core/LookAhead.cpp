#include "LookAhead.h"

#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

// The slot is asked for four lines before the lookup and the record two lines before; a few lines
// are enough for memory to answer (asking earlier measured no faster).
constexpr int kLinesAhead = 4;
// One row of names per line scanned; a row's records are asked for when it comes round again.
constexpr int kRows = static_cast<int>(std::size(TLookAhead{}.Names));

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
void AskForOperand(TAsmState& s, std::string_view line) {
  const std::size_t operand = SkipBlanks(line, TokenEnd(line, StatementOf(line)));
  const std::size_t end = TokenEnd(line, operand);
  TLookAhead& a = s.Ahead;
  int& count = a.Count[a.Row];
  if (end - operand > 1 && !IsDigit(line[operand]) && count < static_cast<int>(std::size(a.Names[0])))
    a.Names[a.Row][count++] = PrefetchSlot(s.Symbols, line.substr(operand, end - operand));
}

}  // namespace

void LookAhead(TAsmState& s) {
  TLookAhead& a = s.Ahead;
  if (s.Symbols.Slots.size() < s.LookAheadFromSlots) return;
  // The row scanned two lines ago: its slots have arrived.
  const int due = a.Row + 1 == kRows ? 0 : a.Row + 1;
  for (int n = 0; n < a.Count[due]; ++n) PrefetchRecord(s.Symbols, a.Names[due][n]);
  a.Count[due] = 0;
  a.Row = due;
  const TTextAhead ahead = s.Host->TextAhead(s);
  const std::uint64_t end = ahead.Offset + ahead.Text.size();
  if (a.Depth != s.IncludeDepth || a.Offset < ahead.Offset || a.Offset > end) {
    a.Depth = s.IncludeDepth;
    a.Offset = ahead.Offset;
    a.Lines = 0;
  } else {
    --a.Lines;  // the line just read was scanned before
  }
  while (a.Lines < kLinesAhead) {
    const std::string_view rest = ahead.Text.substr(static_cast<std::size_t>(a.Offset - ahead.Offset));
    const std::size_t length = rest.find('\n');  // lines that end in CR alone are not looked ahead in
    if (length == std::string_view::npos) return;
    AskForOperand(s, rest.substr(0, length));
    a.Offset += length + 1;
    ++a.Lines;
  }
}

}  // namespace zoviv
