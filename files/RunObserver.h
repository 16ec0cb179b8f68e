// What a run made of each source line and which symbols it defined, for a program that shows them
// beside the source (Orvix's code column, symbol hints and jumps to definitions).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Zoviv.h"

namespace zoviv::files {

/// What a listing line shows left of its source text.
enum class TLineShows : std::uint8_t { Nothing, Code, Value, Address, Bit };

/// The segments of TListedLine::Segment.
inline constexpr std::uint8_t kListedCode = 0, kListedRam = 1;

/// What pass 2 made of one source line: the data of its listing line (names Windows-1252).
struct TListedLine {
  int File = 0;    ///< the run's number of the file (see TRunObserver::SourceFile)
  int LineNo = 0;  ///< 1-based line in that file
  TLineShows Shows = TLineShows::Nothing;
  std::uint8_t Segment = kListedCode;    ///< kListedCode or kListedRam
  std::uint16_t Address = 0;             ///< Code, Address: the segment's location counter
  const std::uint16_t* Words = nullptr;  ///< Code: the line's words
  std::size_t WordCount = 0;             ///< Code: how many
  std::int32_t Value = 0;                ///< Value, Bit: the symbol's value
  int BitNo = 0;                         ///< Bit: the bit number
  bool IsFloat = false;                  ///< Value: a floating-point constant
  double FloatValue = 0.0;               ///< Value: its value when IsFloat
  std::string_view Label;                ///< the name the line defines; empty when none
};

/// Told by a run what it reads and makes; every call is optional work for the program.
class TRunObserver {
 public:
  virtual ~TRunObserver() = default;
  /// The run reads `path` for the first time, as file number `file` (0 = the main source).
  virtual void SourceFile(int file, const std::string& path) = 0;
  /// Pass 2 listed `line` without an error.
  virtual void LineListed(const TListedLine& line) = 0;
  /// After a successful run, once per symbol, newest first.
  virtual void Symbol(const zoviv::TSymbolView& symbol) = 0;
};

/// The listing data of the line pass 2 has just done, at `lineNo` in file number `file`.
TListedLine ListedLineOf(const zoviv::TAsmState& s, int file, int lineNo);

}  // namespace zoviv::files
