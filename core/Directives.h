// Directive actions: core selection, segments, location counters, data, constants, bit names.
#pragma once

#include "Zoviv.h"

namespace zoviv {

void DirBitDefine(TAsmState& s);   ///< BIT, pass 1: defines the bit name
void DirBitList(TAsmState& s);     ///< BIT, pass 2: shows the bit name's value
void DirCoreSelect(TAsmState& s);  ///< CORE12, CORE14, CORE14ENH, CORE16
void DirDataCount(TAsmState& s);   ///< DATA, pass 1: counts the words
void DirDataEmit(TAsmState& s);    ///< DATA, pass 2: stores the words
void DirDsCount(TAsmState& s);     ///< DS, pass 1
void DirDsList(TAsmState& s);      ///< DS, pass 2
void DirEnd(TAsmState& s);         ///< END
void DirEquDefine(TAsmState& s);   ///< EQU, pass 1: defines the constant
void DirEquList(TAsmState& s);     ///< EQU, pass 2: shows the constant's value
void DirInclude(TAsmState& s);     ///< INCLUDE
void DirOrg(TAsmState& s);         ///< ORG
void DirSeg(TAsmState& s);         ///< SEG CODE / SEG RAM

}  // namespace zoviv
