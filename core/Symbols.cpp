#include "Symbols.h"

#include <cstring>
#include <new>

#include "AsmError.h"
#include "Messages.h"

namespace zoviv {
namespace {

constexpr std::size_t kFirstSlots = 1024;
constexpr std::size_t kNameBlock = 64 * 1024;  // larger than any name

std::uint64_t HashName(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h ^ (h >> 29);
}

// The slot's tag: the hash's upper half, never 0 so that it cannot pass for a free slot's.
std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }

const TSymbol& RecordOf(const TSymbolTable& t, const TSymbolSlot& slot) { return t.Store[slot.Record - 1]; }

// The slot that holds `name`, or the free slot where it belongs. The tag spares the name's
// comparison for all but the matching record.
std::size_t SlotFor(const TSymbolTable& t, std::string_view name, std::uint64_t hash) {
  const std::size_t mask = t.Slots.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const TSymbolSlot& slot = t.Slots[i];
    if (slot.Record == 0) return i;
    if (slot.Tag == tag && RecordOf(t, slot).Name == name) return i;
  }
}

void Grow(TSymbolTable& t) {
  std::vector<TSymbolSlot> bigger(t.Slots.empty() ? kFirstSlots : t.Slots.size() * 2);
  t.Slots.swap(bigger);
  for (const TSymbolSlot& slot : bigger)
    if (slot.Record != 0) t.Slots[SlotFor(t, RecordOf(t, slot).Name, HashName(RecordOf(t, slot).Name))] = slot;
  t.MissSlot = SIZE_MAX;
}

// Copies the name into the current name block.
std::string_view KeepName(TSymbolTable& t, std::string_view name) {
  if (t.Names.empty() || name.size() > t.NameRoom) {
    t.Names.push_back(std::make_unique<char[]>(kNameBlock));
    t.NameRoom = kNameBlock;
  }
  char* at = t.Names.back().get() + (kNameBlock - t.NameRoom);
  if (!name.empty()) std::memcpy(at, name.data(), name.size());
  t.NameRoom -= name.size();
  return {at, name.size()};
}

}  // namespace

bool FindSymbol(TAsmState& s, std::string_view name) {
  TSymbolTable& t = s.Symbols;
  if (t.LastFound && t.LastFound->Name == name) {
    s.CurSymbol = t.LastFound;
    return true;
  }
  if (!t.Slots.empty()) {
    const std::uint64_t hash = HashName(name);
    const std::size_t i = SlotFor(t, name, hash);
    if (t.Slots[i].Record != 0) {
      s.CurSymbol = &t.Store[t.Slots[i].Record - 1];
      t.LastFound = s.CurSymbol;
      return true;
    }
    // Pass 1 inserts a new label right after looking for it: its place is known now.
    t.MissSlot = i;
    t.MissHash = hash;
  }
  SetError(s, msg::MarkeNichtGefunden);
  return false;
}

bool InsertSymbol(TAsmState& s) {
  TSymbolTable& t = s.Symbols;
  const std::string_view name = s.NewSymbol.Name;
  try {
    if (2 * (t.Store.size() + 1) > t.Slots.size()) Grow(t);
    const TNewSymbol& n = s.NewSymbol;
    TSymbol& sym = t.Store.emplace_back(
        TSymbol{t.Head, KeepName(t, name), n.Kind, n.ValueType, n.BitNo, n.IntValue, n.FloatValue});
    t.Head = &sym;
    std::uint64_t hash;
    std::size_t i;
    if (t.MissSlot != SIZE_MAX && t.Slots[t.MissSlot].Record == 0 && HashName(name) == t.MissHash) {
      hash = t.MissHash;
      i = t.MissSlot;
    } else {
      hash = HashName(name);
      i = SlotFor(t, name, hash);
    }
    t.MissSlot = SIZE_MAX;
    // A name defined twice (only possible outside the pass driver) keeps its newest record.
    t.Slots[i] = TSymbolSlot{TagOf(hash), static_cast<std::uint32_t>(t.Store.size())};
    s.CurSymbol = &sym;
    t.LastFound = &sym;
  } catch (const std::bad_alloc&) {
    SetError(s, msg::OutOfRam);
    return false;
  }
  const int len = static_cast<int>(name.size());
  if (len > s.MaxNameLen) s.MaxNameLen = len;
  return true;
}

void DiscardSymbols(TAsmState& s) {
  s.Symbols = TSymbolTable{};
  s.CurSymbol = nullptr;
}

}  // namespace zoviv
