// Instruction encoders: the steps every row shares and one encoder per operand form.
#pragma once

#include "Zoviv.h"

namespace zoviv {

/// True when the current row is open to the selected core; else ErrorText is set.
bool CoreAllowed(TAsmState& s);

/// Pass 1 of an instruction: the row's word count and the core check.
void CountWords(TAsmState& s);

/// As CountWords; two words under CORE16 (CALL, GOTO, LFSR).
void CountWordsLong(TAsmState& s);

/// First step of every pass-2 form: word count, core check, base opcode into LineWords[0].
void EmitBase(TAsmState& s);

// Forms of the baseline and mid-range cores, with their 16-bit branches.
void FormNone(TAsmState& s);
void FormFile(TAsmState& s);
void FormFileDest(TAsmState& s);
void FormBit(TAsmState& s);
void FormSkip(TAsmState& s);
void FormLiteral(TAsmState& s);
void FormCall(TAsmState& s);
void FormGoto(TAsmState& s);
void FormReturn(TAsmState& s);

// Forms of the enhanced mid-range and 16-bit cores.
void FormMoviw(TAsmState& s);
void FormAddfsr(TAsmState& s);
void FormMovlb(TAsmState& s);
void FormMovlp(TAsmState& s);
void FormBra(TAsmState& s);
void FormBranchCond(TAsmState& s);
void FormRcall(TAsmState& s);
void FormMovff(TAsmState& s);
void FormLfsr(TAsmState& s);

}  // namespace zoviv
