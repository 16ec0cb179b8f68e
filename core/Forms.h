// Instruction encoders: the steps every row shares and one encoder per operand form.
#pragma once

#include "AsmState.h"
#include "MnemoTable.h"

namespace zoviv {

/// True when `row` is open to the selected core; else ErrorText is set.
bool CoreAllowed(TAsmState& s, const TMnemoEntry& row);

/// Pass 1 of an instruction: the row's word count and the core check.
void CountWords(TAsmState& s, const TMnemoEntry& row);

/// As CountWords; two words when the core's jumps take two (CALL, GOTO, LFSR).
void CountWordsLong(TAsmState& s, const TMnemoEntry& row);

/// First step of every pass-2 form: word count, core check, base opcode into LineWords[0].
void EmitBase(TAsmState& s, const TMnemoEntry& row);

// Forms of the baseline and mid-range cores, with their 16-bit branches.
void FormNone(TAsmState& s, const TMnemoEntry& row);
void FormFile(TAsmState& s, const TMnemoEntry& row);
void FormTris(TAsmState& s, const TMnemoEntry& row);
void FormFileDest(TAsmState& s, const TMnemoEntry& row);
void FormBit(TAsmState& s, const TMnemoEntry& row);
void FormSkip(TAsmState& s, const TMnemoEntry& row);
void FormLiteral(TAsmState& s, const TMnemoEntry& row);
void FormCall(TAsmState& s, const TMnemoEntry& row);
void FormGoto(TAsmState& s, const TMnemoEntry& row);
void FormReturn(TAsmState& s, const TMnemoEntry& row);

// Forms of the enhanced mid-range and 16-bit cores.
void FormMoviw(TAsmState& s, const TMnemoEntry& row);
void FormAddfsr(TAsmState& s, const TMnemoEntry& row);
void FormMovlb(TAsmState& s, const TMnemoEntry& row);
void FormMovlp(TAsmState& s, const TMnemoEntry& row);
void FormBra(TAsmState& s, const TMnemoEntry& row);
void FormBranchCond(TAsmState& s, const TMnemoEntry& row);
void FormRcall(TAsmState& s, const TMnemoEntry& row);
void FormMovff(TAsmState& s, const TMnemoEntry& row);
void FormLfsr(TAsmState& s, const TMnemoEntry& row);

}  // namespace zoviv
