/*
 * Terminal front end: AnswerInTerminal prints help, version, or the usage line plus the problem,
 * and RunInConsole checks for a source, shows the banner and assembles through a TConsoleOutput.
 * Both return through Close, which ends an open line and turns a failed write to standard output
 * into a failure status.
 */
#include "ConsoleMode.h"

#include <csignal>
#include <string>

#include "ConsoleOutput.h"
#include "Run.h"
#include "Texts.h"

namespace kalvor {

int AnswerInTerminal(const TCommandLine& cmd) {
  TConsoleOutput out;
  switch (cmd.Action) {
    case TCommandAction::Help:
      out.Show(text::Help);
      return out.Close(kExitOk);
    case TCommandAction::Version:
      out.Show(std::string(text::ProgramName).append(KALVOR_VERSION).append("\r"));
      return out.Close(kExitOk);
    // UsageError lands here: Usage goes to standard output and the parser's Problem text goes to
    // standard error.
    default:
      out.Show(text::Usage);
      out.ReportFileError("kalvor", cmd.Problem);
      return out.Close(kExitUsage);
  }
}

int RunInConsole(const TCommandLine& cmd) {
  // "kalvor x.pic | head" must still write the HEX file and listing after head has gone.
  std::signal(SIGPIPE, SIG_IGN);
  TConsoleOutput out;
  if (!cmd.SourceGiven) {
    out.Show(text::Usage);
    out.ReportFileError("kalvor", text::KeineQuelle);
    return out.Close(kExitUsage);
  }
  out.Show(text::Banner);
  const int status = RunAssembler(cmd.SourceName, cmd.AddressListRequested, out);
  return out.Close(status);
}

}  // namespace kalvor
