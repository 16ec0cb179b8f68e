// The instruction-set cores: everything that differs between them, one descriptor each.
#pragma once

#include <cstdint>
#include <string_view>

#include "Zoviv.h"

namespace zoviv {

/// Core masks of the mnemonic table: a row is open to a core when the two share a bit.
inline constexpr std::uint8_t kMask12 = CORE12;                ///< baseline
inline constexpr std::uint8_t kMask14 = CORE14;                ///< mid-range, the enhanced one included
inline constexpr std::uint8_t kMaskEnh = CORE14ENH & ~CORE14;  ///< enhanced mid-range only
inline constexpr std::uint8_t kMask16 = CORE16;                ///< 16-bit
inline constexpr std::uint8_t kAnyCore = kMask12 | kMask14 | kMaskEnh | kMask16;

/// How CALL and GOTO hold their target.
enum class TJumpForm : std::uint8_t {
  InPage,    ///< the address within its 512-word page; Field masks it, and the page offset must fit
  Direct,    ///< the low 11 bits; the target must not exceed Top
  TwoWords,  ///< 20 bits over two words
};

/// Where a jump's target goes and how far it may reach.
struct TJumpLimits {
  std::int32_t Field;  ///< address bits in the first word
  std::int32_t Top;    ///< highest target
};

/// The facts of one instruction-set core.
struct TCoreInfo {
  std::uint8_t Core;             ///< the TCore value
  std::string_view Directive;    ///< the directive that selects it
  std::uint8_t OpcodeColumn;     ///< column of the mnemonic table's opcodes
  std::int32_t FileBound;        ///< highest file address (BIT names too)
  std::uint16_t DestBit;         ///< d: result to the file register
  int BitShift;                  ///< position of the 3-bit bit number
  std::uint16_t StatusFile;      ///< file address of the status register (SKIP conditions)
  TJumpForm Jumps;               ///< how CALL and GOTO encode
  TJumpLimits Call, Goto;        ///< their fields and reach
  std::uint16_t AccessBit;       ///< a: set by ",A" after a file address; 0 = no such operand
  std::uint16_t FastReturnBit;   ///< s: set by ",S" after RETURN and RETFIE; 0 = no operand allowed
  bool RelativeBra;              ///< BRA is encoded (else it stops with a message)
  std::uint8_t ListBlankDigits;  ///< leading digits of the listing's binary field shown blank
};

/// The four cores; the first one not named by a directive is the default (CORE14).
// clang-format off
inline constexpr TCoreInfo kCores[] = {
  // STATUS of the 16-bit core is reached through the access bank.
  // Core     Directive    Col File Dest    Shift Status Jumps                Call             Goto             a       s       BRA    Blank
  {CORE12,    "CORE12",    0,  31,  0x0020, 5,    0x03,  TJumpForm::InPage,   {0xFF, 2047},    {0x1FF, 2047},   0,      0,      false, 4},
  {CORE14,    "CORE14",    1,  127, 0x0080, 7,    0x03,  TJumpForm::Direct,   {0x7FF, 2047},   {0x7FF, 8191},   0,      0,      false, 2},
  {CORE14ENH, "CORE14ENH", 1,  127, 0x0080, 7,    0x03,  TJumpForm::Direct,   {0x7FF, 2047},   {0x7FF, 8191},   0,      0,      true,  0},
  {CORE16,    "CORE16",    2,  255, 0x0200, 9,    0xD8,  TJumpForm::TwoWords, {0xFF, 0xFFFFF}, {0xFF, 0xFFFFF}, 0x0100, 0x0001, false, 0},
};
// clang-format on

/// The descriptor of `core` (CORE14's for a value that names none).
inline const TCoreInfo& CoreInfo(std::uint8_t core) {
  for (const TCoreInfo& info : kCores)
    if (info.Core == core) return info;
  return kCores[1];
}

}  // namespace zoviv
