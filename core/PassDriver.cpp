// The two passes: line loop, line splitting, dispatch, include files and the end of the source.
#include "AsmError.h"
#include "HexOut.h"
#include "Listing.h"
#include "LookAhead.h"
#include "Messages.h"
#include "MnemoTable.h"
#include "RunSummary.h"
#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

enum class Pass { One, Two };

constexpr std::uint32_t kHighestWordAddress = 0x7FFF;  // 16-bit HEX byte addresses end here

void StartPass(TAsmState& s) {
  s.Ahead = TLookAhead{};
  s.Core = CORE14;
  s.Segment = SegCode;
  s.LineNo = 1;
  s.IncludeDepth = 0;
  s.Running = true;
  s.CodePC = 0;
  s.RamPC = 0;
  s.ErrorText.clear();
}

bool ReadHostLine(TAsmState& s) {
  s.Line.clear();
  const bool ok = s.Host->ReadLine(s);
  s.Pos = 1;
  return ok;
}

// Reads the next line, returning from include files that have ended.
bool NextLine(TAsmState& s) {
  bool ok = ReadHostLine(s);
  while (!ok && s.IncludeDepth >= 1 && !Failed(s)) {
    s.LineNo = s.Host->CloseInclude(s);
    ok = ReadHostLine(s);
  }
  return ok && !Failed(s);
}

// TBLRD and TBLWT take the "*", "+" and "-" that follow them directly into the mnemonic.
void ExtendTableMnemonic(TAsmState& s) {
  if (s.Mnemonic.size() != 5 || (s.Mnemonic != "TBLRD" && s.Mnemonic != "TBLWT")) return;
  while (s.Pos <= static_cast<int>(s.Line.size())) {
    const char c = s.Line[s.Pos - 1];
    if (c != '*' && c != '+' && c != '-') break;
    s.Mnemonic += c;
    ++s.Pos;
  }
}

void CheckLabelPass1(TAsmState& s) {
  if (LookUpSymbol(s, s.NewSymbol.Name))
    SetError(s, msg::MarkeZweimal);
  else
    s.ErrorText.clear();
}

void CheckLabelPass2(TAsmState& s) {
  s.ListMode = ListAddress;
  if (!FindDefinedSymbol(s, s.NewSymbol.Name)) return;
  s.LabelSymbol = s.CurSymbol;
  const TSymbol& sym = *s.CurSymbol;
  const auto value = static_cast<std::uint32_t>(sym.IntValue);
  if ((sym.Kind == KindCode && value != s.CodePC) || (sym.Kind == KindRam && value != s.RamPC))
    SetError(s, msg::Phasenfehler);
}

// Words beyond 7FFFh would wrap the HEX file's 16-bit byte addresses onto low memory.
void CheckCodeAddress(TAsmState& s) {
  if (s.LineCodeWords == 0 || s.LineReservesOnly) return;
  if (std::uint32_t{s.CodePC} + s.LineCodeWords - 1 > kHighestWordAddress) SetError(s, msg::AdresseZuHoch);
}

// Label and statement of the current line; false when the line failed.
bool ParseAndRun(TAsmState& s, Pass pass) {
  const char first = PeekChar(s);
  if (first == ';' || first == 0) return true;
  ScanToken(s);
  bool tokenPending = true;
  if (PeekChar(s) == ':') {
    SkipPast(s, ':');
    s.NewSymbol.Name = s.Token;
    s.NewSymbol.Kind = s.Segment;
    pass == Pass::One ? CheckLabelPass1(s) : CheckLabelPass2(s);
    if (Failed(s)) return false;
    tokenPending = false;
  }
  if (pass == Pass::One) {
    s.NewSymbol.ValueType = VtInt;
    s.NewSymbol.IntValue = s.Segment == SegCode ? s.CodePC : s.RamPC;
    s.NewSymbol.FloatValue = s.NewSymbol.IntValue;
  }
  if (!tokenPending) ScanToken(s);
  if (s.Token.size() != 1 || s.Token[0] != ';') s.Mnemonic = s.Token;
  if (s.Mnemonic.empty()) return true;
  UpperCaseText(s.Mnemonic);
  ExtendTableMnemonic(s);
  const TMnemoEntry* row = FindMnemonic(s);
  if (!row) return false;
  (pass == Pass::One ? row->Pass1 : row->Pass2)(s, *row);
  if (Failed(s)) return false;
  CheckCodeAddress(s);
  return !Failed(s);
}

// An INCLUDE has already switched to the new file; its own line is listed where it stands.
void WriteListingLineAt(TAsmState& s, int lineNo, int depth) {
  const int nowLine = s.LineNo, nowDepth = s.IncludeDepth;
  s.LineNo = lineNo;
  s.IncludeDepth = depth;
  WriteListingLine(s);
  s.LineNo = nowLine;
  s.IncludeDepth = nowDepth;
}

bool ProcessLine(TAsmState& s, Pass pass) {
  s.NewSymbol.Name.clear();
  s.LabelSymbol = nullptr;
  s.Mnemonic.clear();
  s.LineCodeWords = 0;
  s.LineRamSize = 0;
  s.LineReservesOnly = false;
  if (pass == Pass::Two) s.ListMode = ListPlain;

  const int lineNo = s.LineNo, depth = s.IncludeDepth;
  const bool ok = ParseAndRun(s, pass);
  if (pass == Pass::One) {
    if (!ok) return false;
    if (!s.NewSymbol.Name.empty() && !InsertSymbol(s)) return false;
  } else {
    if (s.WithListing) WriteListingLineAt(s, lineNo, depth);
    if (!ok) return false;
    s.Host->LineDone(s, lineNo, depth);
    if (s.WithHex) HexEmitWords(s);
    TrackLineWords(s);
  }
  ++s.LineNo;
  s.CodePC = static_cast<std::uint16_t>(s.CodePC + s.LineCodeWords);
  s.RamPC = static_cast<std::uint16_t>(s.RamPC + s.LineRamSize);
  return true;
}

bool RunLines(TAsmState& s, Pass pass) {
  s.Host->RestartSource(s);
  if (Failed(s)) return false;
  while (s.Running) {
    if (!NextLine(s)) return !Failed(s);
    if (pass == Pass::Two) LookAhead(s);
    if (!ProcessLine(s, pass)) return false;
  }
  return true;
}

}  // namespace

bool Pass1(TAsmState& s) {
  StartPass(s);
  s.MaxNameLen = 0;
  DiscardSymbols(s);
  return RunLines(s, Pass::One);
}

bool Pass2(TAsmState& s, bool withListing, bool withHex) {
  StartPass(s);
  s.WithListing = withListing;
  s.WithHex = withHex;
  ResetOutputs(s);
  if (!RunLines(s, Pass::Two)) return false;
  if (withHex) HexFinish(s);
  return true;
}

}  // namespace zoviv
