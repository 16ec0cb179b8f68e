// Pieces the instruction encoders share: per-core operand layout and bounded operands.
#pragma once

#include <cstdint>
#include <string_view>

#include "AsmError.h"
#include "Expression.h"
#include "Forms.h"
#include "Messages.h"
#include "Scanner.h"
#include "Zoviv.h"

namespace zoviv::form {

/// Where the file-register operands of one core sit in the instruction word.
struct TCoreLayout {
  std::int32_t FileBound;    ///< highest file address
  std::uint16_t DestBit;     ///< d: result to the file register
  int BitShift;              ///< position of the 3-bit bit number
  std::uint16_t StatusFile;  ///< file address of the status register (SKIP conditions)
};

/// The layout of the selected core.
inline TCoreLayout LayoutOf(const TAsmState& s) {
  switch (s.Core) {
    case CORE12:
      return {31, 0x0020, 5, 0x03};
    case CORE16:
      return {255, 0x0200, 9, 0xD8};  // STATUS through the access bank
    default:
      return {127, 0x0080, 7, 0x03};
  }
}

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
inline void EmitBounded(TAsmState& s, std::int32_t lo, std::int32_t hi, std::uint32_t mask,
                        std::string_view outside = msg::WertAusserhalb) {
  EmitBase(s);
  if (Failed(s)) return;
  const std::int32_t k = EvalRange(s, lo, hi, outside);
  if (Failed(s)) return;
  OrWord(s, static_cast<std::uint32_t>(k) & mask);
}

/// Fails with "Operand nicht erwartet" unless only a comment or nothing follows.
inline void RejectTrailing(TAsmState& s) {
  ScanToken(s);
  if (!s.Token.empty() && s.Token != ";") SetError(s, msg::OperandNichtErwartet);
}

}  // namespace zoviv::form
