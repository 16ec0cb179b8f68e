/*
 * Starts the window program in a forked child and hands it the write end of a pipe, whose number
 * goes in KALVOR_READY_FD. Then it waits for the first byte. An 'R' means the window runs, and its
 * exit status is awaited. An 'E' means execv failed, and the child's exit status carries errno.
 * End of file or a timeout gets the child killed and reported as NoWindowSystem. BesideThisProgram
 * finds the program next to the running executable through /proc/self/exe.
 */
#include "WindowHandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "IoText.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A normal exit 3 gives 3; death by SIGTERM (15) gives 143.
int StatusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

int WaitFor(pid_t child) {
  int raw = 0;
  while (::waitpid(child, &raw, 0) < 0)
    if (errno != EINTR) return 128 + SIGKILL;
  return StatusOf(raw);
}

[[noreturn]] void ExecWindowProgram(const std::string& program, char** argv, pid_t parent, int reportFd) {
  // The window goes when Kalvor goes, whoever ends it; Kalvor may already be gone.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  // Checked after prctl: if the parent died before the death signal was armed, no signal would
  // ever come.
  if (::getppid() != parent) ::_exit(128 + SIGTERM);
  ::execv(program.c_str(), argv);
  const int err = errno;
  const char failed = kExecFailedByte;
  [[maybe_unused]] const ssize_t n = ::write(reportFd, &failed, 1);
  ::_exit(err & 0xff);
}

// The first byte on `fd`, or 0 at its end, on an error or when `timeoutMs` passed.
char FirstByte(int fd, int timeoutMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    // The remaining time is recomputed after each EINTR, so retries do not stretch the total wait
    // beyond timeoutMs.
    const int ready = ::poll(&p, 1, static_cast<int>(left > 0 ? left : 0));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return 0;
    char byte = 0;
    ssize_t n;
    do n = ::read(fd, &byte, 1);
    while (n < 0 && errno == EINTR);
    // A read of 0 (the child exited without writing) also gives 0.
    return n == 1 ? byte : 0;
  }
}

}  // namespace

std::string BesideThisProgram(std::string_view relative) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (self.parent_path() / relative).lexically_normal().string();
}

TWindowResult RunWindowProgram(const std::string& program, char** argv, int timeoutMs) {
  if (program.empty()) return {THandOver::NotStarted, 0, zoviv::files::CauseText(ENOENT)};
  if (::access(program.c_str(), X_OK) != 0) return {THandOver::NotStarted, 0, zoviv::files::CauseText(errno)};
  int fds[2];
  // Both ends start close-on-exec, so the read end never reaches the child program.
  if (::pipe2(fds, O_CLOEXEC) != 0) return {THandOver::NotStarted, 0, zoviv::files::CauseText(errno)};
  // Only the write end crosses into the window program.
  ::fcntl(fds[1], F_SETFD, 0);
  ::setenv(kReadyFdVariable, std::to_string(fds[1]).c_str(), 1);
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) ExecWindowProgram(program, argv, parent, fds[1]);
  // errno is saved before unsetenv and close can overwrite it.
  const int forkErr = errno;
  ::unsetenv(kReadyFdVariable);
  ::close(fds[1]);
  if (child < 0) {
    ::close(fds[0]);
    return {THandOver::NotStarted, 0, zoviv::files::CauseText(forkErr)};
  }
  const char first = FirstByte(fds[0], timeoutMs);
  ::close(fds[0]);
  if (first == kReadyByte) return {THandOver::Ran, WaitFor(child), {}};
  // 0 covers both a silent exit and a timeout; the kill is followed by a wait that reaps the
  // child.
  if (first == 0) ::kill(child, SIGKILL);  // ended, or hangs on the display
  const int status = WaitFor(child);
  if (first == kExecFailedByte) return {THandOver::NotStarted, 0, zoviv::files::CauseText(status)};
  // Any other first byte is also treated as a window system that never came up.
  return {THandOver::NoWindowSystem, 0, {}};
}

}  // namespace kalvor
