/*
 * Holds one row per mnemonic and directive and finds a row by name in constant time. Each row
 * gives the cores that accept it, the handlers for pass 1 and pass 2, the opcode for each of three
 * core families and a word count. Names map to rows through a perfect hash computed at compile
 * time, and kSlots turns a hash slot into a row index. Static asserts stop the build if the row
 * count changes or two names share a slot. FindRow compares the full name after the slot lookup
 * because unknown names also land in slots, and FindMnemonic adds an error for a miss.
 */
#include "MnemoTable.h"

#include <array>
#include <cstring>
#include <string>

#include "AsmError.h"
#include "AsmState.h"
#include "Directives.h"
#include "Forms.h"
#include "Messages.h"

namespace zoviv {
namespace {

// Short names for the core masks used in the Cores column. The table has no opcode column for E:
// rows that allow E carry their value in the mid-range column, and the column of any family a row
// does not allow holds 0. Some rows share an opcode: DECFSNZ and DCFSNZ, BTG and TOGGLE, and SKIP,
// which uses BTFSC's opcodes with its own pass-2 form. The last column is the word count, 0 for
// directives.
constexpr std::uint8_t B = kMask12, M = kMask14, E = kMaskEnh, H = kMask16;

// clang-format off
constexpr TMnemoEntry kTable[] = {
  // Name       Cores      Pass 1          Pass 2           Opcodes: baseline, mid-range, 16-bit  Words
  {"ADDWF",     B | M | H, CountWords,     FormFileDest,   {0x01C0, 0x0700, 0x2400}, 1},  //  1
  {"ADDWFC",    M | E | H, CountWords,     FormFileDest,   {     0, 0x3D00, 0x2000}, 1},
  {"ANDWF",     B | M | H, CountWords,     FormFileDest,   {0x0140, 0x0500, 0x1400}, 1},
  {"ASRF",      M | E,     CountWords,     FormFileDest,   {     0, 0x3700,      0}, 1},
  {"LSLF",      M | E,     CountWords,     FormFileDest,   {     0, 0x3500,      0}, 1},  //  5
  {"LSRF",      M | E,     CountWords,     FormFileDest,   {     0, 0x3600,      0}, 1},
  {"CLRF",      B | M | H, CountWords,     FormFile,       {0x0060, 0x0180, 0x6A00}, 1},
  {"COMF",      B | M | H, CountWords,     FormFileDest,   {0x0240, 0x0900, 0x1C00}, 1},
  {"CPFSEQ",    H,         CountWords,     FormFile,       {     0,      0, 0x6200}, 1},
  {"CPFSGT",    H,         CountWords,     FormFile,       {     0,      0, 0x6400}, 1},  // 10
  {"CPFSLT",    H,         CountWords,     FormFile,       {     0,      0, 0x6000}, 1},
  {"DECF",      B | M | H, CountWords,     FormFileDest,   {0x00C0, 0x0300, 0x0400}, 1},
  {"DECFSZ",    B | M | H, CountWords,     FormFileDest,   {0x02C0, 0x0B00, 0x2C00}, 1},
  {"DECFSNZ",   H,         CountWords,     FormFileDest,   {     0,      0, 0x4C00}, 1},
  {"DCFSNZ",    H,         CountWords,     FormFileDest,   {     0,      0, 0x4C00}, 1},  // 15
  {"INCF",      B | M | H, CountWords,     FormFileDest,   {0x0280, 0x0A00, 0x2800}, 1},
  {"INCFSZ",    B | M | H, CountWords,     FormFileDest,   {0x03C0, 0x0F00, 0x3C00}, 1},
  {"INFSNZ",    H,         CountWords,     FormFileDest,   {     0,      0, 0x4800}, 1},
  {"IORWF",     B | M | H, CountWords,     FormFileDest,   {0x0100, 0x0400, 0x1000}, 1},
  {"MOVF",      B | M | H, CountWords,     FormFileDest,   {0x0200, 0x0800, 0x5000}, 1},  // 20
  {"MOVFF",     H,         CountWords,     FormMovff,      {     0,      0, 0xC000}, 2},
  {"MOVWF",     B | M | H, CountWords,     FormFile,       {0x0020, 0x0080, 0x6E00}, 1},
  {"MULWF",     H,         CountWords,     FormFile,       {     0,      0, 0x0200}, 1},
  {"NEGF",      H,         CountWords,     FormFile,       {     0,      0, 0x6C00}, 1},
  {"RLCF",      H,         CountWords,     FormFileDest,   {     0,      0, 0x3400}, 1},  // 25
  {"RLNCF",     H,         CountWords,     FormFileDest,   {     0,      0, 0x4400}, 1},
  {"RRCF",      H,         CountWords,     FormFileDest,   {     0,      0, 0x3000}, 1},
  {"RRNCF",     H,         CountWords,     FormFileDest,   {     0,      0, 0x4000}, 1},
  {"SETF",      H,         CountWords,     FormFile,       {     0,      0, 0x6800}, 1},
  {"SUBFWB",    H,         CountWords,     FormFileDest,   {     0,      0, 0x5400}, 1},  // 30
  {"SUBWF",     B | M | H, CountWords,     FormFileDest,   {0x0080, 0x0200, 0x5C00}, 1},
  {"SUBWFB",    M | E | H, CountWords,     FormFileDest,   {     0, 0x3B00, 0x5800}, 1},
  {"SWAPF",     B | M | H, CountWords,     FormFileDest,   {0x0380, 0x0E00, 0x3800}, 1},
  {"TSTFSZ",    H,         CountWords,     FormFile,       {     0,      0, 0x6600}, 1},
  {"XORWF",     B | M | H, CountWords,     FormFileDest,   {0x0180, 0x0600, 0x1800}, 1},  // 35
  {"BCF",       B | M | H, CountWords,     FormBit,        {0x0400, 0x1000, 0x9000}, 1},
  {"BSF",       B | M | H, CountWords,     FormBit,        {0x0500, 0x1400, 0x8000}, 1},
  {"BTFSC",     B | M | H, CountWords,     FormBit,        {0x0600, 0x1800, 0xB000}, 1},
  {"BTFSS",     B | M | H, CountWords,     FormBit,        {0x0700, 0x1C00, 0xA000}, 1},
  {"BTG",       H,         CountWords,     FormBit,        {     0,      0, 0x7000}, 1},  // 40
  {"SKIP",      B | M | H, CountWords,     FormSkip,       {0x0600, 0x1800, 0xB000}, 1},
  {"TOGGLE",    H,         CountWords,     FormBit,        {     0,      0, 0x7000}, 1},
  {"BC",        H,         CountWords,     FormBranchCond, {     0,      0, 0xE200}, 1},
  {"BN",        H,         CountWords,     FormBranchCond, {     0,      0, 0xE600}, 1},
  {"BNC",       H,         CountWords,     FormBranchCond, {     0,      0, 0xE300}, 1},  // 45
  {"BNN",       H,         CountWords,     FormBranchCond, {     0,      0, 0xE700}, 1},
  {"BNOV",      H,         CountWords,     FormBranchCond, {     0,      0, 0xE500}, 1},
  {"BNZ",       H,         CountWords,     FormBranchCond, {     0,      0, 0xE100}, 1},
  {"BOV",       H,         CountWords,     FormBranchCond, {     0,      0, 0xE400}, 1},
  {"BRA",       M | E | H, CountWords,     FormBra,        {     0, 0x3200, 0xD000}, 1},  // 50
  {"BRW",       M | E,     CountWords,     FormNone,       {     0, 0x000B,      0}, 1},
  {"BZ",        H,         CountWords,     FormBranchCond, {     0,      0, 0xE000}, 1},
  {"CALL",      B | M | H, CountWordsLong, FormCall,       {0x0900, 0x2000, 0xEC00}, 1},
  {"CALLW",     M | E,     CountWords,     FormNone,       {     0, 0x000A,      0}, 1},
  {"CLRWDT",    B | M | H, CountWords,     FormNone,       {0x0004, 0x0064, 0x0004}, 1},  // 55
  {"DAW",       H,         CountWords,     FormNone,       {     0,      0, 0x0007}, 1},
  {"GOTO",      B | M | H, CountWordsLong, FormGoto,       {0x0A00, 0x2800, 0xEF00}, 1},
  {"NOP",       B | M | H, CountWords,     FormNone,       {0x0000, 0x0000, 0x0000}, 1},
  {"POP",       H,         CountWords,     FormNone,       {     0,      0, 0x0006}, 1},
  {"PUSH",      H,         CountWords,     FormNone,       {     0,      0, 0x0005}, 1},  // 60
  {"RCALL",     H,         CountWords,     FormRcall,      {     0,      0, 0xD800}, 1},
  {"RESET",     M | E | H, CountWords,     FormNone,       {     0, 0x0001, 0x00FF}, 1},
  {"RETFIE",    M | H,     CountWords,     FormReturn,     {     0, 0x0009, 0x0010}, 1},
  {"RETLW",     B | M | H, CountWords,     FormLiteral,    {0x0800, 0x3400, 0x0C00}, 1},
  {"RETURN",    M | H,     CountWords,     FormReturn,     {     0, 0x0008, 0x0012}, 1},  // 65
  {"SLEEP",     B | M | H, CountWords,     FormNone,       {0x0003, 0x0063, 0x0003}, 1},
  {"ADDLW",     M | H,     CountWords,     FormLiteral,    {     0, 0x3E00, 0x0F00}, 1},
  {"ANDLW",     B | M | H, CountWords,     FormLiteral,    {0x0E00, 0x3900, 0x0B00}, 1},
  {"IORLW",     B | M | H, CountWords,     FormLiteral,    {0x0D00, 0x3800, 0x0900}, 1},
  {"LFSR",      H,         CountWordsLong, FormLfsr,       {     0,      0, 0xEE00}, 2},  // 70
  {"MOVLB",     M | E | H, CountWords,     FormMovlb,      {     0, 0x0020, 0x0100}, 1},
  {"MOVLP",     M | E,     CountWords,     FormMovlp,      {     0, 0x3180,      0}, 1},
  {"MOVLW",     B | M | H, CountWords,     FormLiteral,    {0x0C00, 0x3000, 0x0E00}, 1},
  {"MULLW",     H,         CountWords,     FormLiteral,    {     0,      0, 0x0D00}, 1},
  {"SUBLW",     M | H,     CountWords,     FormLiteral,    {     0, 0x3C00, 0x0800}, 1},  // 75
  {"XORLW",     B | M | H, CountWords,     FormLiteral,    {0x0F00, 0x3A00, 0x0A00}, 1},
  {"TBLRD*",    H,         CountWords,     FormNone,       {     0,      0, 0x0008}, 1},
  {"TBLRD*+",   H,         CountWords,     FormNone,       {     0,      0, 0x0009}, 1},
  {"TBLRD*-",   H,         CountWords,     FormNone,       {     0,      0, 0x000A}, 1},
  {"TBLRD+*",   H,         CountWords,     FormNone,       {     0,      0, 0x000B}, 1},  // 80
  {"TBLWT*",    H,         CountWords,     FormNone,       {     0,      0, 0x000C}, 1},
  {"TBLWT*+",   H,         CountWords,     FormNone,       {     0,      0, 0x000D}, 1},
  {"TBLWT*-",   H,         CountWords,     FormNone,       {     0,      0, 0x000E}, 1},
  {"TBLWT+*",   H,         CountWords,     FormNone,       {     0,      0, 0x000F}, 1},
  {"CLRW",      B | M,     CountWords,     FormNone,       {0x0040, 0x0100,      0}, 1},  // 85
  {"OPTION",    B | M,     CountWords,     FormNone,       {0x0002, 0x0062,      0}, 1},
  {"RLF",       B | M,     CountWords,     FormFileDest,   {0x0340, 0x0D00,      0}, 1},
  {"RRF",       B | M,     CountWords,     FormFileDest,   {0x0300, 0x0C00,      0}, 1},
  {"TRIS",      B | M,     CountWords,     FormTris,       {0x0000, 0x0060,      0}, 1},
  {"ADDFSR0",   M | E,     CountWords,     FormAddfsr,     {     0, 0x3100,      0}, 1},  // 90
  {"ADDFSR1",   M | E,     CountWords,     FormAddfsr,     {     0, 0x3140,      0}, 1},
  {"MOVIW",     M | E,     CountWords,     FormMoviw,      {     0, 0x0010,      0}, 1},
  {"MOVWI",     M | E,     CountWords,     FormMoviw,      {     0, 0x0018,      0}, 1},
  // Directives
  {"BIT",       kAnyCore,  DirBitDefine,   DirBitList,     {     0,      0,      0}, 0},
  {"CORE12",    kAnyCore,  DirCoreSelect,  DirCoreSelect,  {     0,      0,      0}, 0},  // 95
  {"CORE14ENH", kAnyCore,  DirCoreSelect,  DirCoreSelect,  {     0,      0,      0}, 0},
  {"CORE14",    kAnyCore,  DirCoreSelect,  DirCoreSelect,  {     0,      0,      0}, 0},
  {"CORE16",    kAnyCore,  DirCoreSelect,  DirCoreSelect,  {     0,      0,      0}, 0},
  {"DATA",      B | M | H, DirDataCount,   DirDataEmit,    {     0,      0,      0}, 0},
  {"DS",        B | M | H, DirDsCount,     DirDsList,      {     0,      0,      0}, 0},  // 100
  {"END",       kAnyCore,  DirEnd,         DirEnd,         {     0,      0,      0}, 0},
  {"EQU",       kAnyCore,  DirEquDefine,   DirEquList,     {     0,      0,      0}, 0},
  {"INCLUDE",   kAnyCore,  DirInclude,     DirInclude,     {     0,      0,      0}, 0},
  {"ORG",       B | M | H, DirOrg,         DirOrg,         {     0,      0,      0}, 0},
  {"SEG",       kAnyCore,  DirSeg,         DirSeg,         {     0,      0,      0}, 0},  // 105
  {"TITLE",     kAnyCore,  CountWords,     EmitBase,       {     0,      0,      0}, 0},
};
// clang-format on
static_assert(std::size(kTable) == 106);

// Mnemonics are found by a perfect hash over the length and four of their characters: the key's
// product with kMultiplier, top kHashBits bits, is a different slot for every row.
constexpr int kHashBits = 9;
// Must map the 106 keys to distinct slots. The static_assert below checks this, so adding a row
// may need a new value here.
constexpr std::uint64_t kMultiplier = 0x4e9ae7f77c238855ULL;

constexpr std::uint64_t KeyOf(std::string_view name) {
  const std::size_t n = name.size();
  // Positions past the end read as 0, which also covers n - 1 wrapping round when n is 0.
  auto at = [&](std::size_t i) -> std::uint64_t { return i < n ? static_cast<unsigned char>(name[i]) : 0; };
  // The length goes into bits 0-7, and the characters at 0, 1, 3, n-2 and n-1 go into the next
  // bytes. For "BC" that is 02h, 'B', 'C', 0, 'B', 'C', since n-2 is 0 and n-1 is 1. Character 2
  // never enters the key, and neither does any character beyond 3 other than the last two.
  return n | at(0) << 8 | at(1) << 16 | at(3) << 24 | at(n > 1 ? n - 2 : 0) << 32 | at(n - 1) << 40;
}

// Multiplies modulo 2^64 and keeps the top 9 bits, giving a slot from 0 to 511.
constexpr std::size_t SlotOf(std::string_view name) { return (KeyOf(name) * kMultiplier) >> (64 - kHashBits); }

// Slot -> row number + 1; 0 = no row.
constexpr std::array<std::uint8_t, std::size_t{1} << kHashBits> MakeSlots() {
  // Zero-filled first, so a slot that no row takes reads 0.
  std::array<std::uint8_t, std::size_t{1} << kHashBits> slots{};
  // Row indices are stored plus 1 to keep 0 free; the largest value, 106, fits in a byte. A later
  // row whose slot is already taken overwrites the earlier row, which the check below detects.
  for (std::size_t i = 0; i < std::size(kTable); ++i) slots[SlotOf(kTable[i].Name)] = static_cast<std::uint8_t>(i + 1);
  return slots;
}
// Built once at compile time: 512 bytes.
constexpr auto kSlots = MakeSlots();

// Runs at compile time and fails if any row's slot holds another row's index, that is, if two
// names collided.
constexpr bool EveryRowHasItsSlot() {
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    if (kSlots[SlotOf(kTable[i].Name)] != i + 1) return false;
  return true;
}
static_assert(EveryRowHasItsSlot(), "two mnemonics share a hash slot: choose another multiplier");

}  // namespace

// Exposes all 106 rows in table order as a read-only view.
std::span<const TMnemoEntry> MnemoTable() { return kTable; }

const TMnemoEntry* FindRow(std::string_view upperName) {
  // Rejected up front, because an empty name would otherwise still hash to some slot.
  if (upperName.empty()) return nullptr;
  // The name hashes exactly as the table names did in MakeSlots, so a listed name finds its own
  // row.
  const std::uint8_t slot = kSlots[SlotOf(upperName)];
  // An empty slot means no row can match.
  if (slot == 0) return nullptr;
  // slot - 1 undoes the +1 stored by MakeSlots.
  const TMnemoEntry& row = kTable[slot - 1];
  // Names with the same length and the same keyed characters share a key: "ADXWF" keys like
  // "ADDWF" because character 2 is not keyed. The full comparison therefore decides. It is
  // case-sensitive and the table names are upper case, so lower-case input never matches.
  if (row.Name.size() != upperName.size() || std::memcmp(row.Name.data(), upperName.data(), upperName.size()) != 0)
    return nullptr;
  // The pointer refers into the static table and stays valid for the whole run.
  return &row;
}

const TMnemoEntry* FindMnemonic(TAsmState& s) {
  // s.Mnemonic is passed as it stands, so any case folding must already have happened.
  const TMnemoEntry* row = FindRow(s.Mnemonic);
  // On a miss the error is recorded in s and null is returned, so the caller must check the result
  // before using the row.
  if (!row) SetError(s, msg::IllegaleOperation);
  return row;
}

}  // namespace zoviv
