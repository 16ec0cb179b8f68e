// Operand forms of the baseline and mid-range cores, with their 16-bit branches.
#include <cstdint>
#include <string_view>

#include "AsmError.h"
#include "Expression.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Messages.h"
#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

using form::OrWord;

// The baseline pages hold 512 words.
constexpr std::int32_t kPageMask = 0x1FF;

struct TSkipCond {
  std::string_view Name;
  std::uint8_t Code;  // bits 0-2: status bit; bit 3: skip when set
};

constexpr TSkipCond kSkipConds[] = {
    {"Z", 0b1010}, {"NZ", 0b0010}, {"C", 0b1000}, {"NC", 0b0000}, {"DC", 0b1001}, {"NDC", 0b0001},
};

// TRIS has a 3-bit port field, narrower than the file address of the other rows.
constexpr std::int32_t kTrisBound = 7;

// The s bit of the two-word CALL.
constexpr std::uint32_t kCallFastBit = 0x0100;

// SKIP on a condition or a bit is BTFSS, or BTFSC when the condition is negated.
std::uint16_t BitTestOpcode(const TAsmState& s, bool skipWhenSet) {
  static const TMnemoEntry& btfss = *FindRow("BTFSS");
  static const TMnemoEntry& btfsc = *FindRow("BTFSC");
  return OpcodeFor(skipWhenSet ? btfss : btfsc, s.Core);
}

// An optional ",A" after the address sets the a bit, where the core has one.
void ReadAccessBit(TAsmState& s) {
  const std::uint16_t bit = CoreInfo(s.Core).AccessBit;
  if (bit != 0) form::ReadFlagOperand(s, "A", bit);
}

// ",F" keeps the destination bit, ",W" clears it; only the first letter counts.
void ReadDestination(TAsmState& s, std::uint16_t destBit) {
  if (!TakeComma(s)) return;
  ScanToken(s);
  const char c = s.Token.empty() ? '\0' : s.Token[0];
  if (c == 'W' || c == 'w')
    s.LineWords[0] = static_cast<std::uint16_t>(s.LineWords[0] & ~destBit);
  else if (c != 'F' && c != 'f')
    SetError(s, msg::RichtigFW);
}

// A negative address or a bit number beyond 7 would reach into the opcode bits.
void EncodeFileBit(TAsmState& s, std::int32_t address, std::int32_t bit) {
  const TCoreInfo& layout = CoreInfo(s.Core);
  if (address < 0) return SetError(s, msg::WertAusserhalb);
  if (address > layout.FileBound) return SetError(s, msg::KonditionGehtNicht);
  if (bit < 0 || bit > 7) return SetError(s, msg::WertAusserhalb);
  OrWord(s, static_cast<std::uint32_t>(address) | static_cast<std::uint32_t>(bit) << layout.BitShift);
}

// True when Token names a BIT symbol (left in CurSymbol); a miss leaves no error behind.
bool TokenIsBitSymbol(TAsmState& s) {
  if (!s.Token.empty() && LookUpSymbol(s, s.Token) && s.CurSymbol->Kind == KindBit) return true;
  s.ErrorText.clear();
  return false;
}

// Token as a condition name (any letter case): BTFSS or BTFSC on a status bit.
bool EncodeSkipCondition(TAsmState& s) {
  for (const TSkipCond& cond : kSkipConds) {
    if (!TokenIs(s, cond.Name)) continue;
    const TCoreInfo& layout = CoreInfo(s.Core);
    s.LineWords[0] = BitTestOpcode(s, (cond.Code & 8) != 0);
    OrWord(s, layout.StatusFile | static_cast<std::uint32_t>(cond.Code & 7) << layout.BitShift);
    return true;
  }
  return false;
}

// A BIT name is the whole operand: "led+1" or "led,3" would otherwise lose what follows.
void EncodeBitSymbol(TAsmState& s) {
  const char next = PeekChar(s);
  if (next != 0 && next != ';') return SetError(s, msg::NachBitNameNichts);
  EncodeFileBit(s, s.CurSymbol->IntValue, s.CurSymbol->BitNo);
}

// Baseline CALL and GOTO hold the address within its 512-word page: an address whose page
// offset does not fit the instruction's field is refused.
void EncodeJump(TAsmState& s, std::int32_t k, TJumpForm form, TJumpLimits limits) {
  switch (form) {
    case TJumpForm::InPage:
      if (k < 0 || k > limits.Top || (k & kPageMask) > limits.Field) return SetError(s, msg::WertAusserhalb);
      return OrWord(s, static_cast<std::uint32_t>(k & limits.Field));
    case TJumpForm::Direct:
      if (k < 0 || k > limits.Top) return SetError(s, msg::WertAusserhalb);
      return OrWord(s, static_cast<std::uint32_t>(k & limits.Field));
    case TJumpForm::TwoWords:
      s.LineCodeWords = 2;
      if (k < 0 || k > limits.Top) return SetError(s, msg::WertAusserhalb);
      OrWord(s, static_cast<std::uint32_t>(k & limits.Field));
      s.LineWords[1] = static_cast<std::uint16_t>(0xF000 | (k >> 8));
  }
}

// The file-register forms without a destination; `bound` is the highest address.
void EncodeFile(TAsmState& s, const TMnemoEntry& row, std::int32_t bound) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t f = EvalInteger(s, 0);
  if (Failed(s)) return;
  ReadAccessBit(s);
  if (Failed(s)) return;
  if (f < 0 || f > bound) return SetError(s, msg::WertAusserhalb);
  OrWord(s, static_cast<std::uint32_t>(f));
}

}  // namespace

