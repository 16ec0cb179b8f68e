// Intel HEX output: the pending record, streamed as pass 2 produces words.
#pragma once

#include <cstdint>

#include "AsmState.h"

namespace zoviv {

/// Clears the pending record and starts it at `byteAddress`.
void HexStartRecord(TAsmState& s, std::uint16_t byteAddress);

/// Adds one data byte; flushes first when the address does not continue the record.
void HexPutByte(TAsmState& s, std::uint8_t value, std::uint16_t byteAddress);

/// Writes the pending record as one text line.
void HexFlushRecord(TAsmState& s);

/// Feeds the line's words at CodePC into the HEX output (skips reserved-only lines).
void HexEmitWords(TAsmState& s);

/// Writes a non-empty pending record, then the end record.
void HexFinish(TAsmState& s);

}  // namespace zoviv
