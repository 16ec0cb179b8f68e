// Kalvor: assembles one PIC source into a HEX file and a listing.
//   kalvor [-L] [--console] Quelldatei     -L writes the symbol list into the listing
// Without a reachable display, or with --console, everything goes to the terminal.
#include <csignal>
#include <cstdio>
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

// Help, version and usage problems are answered on the terminal, display or not.
int AnswerInTerminal(const kalvor::TCommandLine& cmd) {
  kalvor::TConsoleOutput out;
  switch (cmd.Action) {
    case kalvor::TCommandAction::Help:
      out.Show(kalvor::text::Help);
      return out.Close(kalvor::kExitOk);
    case kalvor::TCommandAction::Version:
      out.Show(std::string(kalvor::text::ProgramName).append(KALVOR_VERSION).append("\r"));
      return out.Close(kalvor::kExitOk);
    default:
      out.Show(kalvor::text::Usage);
      out.ReportFileError("kalvor", cmd.Problem);
      return out.Close(kalvor::kExitUsage);
  }
}

int RunInConsole(const kalvor::TCommandLine& cmd) {
  // "kalvor x.pic | head" must still write the HEX file and listing after head has gone.
  std::signal(SIGPIPE, SIG_IGN);
  kalvor::TConsoleOutput out;
  if (!cmd.SourceGiven) {
    out.Show(kalvor::text::Usage);
    out.ReportFileError("kalvor", kalvor::text::KeineQuelle);
    return out.Close(kalvor::kExitUsage);
  }
  out.Show(kalvor::text::Banner);
  const int status = kalvor::RunAssembler(cmd.SourceName, cmd.AddressListRequested, out);
  return out.Close(status);
}

#ifdef KALVOR_WITH_WINDOW
int RunInWindow(int argc, char** argv, const kalvor::TCommandLine& cmd) {
  QApplication app(argc, argv);
  InstallGermanQtTexts();
  kalvor::TKalvorWindow window;
  window.show();
  std::string source = cmd.SourceName;
  if (!cmd.SourceGiven) {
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

// A display that is configured but cannot be reached (an ssh session without forwarding, a stale
// DISPLAY) leaves the terminal, with a note why no window appears.
bool WindowWanted(int argc, char** argv, const kalvor::TCommandLine& cmd) {
  if (cmd.ConsoleRequested || !kalvor::DisplayAvailable()) return false;
  if (kalvor::WindowSystemWorks(argc, argv)) return true;
  const std::string note = std::string("kalvor: ")
                               .append(kalvor::text::KeineAnzeige)
                               .append(kalvor::DisplayDescription())
                               .append(kalvor::text::ImTerminal);
  std::fprintf(stderr, "%s\n", note.c_str());
  return false;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const kalvor::TCommandLine cmd = kalvor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (cmd.Action != kalvor::TCommandAction::Assemble) return AnswerInTerminal(cmd);
#ifdef KALVOR_WITH_WINDOW
  if (WindowWanted(argc, argv, cmd)) return RunInWindow(argc, argv, cmd);
#endif
  return RunInConsole(cmd);
}
