// Where a run's texts go: Kalvor's window or the console.
#pragma once

#include <string_view>

namespace kalvor {

/// Receives everything a run shows; texts are UTF-8 with "\r" between lines.
class TOutput {
 public:
  virtual ~TOutput() = default;
  /// Shows a text after everything shown before.
  virtual void Show(std::string_view text) = 0;
  /// The run's first error at a place in a source file (for tools that jump to it).
  virtual void ReportError(std::string_view /*file*/, int /*line*/, int /*column*/, std::string_view /*message*/) {}
  /// The run's error about a file as a whole.
  virtual void ReportFileError(std::string_view /*file*/, std::string_view /*message*/) {}
};

}  // namespace kalvor
