#include "Symbols.h"

#include <new>

#include "AsmError.h"
#include "Messages.h"

namespace zoviv {
namespace {

std::uint64_t HashName(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h ^ (h >> 29);
}

// The slot that holds `name`, or the free slot where it belongs.
TSymbolSlot& SlotFor(std::vector<TSymbolSlot>& slots, std::string_view name, std::uint64_t hash) {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    TSymbolSlot& slot = slots[i];
    if (!slot.Symbol || (slot.Hash == hash && slot.Symbol->Name == name)) return slot;
  }
}

void Grow(TSymbolTable& t) {
  std::vector<TSymbolSlot> bigger(t.Slots.empty() ? 1024 : t.Slots.size() * 2);
  for (const TSymbolSlot& slot : t.Slots)
    if (slot.Symbol) SlotFor(bigger, slot.Symbol->Name, slot.Hash) = slot;
  t.Slots.swap(bigger);
}

}  // namespace

bool FindSymbol(TAsmState& s, std::string_view name) {
  TSymbolTable& t = s.Symbols;
  const TSymbolSlot* slot = t.Slots.empty() ? nullptr : &SlotFor(t.Slots, name, HashName(name));
  if (!slot || !slot->Symbol) {
    SetError(s, msg::MarkeNichtGefunden);
    return false;
  }
  s.CurSymbol = slot->Symbol;
  return true;
}

bool InsertSymbol(TAsmState& s) {
  TSymbolTable& t = s.Symbols;
  try {
    if (2 * (t.Store.size() + 1) > t.Slots.size()) Grow(t);
    TSymbol& sym = t.Store.emplace_back(s.NewSymbol);
    sym.Next = t.Head;
    sym.Prev = nullptr;
    if (t.Head) t.Head->Prev = &sym;
    t.Head = &sym;
    const std::uint64_t hash = HashName(sym.Name);
    // A name defined twice (only possible outside the pass driver) keeps its newest record.
    SlotFor(t.Slots, sym.Name, hash) = TSymbolSlot{hash, &sym};
    s.CurSymbol = &sym;
  } catch (const std::bad_alloc&) {
    SetError(s, msg::OutOfRam);
    return false;
  }
  const int len = static_cast<int>(s.NewSymbol.Name.size());
  if (len > s.MaxNameLen) s.MaxNameLen = len;
  return true;
}

void DiscardSymbols(TAsmState& s) {
  s.Symbols.Slots.clear();
  s.Symbols.Store.clear();
  s.Symbols.Head = nullptr;
  s.CurSymbol = nullptr;
}

}  // namespace zoviv
