// The whole state of one assembler run: the core's own business, and a host's for the reading
// position (Line, IncludeDepth, ErrorText) that TAsmHost's operations keep.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Zoviv.h"

namespace zoviv {

/// Value types of a symbol.
enum TValueType : std::uint8_t { VtInt = 1, VtBit = 3, VtFloat = 4 };

/// The two address spaces.
enum TSegment : std::uint8_t { SegCode = 0, SegRam = 1 };

/// How the listing shows the current line.
enum TListMode : int { ListPlain = 0, ListCode = 1, ListValue = 2, ListAddress = 4, ListBit = 8 };

/// An expression value: a signed 32-bit integer or a 64-bit float.
struct TValue {
  bool IsFloat = false;
  std::int32_t IntValue = 0;
  double FloatValue = 0.0;
};

/// The symbol a line defines, while the line is being read.
struct TNewSymbol {
  std::string Name;  ///< the label; empty = none
  std::uint8_t Kind = KindCode;
  std::uint8_t ValueType = VtInt;
  std::uint8_t BitNo = 0;
  std::int32_t IntValue = 0;
  double FloatValue = 0.0;
};

/// One name of the source: a CODE or RAM label, an EQU constant or a BIT name.
struct TSymbol {
  TSymbol* Next = nullptr;  ///< next older symbol
  std::string_view Name;    ///< at most 64 characters, compared exactly; kept in the table's name block
  std::uint8_t Kind = KindCode;
  std::uint8_t ValueType = VtInt;
  std::uint8_t BitNo = 0;
  std::int32_t IntValue = 0;
  double FloatValue = 0.0;
};

/// One slot of the symbol index: a tag from the name's hash and the record's place + 1 (0 = free).
struct TSymbolSlot {
  std::uint32_t Tag = 0;
  std::uint32_t Record = 0;
};

/// A name of a coming line whose index slot has been asked for.
struct TAheadName {
  std::uint32_t Tag = 0;
  std::uint32_t Home = 0;
};

/// Looking ahead in the source for the names of coming lines.
struct TLookAhead {
  static constexpr int kBatch = 8;          ///< lines scanned at a time
  static constexpr int kRows = 3 * kBatch;  ///< lines scanned beyond the current one at most
  std::uint64_t Offset = 0;                 ///< file offset of the next line to scan
  int Depth = -1;                           ///< include level of the file scanned
  int Lines = 0;                            ///< lines scanned beyond the current one
  std::uint64_t Scanned = 0;                ///< lines scanned since the last jump (row = this % kRows)
  TAheadName Names[kRows][4];               ///< names asked for, a row per line scanned
  int Count[kRows] = {};                    ///< names in each row
};

/// The symbol table: a newest-first list (the order of the symbol list) with a compact hash index.
struct TSymbolTable {
  TSymbol* Head = nullptr;                           ///< newest symbol
  std::vector<std::unique_ptr<std::byte[]>> Blocks;  ///< records, each followed by its name; they never move
  std::size_t BlockRoom = 0;                         ///< bytes left in the newest block
  std::vector<std::size_t> BlockFill;                ///< bytes used in each block but the newest
  std::size_t Count = 0;                             ///< symbols entered
  std::vector<std::unique_ptr<char[]>> LongNames;    ///< names too long to follow their record
  std::vector<TSymbolSlot> Slots;                    ///< open addressing, power-of-two size, at most half full
  std::size_t MissSlot = SIZE_MAX;                   ///< where the last name not found belongs (for its insertion)
  std::uint64_t MissHash = 0;                        ///< and that name's hash
  TSymbol* LastFound = nullptr;                      ///< the record found last (a BIT operand is often read twice)
  std::size_t NextDefined = 0;                       ///< pass 2: place of the record after the last one defined
};

/// The pending Intel HEX data record.
struct THexRecord {
  std::uint8_t AddrHigh = 0;
  std::uint8_t AddrLow = 0;
  std::uint8_t Data[16] = {};
  std::uint32_t PendingLength = 0;
  std::uint16_t NextByteAddress = 0;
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
  bool LineReservesOnly = false;   ///< DS in CODE: the words are reserved, not written
  TNewSymbol NewSymbol;            ///< symbol of this line's label; its Name is the label name
  TSymbol* LabelSymbol = nullptr;  ///< pass 2: the record of this line's label
  std::string Mnemonic;
  int ListMode = ListPlain;
  int ExprDepth = 0;  ///< parentheses and function arguments open in the expression being read

  TRunSummary Summary;  ///< what the HEX file received (pass 2)

  TSymbolTable Symbols;
  TLookAhead Ahead;
  /// Index size from which the core looks ahead; a smaller index stays in the caches, and looking
  /// ahead would cost more than it saves.
  std::size_t LookAheadFromSlots = std::size_t{1} << 20;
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

}  // namespace zoviv
