// Kalvor: assembles one PIC source into a HEX file and a listing.
//   kalvor [-L] Quelldatei     -L writes the symbol list into the listing
// Without a display, or with --console, everything goes to the terminal.
#include <csignal>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "Run.h"
#include "Texts.h"

#ifdef KALVOR_WITH_WINDOW
#include <QApplication>

#include "GermanQt.h"
#include "KalvorWindow.h"
#endif

namespace {

int RunInConsole(const kalvor::TCommandLine& cmd) {
  // "kalvor x.pic | head" must still write the HEX file and listing after head has gone.
  std::signal(SIGPIPE, SIG_IGN);
  kalvor::TConsoleOutput out;
  if (!cmd.HasArguments) {
    out.Show(kalvor::text::Usage);
    out.ReportFileError("kalvor", kalvor::text::KeineQuelle);
    out.Finish();
    return kalvor::kExitUsage;
  }
  out.Show(kalvor::text::Banner);
  const int status = kalvor::RunAssembler(cmd.SourceName, cmd.AddressListRequested, out);
  out.Finish();
  return status;
}

#ifdef KALVOR_WITH_WINDOW
int RunInWindow(int argc, char** argv, const kalvor::TCommandLine& cmd) {
  QApplication app(argc, argv);
  InstallGermanQtTexts();
  kalvor::TKalvorWindow window;
  window.show();
  std::string source = cmd.SourceName;
  if (!cmd.HasArguments) {
    window.AddSearchButton();
    window.Show(kalvor::text::Usage);
    source = window.WaitForSourceName();
    window.DisableSearchButton();
  } else {
    window.Show(kalvor::text::Banner);
  }
  const int status = kalvor::RunAssembler(source, cmd.AddressListRequested, window);
  window.WaitUntilClosed();
  return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const kalvor::TCommandLine cmd = kalvor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
#ifdef KALVOR_WITH_WINDOW
  if (!cmd.ConsoleRequested && kalvor::DisplayAvailable()) return RunInWindow(argc, argv, cmd);
#endif
  return RunInConsole(cmd);
}
