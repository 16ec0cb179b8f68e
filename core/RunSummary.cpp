#include "RunSummary.h"

namespace zoviv {

void ResetOutputs(TAsmState& s) {
  s.Hex = THexRecord{};
  s.Summary = TRunSummary{};
}

void TrackLineWords(TAsmState& s) {
  // The summary speaks of the HEX file: reserved words (DS) are not in it.
  if (s.LineCodeWords == 0 || s.LineReservesOnly) return;
  TRunSummary& sum = s.Summary;
  const std::uint16_t last = static_cast<std::uint16_t>(s.CodePC + s.LineCodeWords - 1);
  if (last >= 0x2000) {
    if (last < 0x2004)
      sum.IdWordsSeen = true;
    else if (last == 0x2007)
      sum.ConfigWordSeen = true;
  } else if (last > sum.CodeTop) {
    sum.CodeTop = last;
  }
}

}  // namespace zoviv
