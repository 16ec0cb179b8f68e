#include "ConsoleOutput.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "IoText.h"
#include "ListTexts.h"
#include "Texts.h"

namespace kalvor {

void TConsoleOutput::Show(std::string_view text) {
  if (text.empty()) return;
  std::string out(text);
  for (char& c : out)
    if (c == '\r') c = '\n';
  errno = 0;
  // Flushed each time: progress shows while a long pass runs, and nothing is lost if the run dies.
  const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
  if (!written && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  lineOpen_ = out.back() != '\n';
}

void TConsoleOutput::ReportError(std::string_view file, int line, int column, std::string_view message) {
  Finish();  // on a terminal the error line must not continue the last text line
  std::fprintf(stderr, "%.*s:%d:%d: Fehler: %.*s\n", static_cast<int>(file.size()), file.data(), line, column,
               static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
}

void TConsoleOutput::ReportFileError(std::string_view file, std::string_view message) {
  Finish();
  std::fprintf(stderr, "%.*s: Fehler: %.*s\n", static_cast<int>(file.size()), file.data(),
               static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
}

void TConsoleOutput::Finish() {
  if (lineOpen_) Show("\r");
}

int TConsoleOutput::Close(int status) {
  Finish();
  if (writeError_ == 0) return status;
  const std::string what = std::string(text::Standardausgabe)
                               .append(zoviv::files::text::NichtSchreibbar)
                               .append(zoviv::files::CauseText(writeError_));
  std::fprintf(stderr, "kalvor: Fehler: %s\n", what.c_str());
  return status == 0 ? 1 : status;
}

}  // namespace kalvor
