// Looking ahead in the source: the symbols of coming lines are asked from memory before those
// lines need them, so that the lookups of a large program do not wait for the memory one by one.
#pragma once

#include "AsmState.h"

namespace zoviv {

/// After a line is read: scans the source a few lines ahead for the label (pass 1) or the names
/// in the operands (pass 2) and asks for their index slots; in pass 2 also asks for the records of
/// the names scanned two lines earlier. Each line is scanned once.
void LookAhead(TAsmState& s, bool operands);

}  // namespace zoviv
