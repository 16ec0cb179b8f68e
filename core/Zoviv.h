// Zoviv: the PIC assembler core shared by Kalvor and Orvix.
//
// One TAsmState holds everything a run needs; the program around the core supplies the
// file operations through TAsmHost. Text inside the core is Windows-1252, byte for byte.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zoviv {

/// Instruction-set families; the values are bit masks matched against a mnemonic's core mask.
enum TCore : std::uint8_t { CORE12 = 1, CORE14 = 2, CORE14ENH = 6, CORE16 = 8 };

/// The two address spaces.
enum TSegment : std::uint8_t { SegCode = 0, SegRam = 1 };

/// How the listing shows the current line.
enum TListMode : int { ListPlain = 0, ListCode = 1, ListValue = 2, ListAddress = 4, ListBit = 8 };

/// Symbol kinds, in the order the symbol list names them.
enum TSymbolKind : std::uint8_t { KindCode = 0, KindRam = 1, KindEqu = 2, KindBit = 3 };

/// Value types of a symbol.
enum TValueType : std::uint8_t { VtInt = 1, VtBit = 3, VtFloat = 4 };

/// How a float exactly halfway between two integers is rounded (Orvix: to even; Kalvor: away from zero).
enum class TRounding : std::uint8_t { HalfEven, HalfAwayFromZero };

/// An expression value: a signed 32-bit integer or a 64-bit float.
struct TValue {
  bool IsFloat = false;
  std::int32_t IntValue = 0;
  double FloatValue = 0.0;
};

/// One name of the source: a CODE or RAM label, an EQU constant or a BIT name.
struct TSymbol {
  TSymbol* Next = nullptr;  ///< next older symbol
  TSymbol* Prev = nullptr;  ///< next newer symbol
  std::string Name;         ///< at most 64 characters, compared exactly
  std::uint8_t Kind = KindCode;
  std::uint8_t ValueType = VtInt;
  std::uint8_t BitNo = 0;
  std::int32_t IntValue = 0;
  double FloatValue = 0.0;
};

/// One slot of the symbol index: the name's hash and its record (none = free).
struct TSymbolSlot {
  std::uint64_t Hash = 0;
  TSymbol* Symbol = nullptr;
};

/// The symbol table: a newest-first list (the order of the symbol list) with a hash index.
struct TSymbolTable {
  TSymbol* Head = nullptr;  ///< newest symbol
  std::deque<TSymbol> Store;
  std::vector<TSymbolSlot> Slots;  ///< open addressing, power-of-two size, at most half full
};

/// The pending Intel HEX data record.
struct THexRecord {
  std::uint8_t Count = 0;
  std::uint8_t AddrHigh = 0;
  std::uint8_t AddrLow = 0;
  std::uint8_t Data[16] = {};
  std::uint32_t PendingLength = 0;
  std::uint16_t NextByteAddress = 0;
};

struct TAsmState;

/// The file operations a program installs before a run.
class TAsmHost {
 public:
  virtual ~TAsmHost() = default;
  /// Puts the next line of the file at s.IncludeDepth into s.Line (already empty); false at its end.
  virtual bool ReadLine(TAsmState& s) = 0;
  /// Positions the main source at its first line and sets s.IncludeDepth to 0.
  virtual void RestartSource(TAsmState& s) = 0;
  /// Opens `name` as the next nested source and remembers lineNo + 1; false if it cannot.
  /// A host may set s.ErrorText itself to say why (the core keeps that message).
  virtual bool OpenInclude(TAsmState& s, std::string_view name, int lineNo) = 0;
  /// Closes the file at s.IncludeDepth and returns the line number the including file resumes with.
  virtual int CloseInclude(TAsmState& s) = 0;
  /// Appends text to the HEX output.
  virtual void WriteHex(std::string_view text) = 0;
  /// Appends text to the listing output.
  virtual void WriteList(std::string_view text) = 0;
  /// Pass 2, after a correct line: its place (s.LineNo and s.IncludeDepth may already name the file
  /// an INCLUDE opened) and, in s, the data its listing line shows. For programs that show them.
  virtual void LineDone(const TAsmState& /*s*/, int /*lineNo*/, int /*includeDepth*/) {}
};

/// Maximum lengths of the core's texts.
inline constexpr std::size_t kMaxErrorText = 80;
inline constexpr std::size_t kMaxToken = 64;

/// The whole state of one assembler run.
struct TAsmState {
  std::string ErrorText;  ///< first error of the pass; empty = none
  std::string Line;       ///< current source line without its terminator
  int Pos = 1;            ///< 1-based scan column in Line
  std::string Token;      ///< last token read, at most 64 characters
  int TokenStart = 1;     ///< column where Token began
  int LineNo = 1;         ///< line number within the current file
  int IncludeDepth = 0;   ///< 0 = main source; kept by the host
  bool Running = false;
  std::uint8_t Core = CORE14;
  std::uint8_t Segment = SegCode;
  std::uint16_t CodePC = 0;
  std::uint16_t RamPC = 0;
  std::uint16_t LineCodeWords = 0;
  std::uint16_t LineRamSize = 0;
  std::vector<std::uint16_t> LineWords = std::vector<std::uint16_t>(128);  ///< grows for long DATA lines
  bool LineReservesOnly = false;  ///< DS in CODE: the words are reserved, not written
  TSymbol NewSymbol;              ///< symbol of this line's label; its Name is the label name
  std::string Mnemonic;
  int OpIndex = 0;  ///< 1-based row of Mnemonic in the mnemonic table
  int ListMode = ListPlain;
  int ExprDepth = 0;  ///< parentheses and function arguments open in the expression being read

  std::int32_t CodeTop = 0;
  bool ConfigWordSeen = false;
  bool IdWordsSeen = false;

  TSymbolTable Symbols;
  TSymbol* CurSymbol = nullptr;
  int MaxNameLen = 0;

  bool AddressListRequested = false;
  TRounding Rounding = TRounding::HalfAwayFromZero;
  TAsmHost* Host = nullptr;

  bool WithListing = false;
  bool WithHex = false;
  THexRecord Hex;
  std::string ListBuf;  ///< reused text buffer of the listing writer
};

/// Runs pass 1 over the whole source; false on the first error (see ErrorText, LineNo, Pos, Line).
bool Pass1(TAsmState& s);

/// Runs pass 2, writing listing lines and/or HEX records; false on the first error.
bool Pass2(TAsmState& s, bool withListing, bool withHex);

/// Writes the symbol list into the listing when AddressListRequested is set.
void WriteSymbolList(TAsmState& s);

/// A 16-bit value as four upper-case hexadecimal digits.
std::string Hex4(std::uint32_t value);

/// The upper-case hexadecimal digit of the low four bits of `n`.
char HexDigit(std::uint32_t n);

}  // namespace zoviv
