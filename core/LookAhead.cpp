#include "LookAhead.h"

#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

// Pass 1 asks for a slot two lines before it is needed, pass 2 four lines before and for the
// record two lines before: about the time a line takes is what memory takes to answer.
constexpr int kLinesAhead[2] = {2, 4};
constexpr int kRows = 3;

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

// The line's label (the first token when ":" follows it) and the start of its statement.
std::string_view LabelOf(std::string_view line, std::size_t& statement) {
  const std::size_t start = SkipBlanks(line, 0), end = TokenEnd(line, start);
  const std::size_t colon = SkipBlanks(line, end);
  const bool labelled = end > start && colon < line.size() && line[colon] == ':';
  statement = labelled ? SkipBlanks(line, colon + 1) : start;
  return labelled ? line.substr(start, end - start) : std::string_view();
}

// Asks for the line's names: its label in pass 1 (looked up before it is entered), in pass 2 the
// first operand when it is a name (the one most statements have). Other names of a line are not
// looked ahead for: scanning whole lines would cost more than their lookups do.
void AskForNames(TAsmState& s, std::string_view line, bool operands) {
  if (!operands) {
    // Labels stand in the first column nearly always; an indented one is only not asked for.
    std::size_t i;
    if (line.empty() || !IsTokenStart(line[0])) return;
    const std::string_view label = LabelOf(line, i);
    if (!label.empty()) PrefetchSlot(s.Symbols, label);
    return;
  }
  std::size_t i;
  LabelOf(line, i);
  const std::size_t operand = SkipBlanks(line, TokenEnd(line, i));
  const std::size_t end = TokenEnd(line, operand);
  TLookAhead& a = s.Ahead;
  int& count = a.Count[a.Row];
  if (end - operand > 1 && !IsDigit(line[operand]) && count < static_cast<int>(std::size(a.Names[0])))
    a.Names[a.Row][count++] = PrefetchSlot(s.Symbols, line.substr(operand, end - operand));
}

}  // namespace

void LookAhead(TAsmState& s, bool operands) {
  TLookAhead& a = s.Ahead;
  if (s.Symbols.SlotCount < s.LookAheadFromSlots) return;
  if (operands) {
    // The row scanned two lines ago: its slots have arrived.
    const int due = a.Row + 1 == kRows ? 0 : a.Row + 1;
    for (int n = 0; n < a.Count[due]; ++n) PrefetchRecord(s.Symbols, a.Names[due][n]);
    a.Count[due] = 0;
    a.Row = due;
  }
  const TTextAhead ahead = s.Host->TextAhead(s);
  const std::uint64_t end = ahead.Offset + ahead.Text.size();
  if (a.Depth != s.IncludeDepth || a.Offset < ahead.Offset || a.Offset > end) {
    a.Depth = s.IncludeDepth;
    a.Offset = ahead.Offset;
    a.Lines = 0;
  } else {
    --a.Lines;  // the line just read was scanned before
  }
  while (a.Lines < kLinesAhead[operands]) {
    const std::string_view rest = ahead.Text.substr(static_cast<std::size_t>(a.Offset - ahead.Offset));
    const std::size_t length = rest.find('\n');  // lines that end in CR alone are not looked ahead in
    if (length == std::string_view::npos) return;
    AskForNames(s, rest.substr(0, length), operands);
    a.Offset += length + 1;
    ++a.Lines;
  }
}

}  // namespace zoviv
