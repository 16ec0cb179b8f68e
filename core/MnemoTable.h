// The mnemonic table: every instruction and directive with its cores, opcodes and actions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "CoreInfo.h"
#include "Zoviv.h"

namespace zoviv {

struct TAsmState;
struct TMnemoEntry;

/// What a row does in one pass; it receives its own row.
using TRowAction = void (*)(TAsmState& s, const TMnemoEntry& row);

/// One row of the mnemonic table.
struct TMnemoEntry {
  std::string_view Name;  ///< upper case
  std::uint8_t CoreMask;  ///< kMask12 ... kAnyCore
  TRowAction Pass1;       ///< counts the words, or the directive's first-pass action
  TRowAction Pass2;       ///< the instruction's encoder, or the directive's second-pass action
  std::uint16_t Op[3];    ///< base opcode by TCoreInfo::OpcodeColumn (baseline, mid-range, 16-bit)
  std::uint16_t Words;    ///< 0 for directives
};

/// The row's base opcode under `core`.
inline std::uint16_t OpcodeFor(const TMnemoEntry& row, std::uint8_t core) {
  return row.Op[CoreInfo(core).OpcodeColumn];
}

/// True for rows that are directives rather than instructions.
inline bool IsDirective(const TMnemoEntry& row) { return row.Words == 0; }

/// Every row, in the order of the table (106 of them).
std::span<const TMnemoEntry> MnemoTable();

/// The row named `upperName` (upper case, as stored), or nullptr.
const TMnemoEntry* FindRow(std::string_view upperName);

/// Looks up the upper-cased Mnemonic; nullptr with ErrorText "illegale Operation" when unknown.
const TMnemoEntry* FindMnemonic(TAsmState& s);

}  // namespace zoviv
