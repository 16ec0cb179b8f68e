// Runs a command RUNS times and prints the median wall time in seconds, the peak resident memory in
// KiB over all runs, and the median CPU time (user + system) in seconds, which a busy machine
// disturbs less than the wall time. Timing the child directly (no shell, no time(1) in between) keeps start-up
// costs of a few milliseconds measurable.
//
//   measure RUNS OUTPUT_FILE COMMAND [ARGS...]    the command's standard output and error go to OUTPUT_FILE
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: measure RUNS OUTPUT_FILE COMMAND [ARGS...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&io, STDOUT_FILENO, STDERR_FILENO);
  std::vector<double> seconds, cpu;
  long peakKiB = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[3], &io, nullptr, argv + 3, environ) != 0) {
      std::perror(argv[3]);
      return 1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 1;
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
    const auto secondsOf = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    cpu.push_back(secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "failed (status %d): %s\n", status, argv[3]);
      return 1;
    }
  }
  std::sort(seconds.begin(), seconds.end());
  std::sort(cpu.begin(), cpu.end());
  const size_t median = (seconds.size() - 1) / 2;
  std::printf("%.6f %ld %.6f\n", seconds[median], peakKiB, cpu[median]);
  return 0;
}
