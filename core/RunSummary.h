// What the HEX file receives, for the run's summary.
#pragma once

#include "AsmState.h"

namespace zoviv {

/// Clears the pending HEX record and the summary (start of pass 2).
void ResetOutputs(TAsmState& s);

/// Keeps CodeTop, ConfigWordSeen and IdWordsSeen from the line's last word, for words the HEX file receives.
void TrackLineWords(TAsmState& s);

}  // namespace zoviv