// oooo oooo oooo oooo  the row's opcode alone (NOP, SLEEP, CLRW, TBLRD*+, ...)
void FormNone(TAsmState& s, const TMnemoEntry& row) { EmitBase(s, row); }

// 0000 001f ffff        MOVWF f (12-bit)
// 00 0000 1fff ffff     MOVWF f (14-bit)
// 0110 111a ffff ffff   MOVWF f,A (16-bit)
void FormFile(TAsmState& s, const TMnemoEntry& row) { EncodeFile(s, row, CoreInfo(s.Core).FileBound); }

// 00 0000 0110 0fff     TRIS f (14-bit; 12-bit 0000 0000 0fff)
void FormTris(TAsmState& s, const TMnemoEntry& row) { EncodeFile(s, row, kTrisBound); }

// 0001 11df ffff        ADDWF f,d (12-bit)
// 00 0111 dfff ffff     ADDWF f,d (14-bit)
// 0010 01da ffff ffff   ADDWF f,A,d (16-bit)
void FormFileDest(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t f = EvalInteger(s, 0);
  if (Failed(s)) return;
  // A wrong ",A" is reported only if no later check has a message of its own.
  ReadAccessBit(s);
  const TCoreInfo& layout = CoreInfo(s.Core);
  if (f < 0 || f > layout.FileBound) return SetError(s, msg::WertAusserhalb);
  OrWord(s, static_cast<std::uint32_t>(f) | layout.DestBit);
  ReadDestination(s, layout.DestBit);
}

// 0101 bbbf ffff        BSF f,b (12-bit)
// 01 01bb bfff ffff     BSF f,b (14-bit)
// 1000 bbba ffff ffff   BSF f,b (16-bit)
void FormBit(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const int from = s.Pos;
  ScanToken(s);
  if (TokenIsBitSymbol(s)) return EncodeBitSymbol(s);
  s.Pos = from;
  const std::int32_t address = EvalInteger(s, 0);
  if (Failed(s)) return;
  if (!ExpectComma(s, msg::RichtigBit)) return;
  const std::int32_t bit = EvalInteger(s, 0);
  if (Failed(s)) return;
  EncodeFileBit(s, address, bit);
}

// 0110 bbbf ffff  / 0111 ...         SKIP = BTFSC / BTFSS (12-bit)
// 01 10bb bfff ffff / 01 11...       SKIP = BTFSC / BTFSS (14-bit)
// 1011 bbba ffff ffff / 1010 ...     SKIP = BTFSC / BTFSS (16-bit)
// A condition tests the status register: file 03h, or D8h of the access bank under CORE16.
void FormSkip(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  int from = s.Pos;
  ScanToken(s);
  if (EncodeSkipCondition(s)) return;
  s.LineWords[0] = BitTestOpcode(s, true);
  if (TokenIs(s, "NOT")) {
    s.LineWords[0] = BitTestOpcode(s, false);
    from = s.Pos;
    ScanToken(s);
  }
  // The symbol is looked up as written: symbol names are case-sensitive.
  if (TokenIsBitSymbol(s)) return EncodeBitSymbol(s);
  s.Pos = from;
  const std::int32_t address = EvalInteger(s, 0);
  if (!Failed(s)) TakeComma(s);
  const std::int32_t bit = Failed(s) ? 0 : EvalInteger(s, 0);
  if (Failed(s)) return SetError(s, msg::KonditionUnbekannt);
  EncodeFileBit(s, address, bit);
}

// 1100 kkkk kkkk        MOVLW k (12-bit)
// 11 0000 kkkk kkkk     MOVLW k (14-bit)
// 0000 1110 kkkk kkkk   MOVLW k (16-bit)
void FormLiteral(TAsmState& s, const TMnemoEntry& row) { form::EmitBounded(s, row, -128, 255, 0x00FF); }

// 1001 kkkk kkkk                              CALL k (12-bit)
// 10 0kkk kkkk kkkk                           CALL k (14-bit)
// 1110 110s kkkk kkkk  1111 kkkk kkkk kkkk    CALL k,S (16-bit)
void FormCall(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t k = EvalInteger(s, 0);
  if (Failed(s)) return;
  const TCoreInfo& info = CoreInfo(s.Core);
  EncodeJump(s, k, info.Jumps, info.Call);
  if (!Failed(s) && info.Jumps == TJumpForm::TwoWords) form::ReadFlagOperand(s, "S", kCallFastBit);
}

// 101k kkkk kkkk                              GOTO k (12-bit)
// 10 1kkk kkkk kkkk                           GOTO k (14-bit)
// 1110 1111 kkkk kkkk  1111 kkkk kkkk kkkk    GOTO k (16-bit)
void FormGoto(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t k = EvalInteger(s, 0);
  if (Failed(s)) return;
  const TCoreInfo& info = CoreInfo(s.Core);
  EncodeJump(s, k, info.Jumps, info.Goto);
}

// 00 0000 0000 1000     RETURN (14-bit)
// 0000 0000 0001 001s   RETURN s (16-bit)
void FormReturn(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::uint16_t fastBit = CoreInfo(s.Core).FastReturnBit;
  if (fastBit == 0) return form::RejectTrailing(s);
  if (!TakeComma(s)) return;
  SkipBlanks(s);
  const char c = NextChar(s);
  if (c == 'S' || c == 's')
    OrWord(s, fastBit);
  else
    SetError(s, msg::OperandErwartet);
}

}  // namespace zoviv
