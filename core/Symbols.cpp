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

constexpr std::size_t kUnitMask = (std::size_t{1} << kBlockShift) - 1;

TSymbol& RecordAt(const TSymbolTable& t, std::size_t unit) {
  std::byte* const at = t.Blocks[unit >> kBlockShift].get() + 8 * (unit & kUnitMask);
  return *std::launder(reinterpret_cast<TSymbol*>(at));
}

TSymbol& RecordOf(const TSymbolTable& t, const TSymbolSlot& slot) { return RecordAt(t, slot.Record - 1); }

// Bytes a record takes with its name.
std::size_t RecordBytes(std::string_view name) {
  const std::size_t inline_name = name.size() <= kLongName ? name.size() : 0;
  return (sizeof(TSymbol) + inline_name + 7) & ~std::size_t{7};
}

// The place of the record entered after the one at `unit`, or SIZE_MAX after the newest.
std::size_t UnitAfter(const TSymbolTable& t, std::size_t unit, std::string_view name) {
  const std::size_t block = unit >> kBlockShift;
  const std::size_t next = unit + RecordBytes(name) / 8;
  const std::size_t fill = block < t.BlockFill.size() ? t.BlockFill[block] : kBlockBytes - t.BlockRoom;
  if (8 * (next & kUnitMask) < fill && (next >> kBlockShift) == block) return next;
  return block + 1 < t.Blocks.size() ? (block + 1) << kBlockShift : SIZE_MAX;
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
  const std::size_t bytes = RecordBytes(name);
  if (bytes > t.BlockRoom) {
    if (!t.Blocks.empty()) t.BlockFill.push_back(kBlockBytes - t.BlockRoom);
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

// The index slot that holds `name`, or null (then remembering where the name belongs, so that
// inserting it next costs no second probe).
const TSymbolSlot* IndexedSlot(TSymbolTable& t, std::string_view name) {
  if (t.Slots.empty()) return nullptr;
  const std::uint64_t hash = HashName(name);
  const std::size_t i = SlotFor(t, name, hash);
  if (t.Slots[i].Record != 0) return &t.Slots[i];
  t.MissSlot = i;
  t.MissHash = hash;
  return nullptr;
}

bool Found(TAsmState& s, TSymbol& sym) {
  s.CurSymbol = &sym;
  s.Symbols.LastFound = &sym;
  return true;
}

void Prefetch(const void* at) {
#if defined(__GNUC__)
  __builtin_prefetch(at);
#else
  (void)at;
#endif
}

}  // namespace

bool LookUpSymbol(TAsmState& s, std::string_view name) {
  TSymbolTable& t = s.Symbols;
  if (t.LastFound && t.LastFound->Name == name) return Found(s, *t.LastFound);
  if (const TSymbolSlot* slot = IndexedSlot(t, name)) return Found(s, RecordOf(t, *slot));
  return false;
}

bool FindSymbol(TAsmState& s, std::string_view name) {
  if (LookUpSymbol(s, name)) return true;
  SetError(s, msg::MarkeNichtGefunden);
  return false;
}

// Pass 2 meets the definitions in the order pass 1 entered them, and the records lie in that
// order: trying the record after the last one spares a probe of the index (a cache miss in
// large programs).
bool FindDefinedSymbol(TAsmState& s, std::string_view name) {
  TSymbolTable& t = s.Symbols;
  std::size_t unit = t.NextDefined;
  if (t.Blocks.empty() || unit == SIZE_MAX || RecordAt(t, unit).Name != name) {
    const TSymbolSlot* slot = IndexedSlot(t, name);
    if (!slot) {
      SetError(s, msg::MarkeNichtGefunden);
      return false;
    }
    unit = slot->Record - 1;
  }
  TSymbol& sym = RecordAt(t, unit);
  t.NextDefined = UnitAfter(t, unit, sym.Name);
  return Found(s, sym);
}

TAheadName PrefetchSlot(const TSymbolTable& t, std::string_view name) {
  if (t.Slots.empty()) return {};
  const std::uint32_t tag = TagOf(HashName(name));
  const auto home = static_cast<std::uint32_t>(HomeOf(tag, t.Slots.size() - 1));
  Prefetch(&t.Slots[home]);
  return {tag, home};
}

void PrefetchRecord(const TSymbolTable& t, const TAheadName& ahead) {
  if (ahead.Tag == 0 || ahead.Home >= t.Slots.size()) return;  // the index has grown since
  const std::size_t mask = t.Slots.size() - 1;
  // Most names sit in their home slot; a few steps of the probe cover the rest.
  for (std::size_t i = ahead.Home, step = 0; step < 4; i = (i + 1) & mask, ++step) {
    const TSymbolSlot slot = t.Slots[i];
    if (slot.Record == 0) return;
    if (slot.Tag != ahead.Tag) continue;
    const TSymbol& sym = RecordOf(t, slot);
    Prefetch(&sym);
    Prefetch(reinterpret_cast<const char*>(&sym) + sizeof(TSymbol) + 63);  // a long name's part
    return;
  }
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
