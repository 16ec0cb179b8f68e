// Looking ahead in the source: the symbols of coming lines are asked from memory before those
// lines need them, so that the lookups of a large program do not wait for the memory one by one.
#pragma once

#include "AsmState.h"

namespace zoviv {

/// Pass 2, after a line is read: now and then scans a batch of coming lines for their first
/// operands and asks for those names' index slots, and for the records of the batch before.
/// Each line is scanned once; only a large index is worth it (s.LookAheadFromSlots).
void LookAhead(TAsmState& s);

}  // namespace zoviv
