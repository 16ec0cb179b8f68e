// A host that serves sources from memory and collects the outputs: for tests, fuzzing and benchmarks.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "AsmState.h"

namespace zoviv {

/// Files by name, an include stack of 8 entries, and the HEX and listing text in strings.
class MemoryHost : public TAsmHost {
 public:
  static constexpr int kStackSize = 8;

  /// Adds or replaces a file; `text` may use CR LF, LF or CR line ends.
  void AddFile(const std::string& name, std::string text);
  /// Sets which file is the main source.
  void SetMain(const std::string& name) { main_ = name; }
  /// Serves `text` under every include name not added before (for fuzzing).
  void ServeEveryIncludeWith(std::string text) { anyInclude_ = std::move(text); }

  bool ReadLine(TAsmState& s) override;
  TTextAhead TextAhead(const TAsmState& s) const override;
  void RestartSource(TAsmState& s) override;
  bool OpenInclude(TAsmState& s, std::string_view name, int lineNo) override;
  int CloseInclude(TAsmState& s) override;
  void WriteHex(std::string_view text) override { hex += text; }
  void WriteList(std::string_view text) override { list += text; }

  /// Name of the file at include level `depth`.
  const std::string& FileAt(int depth) const { return stack_[depth].name; }

  std::string hex;   ///< everything written to the HEX output
  std::string list;  ///< everything written to the listing

 private:
  struct Entry {
    std::string name;
    const std::string* text = nullptr;
    std::size_t offset = 0;
    int resumeLine = 0;
  };
  std::map<std::string, std::string, std::less<>> files_;
  std::string main_ = "main.pic";
  std::string anyInclude_;
  Entry stack_[kStackSize];
};

/// Assembles `source` (file "main.pic" plus `includes`) with both passes; for tests.
struct AsmRun {
  TAsmState state;
  MemoryHost host;
  bool ok = false;
};

/// Runs pass 1 and, when it succeeds, pass 2 with listing and HEX.
void RunBothPasses(AsmRun& run);

}  // namespace zoviv
