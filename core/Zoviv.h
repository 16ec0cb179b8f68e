// Zoviv: the PIC assembler core shared by Kalvor and Orvix.
//
// A program supplies the file operations (TAsmHost) and drives a TAssembler: pass 1, then pass 2
// with the listing and HEX outputs, then the symbol list. Text inside the core is Windows-1252.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zoviv {

/// Instruction-set families; the values are bit masks matched against a mnemonic's core mask.
enum TCore : std::uint8_t { CORE12 = 1, CORE14 = 2, CORE14ENH = 6, CORE16 = 8 };

/// Symbol kinds, in the order the symbol list names them.
enum TSymbolKind : std::uint8_t { KindCode = 0, KindRam = 1, KindEqu = 2, KindBit = 3 };

/// How a float exactly halfway between two integers is rounded (Orvix: to even; Kalvor: away from zero).
enum class TRounding : std::uint8_t { HalfEven, HalfAwayFromZero };

struct TAsmState;  // the run's state; hosts reach its reading position through AsmState.h

/// Source bytes already at hand after the line last read, and their offset in the file.
struct TTextAhead {
  std::string_view Text;
  std::uint64_t Offset = 0;
};

/// The file operations a program installs before a run.
class TAsmHost {
 public:
  virtual ~TAsmHost() = default;
  // Sources
  /// Puts the next line of the file at s.IncludeDepth into s.Line (already empty); false at its end.
  virtual bool ReadLine(TAsmState& s) = 0;
  /// The bytes after the line last read from the file at s.IncludeDepth, as far as they are at hand
  /// without reading (raw, before decoding). The core only looks ahead in them; empty by default.
  virtual TTextAhead TextAhead(const TAsmState& /*s*/) const { return {}; }
  /// Positions the main source at its first line and sets s.IncludeDepth to 0.
  virtual void RestartSource(TAsmState& s) = 0;
  /// Opens `name` (as written; see UnquotedName) as the next nested source and remembers
  /// lineNo + 1; false if it cannot. A host may set s.ErrorText itself to say why.
  virtual bool OpenInclude(TAsmState& s, std::string_view name, int lineNo) = 0;
  /// Closes the file at s.IncludeDepth and returns the line number the including file resumes with.
  virtual int CloseInclude(TAsmState& s) = 0;
  // Outputs of pass 2
  /// Appends text to the HEX output.
  virtual void WriteHex(std::string_view text) = 0;
  /// Appends text to the listing output.
  virtual void WriteList(std::string_view text) = 0;
  /// Pass 2, after a correct line: its place (s.LineNo and s.IncludeDepth may already name the file
  /// an INCLUDE opened) and, in s, the data its listing line shows. For programs that show them.
  virtual void LineDone(const TAsmState& /*s*/, int /*lineNo*/, int /*includeDepth*/) {}
};

/// An INCLUDE name without the quotes that let it hold blanks.
std::string_view UnquotedName(std::string_view name);

/// How a run is made.
struct TAsmOptions {
  TRounding Rounding = TRounding::HalfAwayFromZero;
  bool AddressListRequested = false;  ///< WriteSymbolList writes the symbol list
};

/// What the HEX file received, for the summary.
struct TRunSummary {
  std::int32_t CodeTop = 0;     ///< highest code address below 2000h
  bool ConfigWordSeen = false;  ///< the configuration word at 2007h
  bool IdWordsSeen = false;     ///< ID words at 2000h..2003h
};

/// Where and why a pass failed (Windows-1252).
struct TAsmFailure {
  int IncludeDepth = 0;  ///< the host's file level of the error (0 = main source)
  int LineNo = 0;        ///< line number within that file
  int Column = 0;        ///< 1-based column in Line (may be one past its end)
  std::string Line;      ///< the failing line
  std::string Text;      ///< the message; one that begins with "!" concerns a file, not the line
};

/// One symbol for a program's eyes.
struct TSymbolView {
  std::string_view Name;
  TSymbolKind Kind;
  std::int32_t IntValue;
  int BitNo;  ///< -1 unless a BIT name
};

/// One assembler run over the sources of `host`.
class TAssembler {
 public:
  TAssembler(TAsmHost& host, const TAsmOptions& options);
  ~TAssembler();
  /// Pass 1: collects the symbols; false on the first error.
  bool Pass1();
  /// Pass 2: writes the listing lines and/or HEX records; false on the first error.
  bool Pass2(bool withListing, bool withHex);
  /// Writes the symbol list into the listing when the options ask for it.
  void WriteSymbolList();
  /// The failure of the last pass.
  TAsmFailure Failure() const;
  /// What the HEX file received (after pass 2).
  TRunSummary Summary() const;
  /// Visits the symbols newest first (the order of the symbol list).
  void ForEachSymbol(const std::function<void(const TSymbolView&)>& visit) const;

 private:
  std::unique_ptr<TAsmState> s_;
};

/// A 16-bit value as four upper-case hexadecimal digits.
std::string Hex4(std::uint32_t value);

}  // namespace zoviv
