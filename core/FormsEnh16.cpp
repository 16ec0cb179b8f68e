// Operand forms of the enhanced mid-range and 16-bit cores.
#include <cstdint>
#include <string>
#include <string_view>

#include "AsmError.h"
#include "Expression.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Messages.h"
#include "Scanner.h"

namespace zoviv {
namespace {

using form::EvalRange;
using form::OrWord;

// Position i is the instruction's n mm bits.
constexpr std::string_view kFsrModes[] = {
    "++FSR0", "--FSR0", "FSR0++", "FSR0--", "++FSR1", "--FSR1", "FSR1++", "FSR1--",
};
constexpr std::size_t kModeLength = 6;

// The pointer mode at Pos, matched on the raw characters; -1 when there is none.
int FsrModeAt(const TAsmState& s) {
  std::string text = s.Line.substr(static_cast<std::size_t>(s.Pos - 1), kModeLength);
  UpperCaseText(text);
  for (std::size_t i = 0; i < std::size(kFsrModes); ++i)
    if (text == kFsrModes[i]) return static_cast<int>(i);
  return -1;
}

// k[FSRn]: turns the base 0010h/0018h into 3F00h/3F80h, then adds k and n.
void MoviwIndexed(TAsmState& s) {
  s.LineWords[0] = static_cast<std::uint16_t>(s.LineWords[0] << 4 | 0x3F00);
  const std::int32_t k = EvalRange(s, -32, 31, msg::NurWerte32, '[');
  if (Failed(s)) return;
  OrWord(s, static_cast<std::uint32_t>(k) & 0x3F);
  if (PeekChar(s) != '[') return SetError(s, msg::ErwarteFsr);
  SkipPast(s, '[');
  ScanToken(s);
  if (TokenIs(s, "FSR1"))
    OrWord(s, 0x40);
  else if (!TokenIs(s, "FSR0"))
    return SetError(s, msg::ErwarteFsr);
  if (PeekChar(s) != ']') return SetError(s, msg::ErwarteFsr);
  SkipPast(s, ']');
  form::RejectTrailing(s);
}

}  // namespace

// 00 0000 0001 0nmm   MOVIW mode FSRn      (MOVWI 00 0000 0001 1nmm)
// 11 1111 0nkk kkkk   MOVIW k[FSRn]        (MOVWI 11 1111 1nkk kkkk)
void FormMoviw(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  if (static_cast<int>(s.Line.size()) - (s.Pos - 1) < static_cast<int>(kModeLength))
    return SetError(s, msg::BezeichnerErwartet);
  const int mode = FsrModeAt(s);
  if (mode < 0) return MoviwIndexed(s);
  OrWord(s, static_cast<std::uint32_t>(mode));
  s.Pos += static_cast<int>(kModeLength);
  form::RejectTrailing(s);
}

// 11 0001 0nkk kkkk   ADDFSR FSRn,k (the pointer comes with the row's opcode)
void FormAddfsr(TAsmState& s, const TMnemoEntry& row) { form::EmitBounded(s, row, -32, 31, 0x3F, msg::NurWerte32); }

// 00 0000 001k kkkk     MOVLB k (14-bit)
// 0000 0001 0000 kkkk   MOVLB k (16-bit)
void FormMovlb(TAsmState& s, const TMnemoEntry& row) { form::EmitBounded(s, row, 0, 15, 0x1F); }

// 11 0001 1kkk kkkk   MOVLP k
void FormMovlp(TAsmState& s, const TMnemoEntry& row) { form::EmitBounded(s, row, 0, 127, 0x7F); }

// 11 001k kkkk kkkk   BRA target, k = target - (PC + 1) (enhanced 14-bit only)
void FormBra(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t target = EvalInteger(s, 0);
  if (Failed(s)) return;
  if (!CoreInfo(s.Core).RelativeBra) return SetError(s, msg::AehemRuelps);
  const std::int64_t offset = std::int64_t{target} - (std::int64_t{s.CodePC} + 1);
  if (offset < -256 || offset > 255) return SetError(s, msg::WertAusserhalb);
  OrWord(s, static_cast<std::uint32_t>(offset) & 0x01FF);
}

// 1110 0ccc nnnn nnnn   BZ, BNZ, ... (16-bit): not encoded
void FormBranchCond(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (!Failed(s)) SetError(s, msg::Ruelps);
}

// 1101 1nnn nnnn nnnn   RCALL n (16-bit): not encoded
void FormRcall(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (!Failed(s)) SetError(s, msg::Ruelps);
}

// 1100 ffff ffff ffff  1111 ffff ffff ffff   MOVFF fs,fd (16-bit): not encoded
void FormMovff(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (!Failed(s)) SetError(s, msg::Baustelle);
}

// 1110 1110 00ff kkkk  1111 0000 kkkk kkkk   LFSR f,k (16-bit)
void FormLfsr(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  const std::int32_t f = EvalRange(s, 0, 2);
  if (Failed(s)) return;
  if (!ExpectComma(s, msg::OperandErwartet)) return;
  const std::int32_t k = EvalRange(s, 0, 0xFFF);
  if (Failed(s)) return;
  OrWord(s, static_cast<std::uint32_t>(f) << 4 | static_cast<std::uint32_t>(k) >> 8);
  s.LineWords[1] = static_cast<std::uint16_t>(0xF000 | (k & 0xFF));
}

}  // namespace zoviv
