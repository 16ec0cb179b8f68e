// Kalvor: assembles one PIC source into a HEX file and a listing.
//   kalvor [-L] [--console] Quelldatei     -L writes the symbol list into the listing
// Without a reachable display, or with --console, everything goes to the terminal. The window is
// a program of its own (kalvor-window), so that runs on the terminal load no GUI libraries.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ConsoleMode.h"
#include "Texts.h"
#include "WindowHandOver.h"

namespace {

#ifdef KALVOR_WINDOW_PROGRAM
void NoteTerminal(std::string_view why, std::string_view detail) {
  const std::string note = std::string("kalvor: ").append(why).append(detail).append(kalvor::text::ImTerminal);
  std::fprintf(stderr, "%s\n", note.c_str());
}

// A display that is configured but cannot be reached (an ssh session without forwarding, a stale
// DISPLAY) leaves the terminal, with a note why no window appears. Returns false then.
bool RanInWindow(char** argv, int& status) {
  const std::string program = kalvor::BesideThisProgram(KALVOR_WINDOW_PROGRAM);
  const kalvor::TWindowResult r = kalvor::RunWindowProgram(program, argv);
  switch (r.Outcome) {
    case kalvor::THandOver::Ran:
      status = r.Status;
      return true;
    case kalvor::THandOver::NoWindowSystem:
      NoteTerminal(kalvor::text::KeineAnzeige, kalvor::DisplayDescription());
      return false;
    case kalvor::THandOver::NotStarted:
      NoteTerminal(kalvor::text::Fensterprogramm, program + std::string(kalvor::text::NichtStartbar) + r.Problem);
      return false;
  }
  return false;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const kalvor::TCommandLine cmd = kalvor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (cmd.Action != kalvor::TCommandAction::Assemble) return kalvor::AnswerInTerminal(cmd);
#ifdef KALVOR_WINDOW_PROGRAM
  int status = 0;
  if (!cmd.ConsoleRequested && kalvor::DisplayAvailable() && RanInWindow(argv, status)) return status;
#endif
  return kalvor::RunInConsole(cmd);
}
