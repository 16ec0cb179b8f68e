// Where a run reports what it does: Kalvor's window or console, Orvix's status bar.
#pragma once

#include <string_view>

namespace zoviv::files {

/// Receives a run's texts (UTF-8, "\r" between lines) as the run's steps happen.
class TRunOutput {
 public:
  virtual ~TRunOutput() = default;
  /// A step begins or ends: the file names, "Pass 1", "Pass 2", pass 2 done.
  virtual void Progress(std::string_view text) = 0;
  /// How the run ended: the summary, a file problem or the error report.
  virtual void Outcome(std::string_view text) = 0;
  /// The run's first error at a place in a source file (for tools that jump to it).
  virtual void ReportError(std::string_view /*file*/, int /*line*/, int /*column*/, std::string_view /*message*/) {}
  /// The run's error about a file as a whole.
  virtual void ReportFileError(std::string_view /*file*/, std::string_view /*message*/) {}
};

}  // namespace zoviv::files
