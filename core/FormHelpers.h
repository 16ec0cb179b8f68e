// Pieces the instruction encoders share: bounded operands and flag operands.
#pragma once

#include <cstdint>
#include <string_view>

#include "AsmError.h"
#include "CoreInfo.h"
#include "Expression.h"
#include "Forms.h"
#include "Messages.h"
#include "Scanner.h"

namespace zoviv::form {

/// w |= bits on the statement's first word.
inline void OrWord(TAsmState& s, std::uint32_t bits) {
  s.LineWords[0] = static_cast<std::uint16_t>(s.LineWords[0] | bits);
}

/// Evaluates an operand and checks lo..hi; on a value outside, sets `outside` and returns 0.
inline std::int32_t EvalRange(TAsmState& s, std::int32_t lo, std::int32_t hi,
                              std::string_view outside = msg::WertAusserhalb, char terminator = 0) {
  const std::int32_t v = EvalInteger(s, terminator);
  if (Failed(s)) return 0;
  if (v < lo || v > hi) {
    SetError(s, outside);
    return 0;
  }
  return v;
}

/// The whole of a one-operand form: the base opcode, then an operand in lo..hi ORed in through `mask`.
inline void EmitBounded(TAsmState& s, const TMnemoEntry& row, std::int32_t lo, std::int32_t hi, std::uint32_t mask,
                        std::string_view outside = msg::WertAusserhalb) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t k = EvalRange(s, lo, hi, outside);
  if (Failed(s)) return;
  OrWord(s, static_cast<std::uint32_t>(k) & mask);
}

/// An optional flag operand such as ",A" or ",S": the keyword (any letter case) ORs `bits` into
/// the first word; another token fails with "Richtig: ...".
inline void ReadFlagOperand(TAsmState& s, std::string_view keyword, std::uint32_t bits) {
  if (!TakeComma(s)) return;
  ScanToken(s);
  if (TokenIs(s, keyword))
    OrWord(s, bits);
  else
    SetError(s, msg::RichtigA);
}

/// Fails with "Operand nicht erwartet" unless only a comment or nothing follows.
inline void RejectTrailing(TAsmState& s) {
  ScanToken(s);
  if (!s.Token.empty() && s.Token != ";") SetError(s, msg::OperandNichtErwartet);
}

}  // namespace zoviv::form
