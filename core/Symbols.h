// Symbol table: labels, EQU constants and BIT names of one run.
#pragma once

#include <string_view>

#include "AsmState.h"

namespace zoviv {

/// Finds `name` exactly; sets CurSymbol, or ErrorText "Marke nicht gefunden" when missing (and
/// remembers where it belongs, so that inserting it next costs no second probe).
bool FindSymbol(TAsmState& s, std::string_view name);

/// Finds `name` exactly and sets CurSymbol; a miss leaves ErrorText alone (remembering where the
/// name belongs, like FindSymbol).
bool LookUpSymbol(TAsmState& s, std::string_view name);

/// Finds the name this line defines, again (pass 2); like FindSymbol.
bool FindDefinedSymbol(TAsmState& s, std::string_view name);

/// Enters NewSymbol as the newest record and makes it CurSymbol.
bool InsertSymbol(TAsmState& s);

/// Asks memory for the index slot of `name`, which a coming line looks up; the result tells
/// PrefetchRecord where to look.
TAheadName PrefetchSlot(const TSymbolTable& t, std::string_view name);

/// Asks memory for the record of a name PrefetchSlot was asked for some time ago.
void PrefetchRecord(const TSymbolTable& t, const TAheadName& ahead);

/// Releases every symbol (start of pass 1).
void DiscardSymbols(TAsmState& s);

}  // namespace zoviv
