/*
 * Styles one line of UTF-8 text byte by byte. TLineStyler keeps a position into the line: Run
 * first closes any block comment carried over from the previous line, then calls Token until the
 * line is used up. Token tries the token kinds in a fixed order and marks the first that matches,
 * so that order decides which kind wins. Each branch moves the position forward by at least one
 * byte, so the loop ends. The returned state names a block comment still open at the line's end.
 */
#include "AnySynScanner.h"

#include <cstring>

#include "TextCodec.h"

namespace {

using enum TAnySynAttr;

struct TBlock {
  TAnySynComment Style;
  std::string_view Open, Close;
  TAnySynState State;
};

constexpr TBlock kBlocks[] = {
    {csC, "/*", "*/", TAnySynState::InC},
    {csPascal, "{", "}", TAnySynState::InPascal},
    {csAnsi, "(*", "*)", TAnySynState::InAnsi},
};

struct TLineComment {
  TAnySynComment Style;
  std::string_view Start;
};

constexpr TLineComment kLineComments[] = {{csAsm, ";"}, {csBasic, "'"}, {csShell, "#"}, {csCpp, "//"}};

// One line being styled; every Take* marks bytes from pos_ on and moves pos_ past them.
class TLineStyler {
 public:
  TLineStyler(const TAnySynRules& rules, std::string_view line, char* styles)
      : rules_(rules), line_(line), styles_(styles) {}

  // A carried-over comment that finds no close on this line marks the whole line and hands the
  // same state on. Token returns a non-Normal state only after marking to the line end, so
  // returning at once leaves no byte unstyled.
  TAnySynState Run(TAnySynState state) {
    if (state != TAnySynState::Normal && !FinishBlock(state)) return state;
    while (pos_ < line_.size()) {
      const TAnySynState open = Token();
      if (open != TAnySynState::Normal) return open;
    }
    return TAnySynState::Normal;
  }

 private:
  const TAnySynRules& rules_;
  std::string_view line_;
  char* styles_;
  std::size_t pos_ = 0;
  bool atLineStart_ = true;  // only blanks before pos_

  // Past the end this yields 0, so look-ahead such as At(pos_ + 1) needs no bounds check, and a
  // UTF-8 sequence cut off by the line end fails its continuation test.
  unsigned char At(std::size_t i) const { return i < line_.size() ? static_cast<unsigned char>(line_[i]) : 0; }
  bool StartsWith(std::string_view s) const { return line_.substr(pos_).starts_with(s); }

  // `end` must lie between pos_ and the line size; each caller derives it from positions inside
  // the line.
  void Mark(std::size_t end, TAnySynAttr attr) {
    std::memset(styles_ + pos_, static_cast<char>(attr), end - pos_);
    pos_ = end;
    if (attr != Space) atLineStart_ = false;
  }

  // The Windows-1252 code of the character at `i` and its length in bytes; -1 when it has none.
  int CharAt(std::size_t i, std::size_t& length) const {
    // Example: "é" as C3 A9 gives extra 1 and cp 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9 with
    // length 2. A stray continuation byte or a broken sequence is taken as one byte with its own
    // value.
    const unsigned char lead = At(i);
    length = 1;
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = At(i + k);
      if ((next & 0xC0) != 0x80) return lead;  // not UTF-8: the byte stands for itself
      cp = (cp << 6) | (next & 0x3F);
    }
    if (extra == 0) return lead;
    length = static_cast<std::size_t>(extra) + 1;
    return zoviv::CodePointToCp1252(cp);
  }

  bool IsIdentifierAt(std::size_t i, std::size_t& length) const {
    const int code = CharAt(i, length);
    return code >= 0 && rules_.IdentifierChars.test(static_cast<std::size_t>(code));
  }

  std::size_t IdentifierEnd(std::size_t from, bool withPoints = false) const {
    std::size_t i = from, length = 1;
    while (i < line_.size() && (IsIdentifierAt(i, length) || (withPoints && At(i) == '.'))) i += length;
    return i;
  }

  bool FinishBlock(TAnySynState state) {
    for (const TBlock& block : kBlocks) {
      if (block.State != state) continue;
      const std::size_t close = line_.find(block.Close, pos_);
      if (close == std::string_view::npos) {
        Mark(line_.size(), Comment);
        return false;
      }
      Mark(close + block.Close.size(), Comment);
      return true;
    }
    return true;
  }

