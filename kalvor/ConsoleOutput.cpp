#include "ConsoleOutput.h"

#include <cstdio>
#include <string>

namespace kalvor {

void TConsoleOutput::Show(std::string_view text) {
  if (text.empty()) return;
  std::string out(text);
  for (char& c : out)
    if (c == '\r') c = '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);  // progress shows while a long pass runs
  lineOpen_ = out.back() != '\n';
}

void TConsoleOutput::ReportError(std::string_view file, int line, int column, std::string_view message) {
  Finish();  // on a terminal the error line must not continue the last text line
  std::fprintf(stderr, "%.*s:%d:%d: Fehler: %.*s\n", static_cast<int>(file.size()), file.data(), line, column,
               static_cast<int>(message.size()), message.data());
}

void TConsoleOutput::ReportFileError(std::string_view file, std::string_view message) {
  Finish();
  std::fprintf(stderr, "%.*s: Fehler: %.*s\n", static_cast<int>(file.size()), file.data(),
               static_cast<int>(message.size()), message.data());
}

void TConsoleOutput::Finish() {
  if (lineOpen_) Show("\r");
}

}  // namespace kalvor
