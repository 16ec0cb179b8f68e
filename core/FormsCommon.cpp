#include "AsmError.h"
#include "Forms.h"
#include "Messages.h"
#include "MnemoTable.h"
#include "Scanner.h"

namespace zoviv {

bool CoreAllowed(TAsmState& s) {
  const std::uint16_t mask = CurrentRow(s).CoreMask;
  if (mask == kAnyCore || (s.Core & mask) != 0) return true;
  SetError(s, msg::BefehlUnbekannt);
  return false;
}

void CountWords(TAsmState& s) {
  s.LineCodeWords = CurrentRow(s).Words;
  if (!CoreAllowed(s)) return;
  // Directives have no words of their own; an instruction placed after SEG RAM would get a RAM address.
  if (s.LineCodeWords > 0 && s.Segment != SegCode) return SetError(s, msg::NurImCodeSegment);
  SkipBlanks(s);
}

void CountWordsLong(TAsmState& s) {
  CountWords(s);
  if (!Failed(s) && s.Core == CORE16) s.LineCodeWords = 2;
}

void EmitBase(TAsmState& s) {
  const TMnemoEntry& row = CurrentRow(s);
  s.LineCodeWords = row.Words;
  if (!CoreAllowed(s)) return;
  s.LineWords[0] = OpcodeFor(row, s.Core);
  SkipBlanks(s);
  s.ListMode = ListCode;
}

}  // namespace zoviv
