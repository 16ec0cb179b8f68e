/*
 * Streams assembled words into Intel HEX data records. Bytes collect in the pending record s.Hex,
 * up to 16 per record, and each finished record goes out as one text line through
 * s.Host->WriteHex. Each word gives its low byte, then its high byte, at byte address 2 × word
 * address. A byte that does not follow the previous one flushes the record first, and HexFinish
 * must come last.
 */
#include "HexOut.h"

#include "HexText.h"

namespace zoviv {
namespace {

inline void PutHexByte(char*& p, std::uint8_t b) {
  *p++ = kHexDigits[b >> 4];
  *p++ = kHexDigits[b & 15];
}

}  // namespace

void HexStartRecord(TAsmState& s, std::uint16_t byteAddress) {
  s.Hex = THexRecord{};
  s.Hex.AddrHigh = static_cast<std::uint8_t>(byteAddress >> 8);
  s.Hex.AddrLow = static_cast<std::uint8_t>(byteAddress);
  s.Hex.NextByteAddress = byteAddress;
}

void HexFlushRecord(TAsmState& s) {
  //  : cc aaaa 00 dd... ss \r\n
  const THexRecord& r = s.Hex;
  char text[48];
  char* p = text;
  *p++ = ':';
  const auto count = static_cast<std::uint8_t>(r.PendingLength);
  unsigned sum = count + r.AddrHigh + r.AddrLow;
  PutHexByte(p, count);
  PutHexByte(p, r.AddrHigh);
  PutHexByte(p, r.AddrLow);
  PutHexByte(p, 0);
  for (std::uint32_t i = 0; i < r.PendingLength; ++i) {
    sum += r.Data[i];
    PutHexByte(p, r.Data[i]);
  }
  // The checksum makes all record bytes sum to 0 modulo 256: count 2 at 0010h with data 34h 12h
  // sums to 58h, giving A8h.
  PutHexByte(p, static_cast<std::uint8_t>(0u - sum));
  *p++ = '\r';
  *p++ = '\n';
  s.Host->WriteHex(std::string_view(text, static_cast<std::size_t>(p - text)));
}

void HexPutByte(TAsmState& s, std::uint8_t value, std::uint16_t byteAddress) {
  if (s.Hex.PendingLength == 0) {
    HexStartRecord(s, byteAddress);
  } else if (byteAddress != s.Hex.NextByteAddress) {
    HexFlushRecord(s);
    HexStartRecord(s, byteAddress);
  }
  THexRecord& r = s.Hex;
  r.Data[r.PendingLength++] = value;
  ++r.NextByteAddress;
  if (r.PendingLength == 16) {
    HexFlushRecord(s);
    // The record restarted here is empty, so the next byte sets the start address again from its
    // own address.
    HexStartRecord(s, byteAddress);
  }
}

void HexEmitWords(TAsmState& s) {
  if (s.LineReservesOnly) return;
  const std::uint32_t n = s.LineCodeWords;
  const std::uint32_t base = 2u * s.CodePC;
  for (std::uint32_t w = 0; w < n; ++w) {
    const std::uint16_t word = s.LineWords[w];
    HexPutByte(s, static_cast<std::uint8_t>(word), static_cast<std::uint16_t>(base + 2 * w));
    HexPutByte(s, static_cast<std::uint8_t>(word >> 8), static_cast<std::uint16_t>(base + 2 * w + 1));
  }
}

void HexFinish(TAsmState& s) {
  if (s.Hex.PendingLength > 0) HexFlushRecord(s);
  s.Host->WriteHex(":00000001FF\r\n");
}

}  // namespace zoviv
