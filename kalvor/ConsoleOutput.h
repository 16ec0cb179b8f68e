// Run texts on standard output, the first error also on standard error.
#pragma once

#include "Output.h"

namespace kalvor {

/// TOutput for terminals and make: "\r" becomes a line end, nothing waits for the user.
class TConsoleOutput : public TOutput {
 public:
  /// Writes the text at once, so that nothing waits in a buffer when the run stops.
  void Show(std::string_view text) override;
  /// Writes `FILE:LINE:COLUMN: Fehler: MESSAGE` to standard error.
  void ReportError(std::string_view file, int line, int column, std::string_view message) override;
  /// Writes `FILE: Fehler: MESSAGE` to standard error.
  void ReportFileError(std::string_view file, std::string_view message) override;
  /// Ends the last line of standard output.
  void Finish();
  /// Finish, then the program's exit status: a failed write on standard output (full disk, closed
  /// pipe) is reported on standard error and turns a success into 1.
  int Close(int status);

 private:
  bool lineOpen_ = false;
  int writeError_ = 0;  // errno of the first failed write on standard output
};

}  // namespace kalvor
