// Directive actions: core selection, segments, location counters, data, constants, bit names.
#pragma once

#include "AsmState.h"
#include "MnemoTable.h"

namespace zoviv {

void DirBitDefine(TAsmState& s, const TMnemoEntry& row);   ///< BIT, pass 1: defines the bit name
void DirBitList(TAsmState& s, const TMnemoEntry& row);     ///< BIT, pass 2: shows the bit name's value
void DirCoreSelect(TAsmState& s, const TMnemoEntry& row);  ///< CORE12, CORE14, CORE14ENH, CORE16
void DirDataCount(TAsmState& s, const TMnemoEntry& row);   ///< DATA, pass 1: counts the words
void DirDataEmit(TAsmState& s, const TMnemoEntry& row);    ///< DATA, pass 2: stores the words
void DirDsCount(TAsmState& s, const TMnemoEntry& row);     ///< DS, pass 1
void DirDsList(TAsmState& s, const TMnemoEntry& row);      ///< DS, pass 2
void DirEnd(TAsmState& s, const TMnemoEntry& row);         ///< END
void DirEquDefine(TAsmState& s, const TMnemoEntry& row);   ///< EQU, pass 1: defines the constant
void DirEquList(TAsmState& s, const TMnemoEntry& row);     ///< EQU, pass 2: shows the constant's value
void DirInclude(TAsmState& s, const TMnemoEntry& row);     ///< INCLUDE
void DirOrg(TAsmState& s, const TMnemoEntry& row);         ///< ORG
void DirSeg(TAsmState& s, const TMnemoEntry& row);         ///< SEG CODE / SEG RAM

}  // namespace zoviv
