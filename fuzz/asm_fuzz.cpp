// libFuzzer target: one source text through both passes, in both rounding modes.
// Every INCLUDE name is served with the same text, so nesting and its limit get exercised too.
// The second run looks ahead in the source from the first symbol on (normally only large tables do).
#include <cstddef>
#include <cstdint>
#include <string>

#include "MemoryHost.h"

namespace {

void Run(const std::string& text, zoviv::TRounding rounding, bool listing, bool lookAhead) {
  zoviv::TAsmState state;
  zoviv::MemoryHost host;
  host.AddFile("main.pic", text);
  host.ServeEveryIncludeWith(text);
  state.Host = &host;
  state.Rounding = rounding;
  state.AddressListRequested = true;
  if (lookAhead) state.LookAheadFromSlots = 0;
  if (zoviv::Pass1(state) && zoviv::Pass2(state, listing, true)) {
    // A finished HEX file always ends with the end record.
    if (host.hex.size() < 13 || host.hex.compare(host.hex.size() - 13, 13, ":00000001FF\r\n") != 0) __builtin_trap();
  }
  if (state.ErrorText.size() > zoviv::kMaxErrorText) __builtin_trap();
  zoviv::WriteSymbolList(state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Run(text, zoviv::TRounding::HalfAwayFromZero, true, false);
  Run(text, zoviv::TRounding::HalfEven, false, true);
  return 0;
}
