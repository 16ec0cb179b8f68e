// The programs' entry point: one run's state behind TAssembler.
#include "AsmState.h"
#include "HexText.h"
#include "Zoviv.h"

namespace zoviv {

// Strips one pair of quotes, double or single, only when the name has at least two characters and
// starts and ends with the same quote; "a.inc" in double quotes gives a.inc, while a name opened
// with " and closed with ' stays as it is.
std::string_view UnquotedName(std::string_view name) {
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
    name = name.substr(1, name.size() - 2);
  return name;
}

std::string Hex4(std::uint32_t value) {
  std::string out;
  AppendHex4(out, value);
  return out;
}

// Only the address of the host is kept, so the host must outlive the assembler.
TAssembler::TAssembler(TAsmHost& host, const TAsmOptions& options) : s_(std::make_unique<TAsmState>()) {
  s_->Host = &host;
  s_->Rounding = options.Rounding;
  s_->AddressListRequested = options.AddressListRequested;
}

TAssembler::~TAssembler() = default;

bool TAssembler::Pass1() { return zoviv::Pass1(*s_); }

bool TAssembler::Pass2(bool withListing, bool withHex) { return zoviv::Pass2(*s_, withListing, withHex); }

void TAssembler::WriteSymbolList() { zoviv::WriteSymbolList(*s_); }

// Reports the include depth, line number, column, line text and error text as they stood when the
// pass stopped.
TAsmFailure TAssembler::Failure() const { return {s_->IncludeDepth, s_->LineNo, s_->Pos, s_->Line, s_->ErrorText}; }

TRunSummary TAssembler::Summary() const { return s_->Summary; }

void TAssembler::ForEachSymbol(const std::function<void(const TSymbolView&)>& visit) const {
  // Walks the list newest first through Next; the bit number is -1 for every symbol whose value
  // type is not a BIT.
  for (const TSymbol* sym = s_->Symbols.Head; sym; sym = sym->Next)
    visit({sym->Name, static_cast<TSymbolKind>(sym->Kind), sym->IntValue, sym->ValueType == VtBit ? sym->BitNo : -1});
}

}  // namespace zoviv
