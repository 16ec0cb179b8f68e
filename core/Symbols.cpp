#include "Symbols.h"

#include <new>

#include "AsmError.h"
#include "Messages.h"

namespace zoviv {

bool FindSymbol(TAsmState& s, std::string_view name) {
  const auto it = s.Symbols.Index.find(name);
  if (it == s.Symbols.Index.end()) {
    SetError(s, msg::MarkeNichtGefunden);
    return false;
  }
  s.CurSymbol = it->second;
  return true;
}

bool InsertSymbol(TAsmState& s) {
  TSymbolTable& t = s.Symbols;
  try {
    TSymbol& sym = t.Store.emplace_back(s.NewSymbol);
    sym.Next = t.Head;
    sym.Prev = nullptr;
    if (t.Head) t.Head->Prev = &sym;
    t.Head = &sym;
    // The deque never moves its elements, so the key may point into the record.
    t.Index.emplace(std::string_view(sym.Name), &sym);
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
  s.Symbols.Index.clear();
  s.Symbols.Store.clear();
  s.Symbols.Head = nullptr;
  s.CurSymbol = nullptr;
}

}  // namespace zoviv
