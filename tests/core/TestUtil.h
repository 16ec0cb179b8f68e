// Helpers shared by the core tests: assemble sources in memory and read results as UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "MemoryHost.h"
#include "Symbols.h"
#include "TextCodec.h"
#include "Zoviv.h"

namespace zoviv::test {

/// Converts a UTF-8 test literal to the core's Windows-1252.
inline std::string Cp(std::string_view utf8) {
  std::string out;
  Utf8ToCp1252(utf8, out);
  return out;
}

/// The run's error text as UTF-8.
inline std::string Error(const AsmRun& run) { return Cp1252ToUtf8(run.state.ErrorText); }

/// Assembles `main` (UTF-8, converted to Windows-1252) with optional include files.
inline std::unique_ptr<AsmRun> Assemble(std::string_view main,
                                        std::initializer_list<std::pair<const char*, std::string_view>> includes = {},
                                        TRounding rounding = TRounding::HalfAwayFromZero) {
  auto run = std::make_unique<AsmRun>();
  run->state.Rounding = rounding;
  run->host.AddFile("main.pic", Cp(main));
  for (const auto& [name, text] : includes) run->host.AddFile(name, Cp(text));
  RunBothPasses(*run);
  return run;
}

/// The words of the data records of a HEX text, from the start address on, as "XXXX" groups joined by blanks.
inline std::string HexWords(const std::string& hex) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto byteAt = [&](std::size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16); };
  std::string out;
  for (std::size_t rec = hex.find(':'); rec != std::string::npos; rec = hex.find(':', rec + 1)) {
    if (rec + 11 > hex.size() || hex.compare(rec + 7, 2, "00") != 0) continue;
    const int count = byteAt(rec + 1);
    for (int i = 0; i + 1 < count; i += 2) {
      const int word = byteAt(rec + 9 + 2 * i) | byteAt(rec + 11 + 2 * i) << 8;
      if (!out.empty()) out += ' ';
      for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(word >> shift) & 0xF];
    }
  }
  return out;
}

/// Enters a symbol into the run's table as the pass-1 driver would.
inline void Define(TAsmState& s, const char* name, std::uint8_t kind, std::uint8_t type, std::int32_t intValue,
                   double floatValue = 0, std::uint8_t bitNo = 0) {
  s.NewSymbol = TNewSymbol{};
  s.NewSymbol.Name = name;
  s.NewSymbol.Kind = kind;
  s.NewSymbol.ValueType = type;
  s.NewSymbol.IntValue = intValue;
  s.NewSymbol.FloatValue = floatValue;
  s.NewSymbol.BitNo = bitNo;
  InsertSymbol(s);
}

/// Messages many tables expect.
inline constexpr const char* kRange = "Wert außerhalb des zulässigen Bereiches";
inline constexpr const char* kUnknownRow = "diesen Befehl kennt der gewählte PIC nicht";

/// A source (lines joined by \n) and what it yields: its words, or the message it fails with.
struct Case {
  const char* source;
  const char* expect;
};

/// The HEX words of a source, or its error message.
inline std::string Outcome(const std::string& source) {
  auto run = Assemble(source);
  return run->ok ? HexWords(run->host.hex) : Error(*run);
}

/// Checks every case, each source preceded by `prelude`.
inline void ExpectAll(const std::string& prelude, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(Outcome(prelude + c.source), c.expect) << c.source;
}

}  // namespace zoviv::test
