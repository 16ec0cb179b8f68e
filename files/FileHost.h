// The core's file operations on real files: sources through an include stack, HEX and listing outputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "OutFile.h"
#include "RunObserver.h"
#include "SourceReader.h"
#include "Zoviv.h"

namespace zoviv::files {

/// One level of the include stack.
struct TQuellFile {
  std::string Name;               ///< the file's name as opened
  TSourceReader File;             ///< the open text file
  std::int32_t ContinueLine = 0;  ///< line this file resumes with after the include it opened
};

/// TAsmHost on the file system; the main source is level 0, include files 1 to 7.
class TFileHost : public zoviv::TAsmHost {
 public:
  static constexpr int kStackSize = 8;

  /// `sourceDir` is where include files named without a directory are looked for.
  explicit TFileHost(std::string sourceDir) : sourceDir_(std::move(sourceDir)) {}

  /// Opens the main source; 0 or an errno value.
  int OpenMain(const std::string& name);
  /// Closes every source file.
  void CloseSources();
  /// Creates both outputs; false when one fails (the failing one is returned by FailedOutput).
  /// The HEX file is written beside its place until CloseOutputs keeps it.
  bool CreateOutputs(const std::string& hexName, const std::string& listName);
  /// Closes both outputs; the new HEX file replaces the old one only when `keepHex` is true and
  /// both were written completely. False when writing either failed.
  bool CloseOutputs(bool keepHex);
  /// The output that failed first, or nullptr.
  const TOutFile* FailedOutput() const;
  /// True when `path` names a file this run has read as a source.
  bool IsSource(const std::string& path) const;
  /// Name of the file at include level `depth`.
  const std::string& FileAt(int depth) const { return stack_[depth].Name; }
  /// Column of a character that could not be converted, 0 when there was none.
  int FaultColumn() const { return faultColumn_; }
  /// Tells `observer` (may be null) the files read and the lines listed.
  void SetObserver(TRunObserver* observer) { observer_ = observer; }

  bool ReadLine(zoviv::TAsmState& s) override;
  zoviv::TTextAhead TextAhead(const zoviv::TAsmState& s) const override;
  void RestartSource(zoviv::TAsmState& s) override;
  bool OpenInclude(zoviv::TAsmState& s, std::string_view name, int lineNo) override;
  int CloseInclude(zoviv::TAsmState& s) override;
  void WriteHex(std::string_view text) override { hex_.Write(text); }
  void WriteList(std::string_view text) override;
  void LineDone(const zoviv::TAsmState& s, int lineNo, int includeDepth) override;

 private:
  void Remember(TFileId id);
  int FileNumber(const std::string& path);

  std::string sourceDir_;
  TQuellFile stack_[kStackSize];
  std::vector<TFileId> sources_;  // every file read as a source, so outputs never overwrite one
  int faultColumn_ = 0;
  TOutFile hex_;
  TOutFile list_;
  std::string listUtf8_;  // reused buffer for the listing's UTF-8 text
  TRunObserver* observer_ = nullptr;
  std::vector<std::string> runFiles_;  // the observer's file numbers
  int fileNumbers_[kStackSize] = {};   // file number of each include level
};

}  // namespace zoviv::files
