// Runs the built kalvor program in a scratch directory and collects what it did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"

namespace kalvor::test {

/// What one run of the program left behind.
struct TRunResult {
  int Status = -1;  ///< exit status, or 128 + signal number
  std::string Out;  ///< standard output
  std::string Err;  ///< standard error
};

/// A fresh directory for fixture files; removed with the object.
class TScratchDir {
 public:
  TScratchDir();

  /// Full path of `name` inside the directory.
  std::string Path(std::string_view name) const;
  /// Writes a file (parent directories are created).
  void Write(std::string_view name, std::string_view bytes) const;
  /// The bytes of a file, or "<missing>" when it does not exist.
  std::string Read(std::string_view name) const;
  /// True when `name` exists.
  bool Exists(std::string_view name) const;
  /// The names of the directory's entries, sorted.
  std::vector<std::string> List() const;

  /// Runs kalvor with `args` in this directory; `env` is put before it ("VAR=value" or "-u VAR").
  /// Standard output goes to `stdoutPath` when one is given (Out stays empty).
  TRunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 const std::string& stdoutPath = "") const;
  /// Runs kalvor --console with `args`.
  TRunResult Console(std::vector<std::string> args) const;

 private:
  zoviv::test::TTempDir dir_;  // holds work/ and the captured output
  std::string work_;
};

}  // namespace kalvor::test
