// kalvor-window: Kalvor's window, started by kalvor when a display is configured. It tells kalvor on
// the descriptor named in KALVOR_READY_FD whether the window system works, so that kalvor can fall
// back to the terminal when it does not; everything the run shows goes to the window.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ConsoleMode.h"
#include "GermanQt.h"
#include "KalvorWindow.h"
#include "Run.h"
#include "Texts.h"
#include "WindowHandOver.h"

namespace {

// Whether the window system works is told to kalvor; until then Qt's complaints are not the user's.
class TReadyReport {
 public:
  TReadyReport() {
    const char* value = std::getenv(kalvor::kReadyFdVariable);
    if (!value) return;
    const int fd = std::atoi(value);
    ::unsetenv(kalvor::kReadyFdVariable);
    if (fd <= STDERR_FILENO || ::fcntl(fd, F_GETFD) < 0) return;
    fd_ = fd;
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);  // not for programs the window may start
    savedErr_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      ::dup2(null, STDERR_FILENO);
      ::close(null);
    }
    // Qt ends an unreachable display with qFatal and abort(); end quietly instead, kalvor takes over.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
      if (type == QtFatalMsg) ::_exit(kalvor::kExitFailed);
    });
  }

  /// The window system works: Qt's messages and standard error are the user's again; kalvor is told.
  void Ready() {
    if (fd_ < 0) return;
    qInstallMessageHandler(nullptr);
    if (savedErr_ >= 0) {
      ::dup2(savedErr_, STDERR_FILENO);
      ::close(savedErr_);
    }
    const char ready = kalvor::kReadyByte;
    [[maybe_unused]] const ssize_t n = ::write(fd_, &ready, 1);
    ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int savedErr_ = -1;
};

int RunInWindow(int argc, char** argv, const kalvor::TCommandLine& cmd) {
  TReadyReport report;
  QApplication app(argc, argv);
  report.Ready();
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

}  // namespace

int main(int argc, char** argv) {
  const kalvor::TCommandLine cmd = kalvor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (cmd.Action != kalvor::TCommandAction::Assemble) return kalvor::AnswerInTerminal(cmd);
  if (cmd.ConsoleRequested) return kalvor::RunInConsole(cmd);
  return RunInWindow(argc, argv, cmd);
}
