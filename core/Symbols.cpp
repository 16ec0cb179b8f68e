#include "Symbols.h"

#include <cstring>
#include <memory>
#include <new>

#include "AsmError.h"
#include "Messages.h"

namespace zoviv {
namespace {

constexpr std::size_t kFirstSlots = 1024;
// A record and its name share cache lines: a lookup that finds a name costs one miss less.
constexpr std::size_t kBlockShift = 15;  // 8-byte units per block, as a power of two
constexpr std::size_t kBlockBytes = std::size_t{8} << kBlockShift;
constexpr std::size_t kLongName = 1024;  // longer names are kept apart from their record
static_assert(alignof(TSymbol) <= 8 && sizeof(TSymbol) % 8 == 0);

std::uint64_t HashName(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h ^ (h >> 29);
}

// The slot's tag: the hash's upper half, never 0 so that it cannot pass for a free slot's.
std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }

// A name's first slot comes from its tag alone, so growing the index never reads a record or a
// name again (at a million symbols those reads are cache misses).
std::size_t HomeOf(std::uint32_t tag, std::size_t mask) { return (tag >> 1) & mask; }

TSymbol& RecordOf(const TSymbolTable& t, const TSymbolSlot& slot) {
  const std::size_t unit = slot.Record - 1;
  std::byte* const at = t.Blocks[unit >> kBlockShift].get() + 8 * (unit & ((std::size_t{1} << kBlockShift) - 1));
  return *std::launder(reinterpret_cast<TSymbol*>(at));
}

// The slot that holds `name`, or the free slot where it belongs. The tag spares the name's
// comparison for all but the matching record.
std::size_t SlotFor(const TSymbolTable& t, std::string_view name, std::uint64_t hash) {
  const std::size_t mask = t.Slots.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  for (std::size_t i = HomeOf(tag, mask);; i = (i + 1) & mask) {
    const TSymbolSlot& slot = t.Slots[i];
    if (slot.Record == 0) return i;
    if (slot.Tag == tag && RecordOf(t, slot).Name == name) return i;
  }
}

void Grow(TSymbolTable& t) {
  std::vector<TSymbolSlot> bigger(t.Slots.empty() ? kFirstSlots : t.Slots.size() * 2);
  t.Slots.swap(bigger);
  const std::size_t mask = t.Slots.size() - 1;
  for (const TSymbolSlot& slot : bigger) {
    if (slot.Record == 0) continue;
    std::size_t i = HomeOf(slot.Tag, mask);
    while (t.Slots[i].Record != 0) i = (i + 1) & mask;  // the names differ: the first free slot is theirs
    t.Slots[i] = slot;
  }
  t.MissSlot = SIZE_MAX;
}

// Room for a record and its name in the newest block; returns the record's place + 1.
std::uint32_t NewRecord(TSymbolTable& t, std::string_view name, std::byte*& at) {
  const std::size_t inline_name = name.size() <= kLongName ? name.size() : 0;
  const std::size_t bytes = (sizeof(TSymbol) + inline_name + 7) & ~std::size_t{7};
  if (bytes > t.BlockRoom) {
    t.Blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes));
    t.BlockRoom = kBlockBytes;
  }
  const std::size_t offset = kBlockBytes - t.BlockRoom;
  at = t.Blocks.back().get() + offset;
  t.BlockRoom -= bytes;
  return static_cast<std::uint32_t>(((t.Blocks.size() - 1) << kBlockShift) + offset / 8 + 1);
}

// Copies the name behind its record (or, when very long, into a block of its own).
std::string_view KeepName(TSymbolTable& t, std::string_view name, std::byte* record) {
  char* to;
  if (name.size() <= kLongName) {
    to = reinterpret_cast<char*>(record + sizeof(TSymbol));
  } else {
    t.LongNames.push_back(std::make_unique_for_overwrite<char[]>(name.size()));
    to = t.LongNames.back().get();
  }
  if (!name.empty()) std::memcpy(to, name.data(), name.size());
  return {to, name.size()};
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
      s.CurSymbol = &RecordOf(t, t.Slots[i]);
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
    if (2 * (t.Count + 1) > t.Slots.size()) Grow(t);
    const TNewSymbol& n = s.NewSymbol;
    std::byte* at;
    const std::uint32_t record = NewRecord(t, name, at);
    TSymbol& sym =
        *new (at) TSymbol{t.Head, KeepName(t, name, at), n.Kind, n.ValueType, n.BitNo, n.IntValue, n.FloatValue};
    ++t.Count;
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
    t.Slots[i] = TSymbolSlot{TagOf(hash), record};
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
