// Writes a deterministic, realistic mid-range program of N lines in two dialects:
// ours (labels with colon, "name: EQU value", sections restarting at ORG 0) and gpasm's
// (labels in column 1, "name equ value", one continuous range on a large PIC18 device).
// Both carry the same instruction text, so the two assemblers do the same work.
//
//   gen_program LINES OURS.pic GPASM.asm
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rng {
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  std::uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint32_t>(state >> 11);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

constexpr const char* kFileDest[] = {"addwf", "andwf", "comf",  "decf",  "incf",   "iorwf",
                                     "movf",  "subwf", "swapf", "xorwf", "decfsz", "incfsz"};
constexpr const char* kFile[] = {"clrf", "movwf"};
constexpr const char* kBit[] = {"bcf", "bsf", "btfsc", "btfss"};
constexpr const char* kLiteral[] = {"movlw", "addlw", "andlw", "iorlw", "xorlw", "sublw", "retlw"};
constexpr const char* kNone[] = {"nop", "clrwdt", "return"};
constexpr int kSectionWords = 1800;  // keeps every label below 2048, in reach of CALL

struct Writer {
  std::ofstream ours, gpasm;
  void Both(const std::string& text) {
    ours << text << '\n';
    gpasm << text << '\n';
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: gen_program LINES OURS.pic GPASM.asm\n");
    return 2;
  }
  const long lines = std::atol(argv[1]);
  Writer w{std::ofstream(argv[2]), std::ofstream(argv[3])};
  Rng rng;

  const long constants = lines / 100;
  const long labels = lines / 10;
  w.ours << "; generated benchmark program, " << lines << " lines\n";
  w.gpasm << "; generated benchmark program, " << lines << " lines\n\tlist p=18c801\n\tradix dec\n";
  for (long i = 0; i < constants; ++i) {
    const int value = i % 3 == 0 ? rng.Below(96) + 32 : rng.Below(256);
    w.ours << "C" << i << ": EQU " << value << '\n';
    w.gpasm << "C" << i << " equ " << value << '\n';
  }
  w.ours << "\tORG 0\n";

  long written = constants + 2, labelNo = 0, words = 0;
  auto constant = [&] { return "C" + std::to_string(rng.Below(static_cast<int>(constants > 0 ? constants : 1))); };
  // Constants with an index divisible by 3 hold 32..127, valid file addresses in both dialects.
  auto fileReg = [&] {
    if (constants >= 3 && rng.Below(2)) return "C" + std::to_string(3 * rng.Below(static_cast<int>(constants / 3)));
    return std::to_string(rng.Below(96) + 32);
  };
  auto target = [&] {
    // Labels defined before and after the jump, spread over the whole program.
    const long spread = labelNo + 200;
    return "L" + std::to_string(rng.Below(static_cast<int>(spread < labels ? spread : labels)));
  };
  while (written < lines) {
    const int kind = rng.Below(100);
    std::string text;
    if (kind < 10 && labelNo < labels) {
      const std::string name = "L" + std::to_string(labelNo++);
      w.ours << name << ":\n";
      w.gpasm << name << '\n';
      ++written;
      continue;
    }
    if (kind < 15) {
      w.Both(kind % 2 ? "; ---- comment line" : "");
      ++written;
      continue;
    }
    if (words >= kSectionWords) {
      w.ours << "\tORG 0\n";
      w.gpasm << "; section break\n";
      words = 0;
      ++written;
      continue;
    }
    const int op = rng.Below(100);
    if (op < 40) {
      text = std::string("\t") + kFileDest[rng.Below(12)] + "\t" + fileReg() + (rng.Below(2) ? ",w" : ",f");
    } else if (op < 50) {
      text = std::string("\t") + kFile[rng.Below(2)] + "\t" + fileReg();
    } else if (op < 65) {
      text = std::string("\t") + kBit[rng.Below(4)] + "\t" + fileReg() + "," + std::to_string(rng.Below(8));
    } else if (op < 82) {
      text = std::string("\t") + kLiteral[rng.Below(7)] + "\t" +
             (constants > 0 && rng.Below(2) ? constant() : std::to_string(rng.Below(256)));
    } else if (op < 94 && labels > 0) {
      text = std::string("\t") + (rng.Below(2) ? "goto" : "call") + "\t" + target();
    } else {
      text = std::string("\t") + kNone[rng.Below(3)];
    }
    if (rng.Below(8) == 0) text += "\t; explained";
    w.Both(text);
    ++words;
    ++written;
  }
  // Labels the jumps may name but the line budget did not reach.
  while (labelNo < labels) {
    const std::string name = "L" + std::to_string(labelNo++);
    w.ours << name << ":\n";
    w.gpasm << name << '\n';
  }
  w.Both("\tend");
  return 0;
}
