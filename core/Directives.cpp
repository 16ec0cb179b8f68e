#include "Directives.h"

#include <cstdint>
#include <string>

#include "AsmError.h"
#include "Expression.h"
#include "Forms.h"
#include "Messages.h"
#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

// One line cannot hold more words than fit below the HEX format's 8000h limit.
constexpr std::uint32_t kMaxLineWords = 0x8000;

bool RequireLabel(TAsmState& s) {
  if (!s.NewSymbol.Name.empty()) return true;
  SetError(s, msg::MarkeErwartet);
  return false;
}

// Pass 2 of EQU and BIT: the listing shows the value fixed in pass 1 (found with the label).
void CopyDefinedSymbol(TAsmState& s) {
  if (!s.LabelSymbol) {
    if (!FindSymbol(s, s.NewSymbol.Name)) return;
    s.LabelSymbol = s.CurSymbol;
  }
  const TSymbol& found = *s.LabelSymbol;
  s.NewSymbol.Kind = found.Kind;
  s.NewSymbol.ValueType = found.ValueType;
  s.NewSymbol.BitNo = found.BitNo;
  s.NewSymbol.IntValue = found.IntValue;
  s.NewSymbol.FloatValue = found.FloatValue;
}

// DS in both passes: the reservation goes to the counter of the current segment.
void Reserve(TAsmState& s) {
  const auto count = static_cast<std::uint16_t>(EvalInteger(s, 0));
  if (Failed(s)) return;
  if (s.Segment == SegCode) {
    s.LineCodeWords = count;
    s.LineReservesOnly = true;
  } else {
    s.LineRamSize = count;
  }
}

// Adds one word to the line; `store` is false in pass 1, which only counts.
void PutWord(TAsmState& s, std::uint16_t word, bool store) {
  if (s.LineCodeWords >= kMaxLineWords) {
    SetError(s, msg::AdresseZuHoch);
    return;
  }
  if (store) {
    if (s.LineCodeWords >= s.LineWords.size()) s.LineWords.resize(s.LineWords.size() * 2);
    s.LineWords[s.LineCodeWords] = word;
  }
  ++s.LineCodeWords;
}

// A quoted item: one word per character up to the same quote character; Pos is past the opening quote.
void DataString(TAsmState& s, char quote, bool store) {
  for (;;) {
    if (s.Pos > static_cast<int>(s.Line.size())) {
      SetError(s, msg::ZeichenketteOhneEnde);
      return;
    }
    const char c = NextChar(s);
    if (c == quote) return;
    PutWord(s, static_cast<unsigned char>(c), store);
    if (Failed(s)) return;
  }
}

// Pass 1 steps over an expression token by token, as the evaluator will read it in pass 2,
// so that commas and semicolons inside character literals or the comment do not split items.
void SkipExpression(TAsmState& s) {
  for (;;) {
    ScanToken(s);
    if (s.Token.empty()) return;
    if (s.Token == "," || s.Token == ";") {
      s.Pos = s.TokenStart;
      return;
    }
    if (s.Token == "'") {
      NextChar(s);
      NextChar(s);
    } else if ((s.Token == "B" || s.Token == "b") && PeekChar(s) == '\'') {
      SkipPast(s, '\'');
      ScanToken(s);
      if (PeekChar(s) == '\'') SkipPast(s, '\'');
    }
  }
}

void DataValue(TAsmState& s) {
  const std::int32_t v = EvalInteger(s, 0);
  if (Failed(s)) return;
  if (v == INT32_MIN || v > 0xFFFF) {
    SetError(s, msg::WertAusserhalb);
    return;
  }
  PutWord(s, static_cast<std::uint16_t>(v), true);
}

// An expression item; pass 1 counts it, pass 2 evaluates and stores it.
void DataExpression(TAsmState& s, bool emit) {
  if (emit) return DataValue(s);
  SkipExpression(s);
  PutWord(s, 0, false);
}

// A quoted item must end the item. One character in apostrophes followed by more is a
// character literal inside an expression ('A'+1); any other string followed by more fails,
// so that nothing after it is dropped.
void DataQuoted(TAsmState& s, char quote, bool emit) {
  const int start = s.Pos;
  const std::uint16_t before = s.LineCodeWords;
  NextChar(s);
  DataString(s, quote, emit);
  if (Failed(s)) return;
  SkipBlanks(s);
  const char next = PeekChar(s);
  if (next == 0 || next == ',' || next == ';') return;
  if (quote == '\'' && s.LineCodeWords == before + 1) {
    s.LineCodeWords = before;
    s.Pos = start;
    return DataExpression(s, emit);
  }
  SetError(s, msg::KommaNachZeichenkette);
}

