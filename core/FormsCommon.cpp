#include "AsmError.h"
#include "Forms.h"
#include "Messages.h"
#include "Scanner.h"

namespace zoviv {

bool CoreAllowed(TAsmState& s, const TMnemoEntry& row) {
  if ((s.Core & row.CoreMask) != 0) return true;
  SetError(s, msg::BefehlUnbekannt);
  return false;
}

void CountWords(TAsmState& s, const TMnemoEntry& row) {
  s.LineCodeWords = row.Words;
  if (!CoreAllowed(s, row)) return;
  // Directives have no words of their own; an instruction placed after SEG RAM would get a RAM address.
  if (s.LineCodeWords > 0 && s.Segment != SegCode) return SetError(s, msg::NurImCodeSegment);
  SkipBlanks(s);
}

void CountWordsLong(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (!Failed(s) && CoreInfo(s.Core).Jumps == TJumpForm::TwoWords) s.LineCodeWords = 2;
}

void EmitBase(TAsmState& s, const TMnemoEntry& row) {
  s.LineCodeWords = row.Words;
  if (!CoreAllowed(s, row)) return;
  s.LineWords[0] = OpcodeFor(row, s.Core);
  SkipBlanks(s);
  s.ListMode = ListCode;
}

}  // namespace zoviv
