// The mnemonic table: every instruction and directive with its cores, opcodes and actions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Zoviv.h"

namespace zoviv {

/// What a row does in pass 1.
enum class TPass1Action : std::uint8_t {
  CountWords, CountWordsLong,  // instructions
  BitDefine, CoreSelect, DataCount, Ds, End, EquDefine, Include, Org, Seg,  // directives
};

/// What a row does in pass 2: an instruction's operand form or a directive's action.
enum class TOperandForm : std::uint8_t {
  ofNone, ofFile, ofFileDest, ofBit, ofSkip, ofLiteral, ofCall, ofGoto, ofReturn,
  ofBra, ofBranchCond, ofRcall, ofMoviw, ofAddfsr, ofMovlb, ofMovlp, ofMovff, ofLfsr,
  dBitList, dCoreSelect, dDataEmit, dDsList, dEnd, dEquList, dInclude, dOrg, dSeg, dTitle,
};

/// Core mask value that admits every core (directives).
inline constexpr std::uint16_t kAnyCore = 16;

/// One row of the mnemonic table.
struct TMnemoEntry {
  std::string_view Name;  ///< upper case
  std::uint16_t CoreMask;
  TPass1Action Pass1;
  TOperandForm Pass2;
  std::uint16_t Op12, Op14, Op16;
  std::uint16_t Words;
};

/// The row's base opcode under `core`.
inline std::uint16_t OpcodeFor(const TMnemoEntry& row, std::uint8_t core) {
  return core == CORE12 ? row.Op12 : core == CORE16 ? row.Op16 : row.Op14;
}

/// The 106 rows; OpIndex n is MnemoTable()[n - 1].
std::span<const TMnemoEntry> MnemoTable();

/// Row numbers the encoders refer to.
inline constexpr int kRowBtfsc = 38;
inline constexpr int kRowBtfss = 39;
inline constexpr int kRowTris = 89;

/// The row of the current statement.
const TMnemoEntry& CurrentRow(const TAsmState& s);

/// Looks up the upper-cased Mnemonic; sets OpIndex, or ErrorText "illegale Operation".
bool FindMnemonic(TAsmState& s);

/// Runs the pass-1 action of row OpIndex.
void RunPass1Action(TAsmState& s);

/// Runs the pass-2 action of row OpIndex.
void RunPass2Action(TAsmState& s);

}  // namespace zoviv
