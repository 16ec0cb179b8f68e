// Symbol table: labels, EQU constants and BIT names of one run.
#pragma once

#include <string_view>

#include "AsmState.h"

namespace zoviv {

/// Finds `name` exactly; sets CurSymbol, or ErrorText "Marke nicht gefunden" when missing (and
/// remembers where it belongs, so that inserting it next costs no second probe).
bool FindSymbol(TAsmState& s, std::string_view name);

/// Enters NewSymbol as the newest record and makes it CurSymbol.
bool InsertSymbol(TAsmState& s);

/// Releases every symbol (start of pass 1).
void DiscardSymbols(TAsmState& s);

}  // namespace zoviv