void DataItem(TAsmState& s, bool emit) {
  SkipBlanks(s);
  const char first = PeekChar(s);
  if (first == '"' || first == '\'') return DataQuoted(s, first, emit);
  DataExpression(s, emit);
}

// The DATA item loop, shared by both passes so that they count alike.
void DataItems(TAsmState& s, bool emit) {
  s.LineCodeWords = 0;
  const char first = PeekChar(s);
  if (first == 0 || first == ',' || first == ';') {
    SetError(s, msg::OperandErwartet);
    return;
  }
  for (;;) {
    DataItem(s, emit);
    if (Failed(s) || !TakeComma(s)) return;
  }
}

}  // namespace

void DirBitDefine(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (Failed(s) || !RequireLabel(s)) return;
  const std::int32_t address = EvalInteger(s, 0);
  if (Failed(s)) return;
  if (address < 0 || address > CoreInfo(s.Core).FileBound) return SetError(s, msg::WertAusserhalb);
  if (!ExpectComma(s, msg::RichtigBit)) return;
  const std::int32_t bit = EvalInteger(s, 0);
  if (Failed(s)) return;
  if (bit < 0 || bit > 7) return SetError(s, msg::WertAusserhalb);
  s.NewSymbol.IntValue = address;
  s.NewSymbol.BitNo = static_cast<std::uint8_t>(bit);
  s.NewSymbol.Kind = KindBit;
  s.NewSymbol.ValueType = VtBit;
}

void DirBitList(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  CopyDefinedSymbol(s);
  s.ListMode = ListBit;
}

void DirCoreSelect(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (Failed(s)) return;
  for (const TCoreInfo& info : kCores)
    if (info.Directive == row.Name) s.Core = info.Core;
}

void DirDataCount(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (Failed(s)) return;
  if (s.Segment != SegCode) return SetError(s, msg::NurImCodeSegment);
  DataItems(s, false);
}

void DirDataEmit(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  DataItems(s, true);
}

void DirDsCount(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (Failed(s)) return;
  Reserve(s);
}

void DirDsList(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  Reserve(s);
  s.ListMode = ListAddress;
}

void DirEnd(TAsmState& s, const TMnemoEntry&) {
  if (s.IncludeDepth > 0) return SetError(s, msg::EndInInclude);
  s.Running = false;
}

void DirEquDefine(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (Failed(s) || !RequireLabel(s)) return;
  const TValue v = EvalExpression(s, 0);
  if (Failed(s)) return;
  TNewSymbol& sym = s.NewSymbol;
  if (v.IsFloat) {
    const std::int32_t rounded = RoundToInt32(s, v.FloatValue);
    if (Failed(s)) return;
    sym.FloatValue = v.FloatValue;
    sym.IntValue = rounded;
    sym.ValueType = VtFloat;
  } else {
    sym.IntValue = v.IntValue;
    sym.FloatValue = v.IntValue;
    sym.ValueType = VtInt;
  }
  sym.Kind = KindEqu;
}

void DirEquList(TAsmState& s, const TMnemoEntry& row) {
  EmitBase(s, row);
  if (Failed(s)) return;
  CopyDefinedSymbol(s);
  s.ListMode = ListValue;
}

void DirOrg(TAsmState& s, const TMnemoEntry& row) {
  CountWords(s, row);
  if (Failed(s)) return;
  const std::int32_t v = EvalInteger(s, 0);
  if (Failed(s)) return;
  if (v < 0 || v > 0x213F) return SetError(s, msg::WertAusserhalb);
  if (s.Segment == SegCode)
    s.CodePC = static_cast<std::uint16_t>(v & 0x3FFF);
  else
    s.RamPC = static_cast<std::uint16_t>(v);
  s.ListMode = ListAddress;
}

void DirSeg(TAsmState& s, const TMnemoEntry&) {
  s.LineCodeWords = 0;
  ScanToken(s);
  if (TokenIs(s, "CODE"))
    s.Segment = SegCode;
  else if (TokenIs(s, "RAM"))
    s.Segment = SegRam;
  else
    return SetError(s, msg::NurCodeOderRam);
  s.ListMode = ListAddress;
}

void DirInclude(TAsmState& s, const TMnemoEntry&) {
  SkipBlanks(s);
  std::string name = ReadOperandText(s, 255);
  if (Failed(s)) return;
  // Tabs and other control characters before a comment are no part of the name either.
  while (!name.empty() && (IsBlank(name.back()) || name.back() == '\x7F')) name.pop_back();
  if (s.Host->OpenInclude(s, name, s.LineNo)) {
    s.LineNo = 0;
  } else if (!Failed(s)) {
    SetError(s, msg::KannDateiPrefix, name, msg::KannDateiSuffix);
  }
}

}  // namespace zoviv
