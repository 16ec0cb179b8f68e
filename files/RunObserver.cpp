#include "RunObserver.h"

#include <algorithm>

#include "AsmState.h"

namespace zoviv::files {

// Copies from the state what the listing shows for the line just done. Words points into
// s.LineWords and Label into the new symbol's name, so both hold only while the state stays
// unchanged.
TListedLine ListedLineOf(const zoviv::TAsmState& s, int file, int lineNo) {
  TListedLine line;
  line.File = file;
  line.LineNo = lineNo;
  line.Segment = s.Segment;
  // Only the RAM and code segments have a counter; any other segment gives 0.
  line.Address = s.Segment == zoviv::SegRam ? s.RamPC : s.Segment == zoviv::SegCode ? s.CodePC : 0;
  line.Label = s.NewSymbol.Name;
  switch (s.ListMode) {
    case zoviv::ListCode:
      line.Shows = TLineShows::Code;
      line.Words = s.LineWords.data();
      // Clamping keeps WordCount within the stored words: a count of 5 with 4 stored gives 4.
      line.WordCount = std::min<std::size_t>(s.LineCodeWords, s.LineWords.size());
      break;
    case zoviv::ListValue:
      line.Shows = TLineShows::Value;
      line.Value = s.NewSymbol.IntValue;
      line.IsFloat = s.NewSymbol.ValueType == zoviv::VtFloat;
      line.FloatValue = s.NewSymbol.FloatValue;
      break;
    case zoviv::ListAddress:
      line.Shows = TLineShows::Address;
      break;
    case zoviv::ListBit:
      line.Shows = TLineShows::Bit;
      line.Value = s.NewSymbol.IntValue;
      line.BitNo = s.NewSymbol.BitNo;
      break;
    default:
      break;
  }
  return line;
}

}  // namespace zoviv::files