  TAnySynState Token() {
    const unsigned char c = At(pos_);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      Mark(pos_ + 1, Space);
      return TAnySynState::Normal;
    }
    for (const TBlock& block : kBlocks)
      if ((rules_.CommentStyles & block.Style) && StartsWith(block.Open)) {
        Mark(pos_ + block.Open.size(), Comment);
        return FinishBlock(block.State) ? TAnySynState::Normal : block.State;
      }
    // Checked before line comments, so with csShell also set, a '#' that is the line's first
    // non-blank is a preprocessor word, and anywhere else a comment.
    if (c == '#' && rules_.Preprocessor && atLineStart_) {
      Mark(IdentifierEnd(pos_ + 1), Preprocessor);
      return TAnySynState::Normal;
    }
    for (const TLineComment& comment : kLineComments)
      if ((rules_.CommentStyles & comment.Style) && StartsWith(comment.Start)) {
        Mark(line_.size(), Comment);
        return TAnySynState::Normal;
      }
    if (TakeString() || TakeQuotedBinary() || TakePrefixed('$', rules_.DollarVariables, Variable) || TakeEntity() ||
        TakeNumber() || TakeWord())
      return TAnySynState::Normal;
    // Nothing matched: the whole character, one to four bytes, becomes Symbol, so a UTF-8 sequence
    // is not split.
    std::size_t length = 1;
    CharAt(pos_, length);
    Mark(pos_ + length, Symbol);
    return TAnySynState::Normal;
  }

  // From a quote to the same quote or the line end.
  bool TakeString() {
    const unsigned char quote = At(pos_);
    if (!rules_.StringChars.test(quote)) return false;
    // There is no escape: the next equal quote closes. An unclosed string stops before trailing CR
    // or LF, which then become Space, but it keeps at least the quote itself.
    const std::size_t close = line_.find(static_cast<char>(quote), pos_ + 1);
    std::size_t end = close == std::string_view::npos ? line_.size() : close + 1;
    while (end > pos_ + 1 && (line_[end - 1] == '\n' || line_[end - 1] == '\r')) --end;
    Mark(end, String);
    return true;
  }

  // B'0101', the assembler's second way to write a binary number.
  bool TakeQuotedBinary() {
    const unsigned char c = At(pos_), quote = At(pos_ + 1);
    if ((c != 'B' && c != 'b') || !rules_.StringChars.test(quote)) return false;
    const std::size_t close = line_.find(static_cast<char>(quote), pos_ + 2);
    // Without a closing quote this is no number, and the later takers get the B.
    if (close == std::string_view::npos) return false;
    Mark(close + 1, Number);
    return true;
  }

  bool TakePrefixed(char prefix, bool enabled, TAnySynAttr attr) {
    std::size_t length = 1;
    if (!enabled || At(pos_) != static_cast<unsigned char>(prefix) || !IsIdentifierAt(pos_ + 1, length)) return false;
    Mark(IdentifierEnd(pos_ + 1), attr);
    return true;
  }

  // &name; as markup languages write named characters.
  bool TakeEntity() {
    std::size_t length = 1;
    if (!rules_.Entities || At(pos_) != '&' || !IsIdentifierAt(pos_ + 1, length)) return false;
    const std::size_t end = IdentifierEnd(pos_ + 1);
    if (At(end) != ';') return false;
    Mark(end + 1, Entity);
    return true;
  }

  bool TakeNumber() {
    const unsigned char c = At(pos_);
    if (c < '0' || c > '9') return false;
    // Digits followed by identifier characters and points make one number, e.g. "0x1F" or "1.5";
    // the max keeps one byte when digits are not identifier characters.
    Mark(std::max(IdentifierEnd(pos_, true), pos_ + 1), Number);
    return true;
  }

  bool TakeWord() {
    std::size_t length = 1;
    if (!IsIdentifierAt(pos_, length)) return false;
    const std::size_t end = IdentifierEnd(pos_);
    const std::string_view word = line_.substr(pos_, end - pos_);
    // Only the raw byte before the word is checked. An active dot outranks the lists, which are
    // tried as Key, then Object, then Constant.
    const bool afterDot = pos_ > 0 && line_[pos_ - 1] == '.';
    const bool cs = rules_.CaseSensitive;
    TAnySynAttr attr = Identifier;
    if (rules_.ActiveDot && afterDot)
      attr = Dot;
    else if (rules_.KeyWords.Contains(word, cs))
      attr = Key;
    else if (rules_.Objects.Contains(word, cs))
      attr = Object;
    else if (rules_.Constants.Contains(word, cs))
      attr = Constant;
    Mark(end, attr);
    return true;
  }
};

}  // namespace

TAnySynState StyleLine(const TAnySynRules& rules, std::string_view line, TAnySynState state, char* styles) {
  return TLineStyler(rules, line, styles).Run(state);
}
