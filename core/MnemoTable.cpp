#include "MnemoTable.h"

#include <unordered_map>

#include "AsmError.h"
#include "Directives.h"
#include "Forms.h"
#include "Messages.h"

namespace zoviv {
namespace {

using P1 = TPass1Action;
using F = TOperandForm;
constexpr std::uint16_t no = 0;  // opcode of a core the row is not open to

// clang-format off
constexpr TMnemoEntry kTable[] = {
  // Name       Mask Pass 1              Pass 2             Op12    Op14    Op16    Words
  {"ADDWF",     11, P1::CountWords,     F::ofFileDest,     0x01C0, 0x0700, 0x2400, 1},  //  1
  {"ADDWFC",    14, P1::CountWords,     F::ofFileDest,     no,     0x3D00, 0x2000, 1},
  {"ANDWF",     11, P1::CountWords,     F::ofFileDest,     0x0140, 0x0500, 0x1400, 1},
  {"ASRF",       6, P1::CountWords,     F::ofFileDest,     no,     0x3700, no,     1},
  {"LSLF",       6, P1::CountWords,     F::ofFileDest,     no,     0x3500, no,     1},  //  5
  {"LSRF",       6, P1::CountWords,     F::ofFileDest,     no,     0x3600, no,     1},
  {"CLRF",      11, P1::CountWords,     F::ofFile,         0x0060, 0x0180, 0x6A00, 1},
  {"COMF",      11, P1::CountWords,     F::ofFileDest,     0x0240, 0x0900, 0x1C00, 1},
  {"CPFSEQ",     8, P1::CountWords,     F::ofFile,         no,     no,     0x6200, 1},
  {"CPFSGT",     8, P1::CountWords,     F::ofFile,         no,     no,     0x6400, 1},  // 10
  {"CPFSLT",     8, P1::CountWords,     F::ofFile,         no,     no,     0x6000, 1},
  {"DECF",      11, P1::CountWords,     F::ofFileDest,     0x00C0, 0x0300, 0x0400, 1},
  {"DECFSZ",    11, P1::CountWords,     F::ofFileDest,     0x02C0, 0x0B00, 0x2C00, 1},
  {"DECFSNZ",    8, P1::CountWords,     F::ofFileDest,     no,     no,     0x4C00, 1},
  {"DCFSNZ",     8, P1::CountWords,     F::ofFileDest,     no,     no,     0x4C00, 1},  // 15
  {"INCF",      11, P1::CountWords,     F::ofFileDest,     0x0280, 0x0A00, 0x2800, 1},
  {"INCFSZ",    11, P1::CountWords,     F::ofFileDest,     0x03C0, 0x0F00, 0x3C00, 1},
  {"INFSNZ",     8, P1::CountWords,     F::ofFileDest,     no,     no,     0x4800, 1},
  {"IORWF",     11, P1::CountWords,     F::ofFileDest,     0x0100, 0x0400, 0x1000, 1},
  {"MOVF",      11, P1::CountWords,     F::ofFileDest,     0x0200, 0x0800, 0x5000, 1},  // 20
  {"MOVFF",      8, P1::CountWords,     F::ofMovff,        no,     no,     0xC000, 2},
  {"MOVWF",     11, P1::CountWords,     F::ofFile,         0x0020, 0x0080, 0x6E00, 1},
  {"MULWF",      8, P1::CountWords,     F::ofFile,         no,     no,     0x0200, 1},
  {"NEGF",       8, P1::CountWords,     F::ofFile,         no,     no,     0x6C00, 1},
  {"RLCF",       8, P1::CountWords,     F::ofFileDest,     no,     no,     0x3400, 1},  // 25
  {"RLNCF",      8, P1::CountWords,     F::ofFileDest,     no,     no,     0x4400, 1},
  {"RRCF",       8, P1::CountWords,     F::ofFileDest,     no,     no,     0x3000, 1},
  {"RRNCF",      8, P1::CountWords,     F::ofFileDest,     no,     no,     0x4000, 1},
  {"SETF",       8, P1::CountWords,     F::ofFile,         no,     no,     0x6800, 1},
  {"SUBFWB",     8, P1::CountWords,     F::ofFileDest,     no,     no,     0x5400, 1},  // 30
  {"SUBWF",     11, P1::CountWords,     F::ofFileDest,     0x0080, 0x0200, 0x5C00, 1},
  {"SUBWFB",    14, P1::CountWords,     F::ofFileDest,     no,     0x3B00, 0x5800, 1},
  {"SWAPF",     11, P1::CountWords,     F::ofFileDest,     0x0380, 0x0E00, 0x3800, 1},
  {"TSTFSZ",     8, P1::CountWords,     F::ofFile,         no,     no,     0x6600, 1},
  {"XORWF",     11, P1::CountWords,     F::ofFileDest,     0x0180, 0x0600, 0x1800, 1},  // 35
  {"BCF",       11, P1::CountWords,     F::ofBit,          0x0400, 0x1000, 0x9000, 1},
  {"BSF",       11, P1::CountWords,     F::ofBit,          0x0500, 0x1400, 0x8000, 1},
  {"BTFSC",     11, P1::CountWords,     F::ofBit,          0x0600, 0x1800, 0xB000, 1},
  {"BTFSS",     11, P1::CountWords,     F::ofBit,          0x0700, 0x1C00, 0xA000, 1},
  {"BTG",        8, P1::CountWords,     F::ofBit,          no,     no,     0x7000, 1},  // 40
  {"SKIP",      11, P1::CountWords,     F::ofSkip,         0x0600, 0x1800, 0xB000, 1},
  {"TOGGLE",     8, P1::CountWords,     F::ofBit,          no,     no,     0x7000, 1},
  {"BC",         8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE200, 1},
  {"BN",         8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE600, 1},
  {"BNC",        8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE300, 1},  // 45
  {"BNN",        8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE700, 1},
  {"BNOV",       8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE500, 1},
  {"BNZ",        8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE100, 1},
  {"BOV",        8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE400, 1},
  {"BRA",       14, P1::CountWords,     F::ofBra,          no,     0x3200, 0xD000, 1},  // 50
  {"BRW",        6, P1::CountWords,     F::ofNone,         no,     0x000B, no,     1},
  {"BZ",         8, P1::CountWords,     F::ofBranchCond,   no,     no,     0xE000, 1},
  {"CALL",      11, P1::CountWordsLong, F::ofCall,         0x0900, 0x2000, 0xEC00, 1},
  {"CALLW",      6, P1::CountWords,     F::ofNone,         no,     0x000A, no,     1},
  {"CLRWDT",    11, P1::CountWords,     F::ofNone,         0x0004, 0x0064, 0x0004, 1},  // 55
  {"DAW",        8, P1::CountWords,     F::ofNone,         no,     no,     0x0007, 1},
  {"GOTO",      11, P1::CountWordsLong, F::ofGoto,         0x0A00, 0x2800, 0xEF00, 1},
  {"NOP",       11, P1::CountWords,     F::ofNone,         0x0000, 0x0000, 0x0000, 1},
  {"POP",        8, P1::CountWords,     F::ofNone,         no,     no,     0x0006, 1},
  {"PUSH",       8, P1::CountWords,     F::ofNone,         no,     no,     0x0005, 1},  // 60
  {"RCALL",      8, P1::CountWords,     F::ofRcall,        no,     no,     0xD800, 1},
  {"RESET",     14, P1::CountWords,     F::ofNone,         no,     0x0001, 0x00FF, 1},
  {"RETFIE",    10, P1::CountWords,     F::ofReturn,       no,     0x0009, 0x0010, 1},
  {"RETLW",     11, P1::CountWords,     F::ofLiteral,      0x0800, 0x3400, 0x0C00, 1},
  {"RETURN",    10, P1::CountWords,     F::ofReturn,       no,     0x0008, 0x0012, 1},  // 65
  {"SLEEP",     11, P1::CountWords,     F::ofNone,         0x0003, 0x0063, 0x0003, 1},
  {"ADDLW",     10, P1::CountWords,     F::ofLiteral,      no,     0x3E00, 0x0F00, 1},
  {"ANDLW",     11, P1::CountWords,     F::ofLiteral,      0x0E00, 0x3900, 0x0B00, 1},
  {"IORLW",     11, P1::CountWords,     F::ofLiteral,      0x0D00, 0x3800, 0x0900, 1},
  {"LFSR",       8, P1::CountWordsLong, F::ofLfsr,         no,     no,     0xEE00, 2},  // 70
  {"MOVLB",     14, P1::CountWords,     F::ofMovlb,        no,     0x0020, 0x0100, 1},
  {"MOVLP",      6, P1::CountWords,     F::ofMovlp,        no,     0x3180, no,     1},
  {"MOVLW",     11, P1::CountWords,     F::ofLiteral,      0x0C00, 0x3000, 0x0E00, 1},
  {"MULLW",      8, P1::CountWords,     F::ofLiteral,      no,     no,     0x0D00, 1},
  {"SUBLW",     10, P1::CountWords,     F::ofLiteral,      no,     0x3C00, 0x0800, 1},  // 75
  {"XORLW",     11, P1::CountWords,     F::ofLiteral,      0x0F00, 0x3A00, 0x0A00, 1},
  {"TBLRD*",     8, P1::CountWords,     F::ofNone,         no,     no,     0x0008, 1},
  {"TBLRD*+",    8, P1::CountWords,     F::ofNone,         no,     no,     0x0009, 1},
  {"TBLRD*-",    8, P1::CountWords,     F::ofNone,         no,     no,     0x000A, 1},
  {"TBLRD+*",    8, P1::CountWords,     F::ofNone,         no,     no,     0x000B, 1},  // 80
  {"TBLWT*",     8, P1::CountWords,     F::ofNone,         no,     no,     0x000C, 1},
  {"TBLWT*+",    8, P1::CountWords,     F::ofNone,         no,     no,     0x000D, 1},
  {"TBLWT*-",    8, P1::CountWords,     F::ofNone,         no,     no,     0x000E, 1},
  {"TBLWT+*",    8, P1::CountWords,     F::ofNone,         no,     no,     0x000F, 1},
  {"CLRW",       3, P1::CountWords,     F::ofNone,         0x0040, 0x0100, no,     1},  // 85
  {"OPTION",     3, P1::CountWords,     F::ofNone,         0x0002, 0x0062, no,     1},
  {"RLF",        3, P1::CountWords,     F::ofFileDest,     0x0340, 0x0D00, no,     1},
  {"RRF",        3, P1::CountWords,     F::ofFileDest,     0x0300, 0x0C00, no,     1},
  {"TRIS",       3, P1::CountWords,     F::ofFile,         0x0000, 0x0060, no,     1},
  {"ADDFSR0",    6, P1::CountWords,     F::ofAddfsr,       no,     0x3100, no,     1},  // 90
  {"ADDFSR1",    6, P1::CountWords,     F::ofAddfsr,       no,     0x3140, no,     1},
  {"MOVIW",      6, P1::CountWords,     F::ofMoviw,        no,     0x0010, no,     1},
  {"MOVWI",      6, P1::CountWords,     F::ofMoviw,        no,     0x0018, no,     1},
  // Directives
  {"BIT",       16, P1::BitDefine,      F::dBitList,       0, 0, 0, 0},
  {"CORE12",    16, P1::CoreSelect,     F::dCoreSelect,    0, 0, 0, 0},  // 95
  {"CORE14ENH", 16, P1::CoreSelect,     F::dCoreSelect,    0, 0, 0, 0},
  {"CORE14",    16, P1::CoreSelect,     F::dCoreSelect,    0, 0, 0, 0},
  {"CORE16",    16, P1::CoreSelect,     F::dCoreSelect,    0, 0, 0, 0},
  {"DATA",      11, P1::DataCount,      F::dDataEmit,      0, 0, 0, 0},
  {"DS",        11, P1::Ds,             F::dDsList,        0, 0, 0, 0},  // 100
  {"END",       16, P1::End,            F::dEnd,           0, 0, 0, 0},
  {"EQU",       16, P1::EquDefine,      F::dEquList,       0, 0, 0, 0},
  {"INCLUDE",   16, P1::Include,        F::dInclude,       0, 0, 0, 0},
  {"ORG",       11, P1::Org,            F::dOrg,           0, 0, 0, 0},
  {"SEG",       16, P1::Seg,            F::dSeg,           0, 0, 0, 0},  // 105
  {"TITLE",     16, P1::CountWords,     F::dTitle,         0, 0, 0, 0},
};
// clang-format on
static_assert(std::size(kTable) == 106);
static_assert(kTable[kRowBtfsc - 1].Name == "BTFSC" && kTable[kRowBtfss - 1].Name == "BTFSS");
static_assert(kTable[kRowTris - 1].Name == "TRIS");

using TAction = void (*)(TAsmState&);

// clang-format off
constexpr TAction kPass1Actions[] = {
  CountWords, CountWordsLong,
  DirBitDefine, DirCoreSelect, DirDataCount, DirDsCount, DirEnd, DirEquDefine, DirInclude, DirOrg, DirSeg,
};
constexpr TAction kPass2Actions[] = {
  FormNone, FormFile, FormFileDest, FormBit, FormSkip, FormLiteral, FormCall, FormGoto, FormReturn,
  FormBra, FormBranchCond, FormRcall, FormMoviw, FormAddfsr, FormMovlb, FormMovlp, FormMovff, FormLfsr,
  DirBitList, DirCoreSelect, DirDataEmit, DirDsList, DirEnd, DirEquList, DirInclude, DirOrg, DirSeg, EmitBase,
};
// clang-format on
static_assert(std::size(kPass1Actions) == static_cast<std::size_t>(TPass1Action::Seg) + 1);
static_assert(std::size(kPass2Actions) == static_cast<std::size_t>(TOperandForm::dTitle) + 1);

const std::unordered_map<std::string_view, int>& NameIndex() {
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> m;
    for (std::size_t i = 0; i < std::size(kTable); ++i) m.emplace(kTable[i].Name, static_cast<int>(i) + 1);
    return m;
  }();
  return index;
}

}  // namespace

std::span<const TMnemoEntry> MnemoTable() { return kTable; }

const TMnemoEntry& CurrentRow(const TAsmState& s) { return kTable[s.OpIndex - 1]; }

bool FindMnemonic(TAsmState& s) {
  // Names are unique, so a hash lookup finds the same row as a search from row 1.
  const auto& index = NameIndex();
  const auto it = index.find(s.Mnemonic);
  if (it == index.end()) {
    SetError(s, msg::IllegaleOperation);
    return false;
  }
  s.OpIndex = it->second;
  return true;
}

void RunPass1Action(TAsmState& s) { kPass1Actions[static_cast<int>(CurrentRow(s).Pass1)](s); }

void RunPass2Action(TAsmState& s) { kPass2Actions[static_cast<int>(CurrentRow(s).Pass2)](s); }

}  // namespace zoviv
