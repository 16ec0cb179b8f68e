// Kalvor without the GUI libraries: the hand-over to the window program, and which libraries a run loads.
#include "WindowHandOver.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "KalvorRunner.h"

namespace kalvor::test {
namespace {

// One row of the table: the argument vector, and the outcome, status and problem text
// RunWindowProgram must report for it.
struct HandOverCase {
  const char* what;
  std::vector<std::string> argv;  // argv[0] is the program
  THandOver outcome;
  int status;
  std::string problem;
};

TEST(WindowHandOver, TellsARunFromAFailedStart) {
  // The shell expands the named variable to a file descriptor number and writes the ready byte
  // there, so RunWindowProgram must put that variable into the child's environment.
  const std::string ready = std::string("printf ") + kReadyByte + " >&$" + kReadyFdVariable;
  // A start counts as a run only after the ready byte: SIGKILL after it gives 128 + 9 = 137,
  // silence or hanging past the limit means no window system, and a failed exec gives the system's
  // text for the error instead.
  const HandOverCase cases[] = {
      {"reports ready, then ends", {"/bin/sh", "-c", ready + "; exit 3"}, THandOver::Ran, 3, ""},
      {"killed after ready", {"/bin/sh", "-c", ready + "; kill -9 $$"}, THandOver::Ran, 128 + SIGKILL, ""},
      {"ends without a word", {"/bin/sh", "-c", "exit 0"}, THandOver::NoWindowSystem, 0, ""},
      {"hangs", {"/bin/sh", "-c", "exec sleep 60"}, THandOver::NoWindowSystem, 0, ""},
      {"missing", {"/nonexistent/kalvor-window"}, THandOver::NotStarted, 0, "Datei oder Verzeichnis nicht gefunden"},
      {"a directory", {"/"}, THandOver::NotStarted, 0, "Zugriff verweigert"},
  };
  for (const HandOverCase& c : cases) {
    std::vector<char*> argv;
    // The exec-style vector needs mutable char pointers and a null end; the strings outlive the
    // call.
    for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The hanging case sleeps 60 seconds, so only the limit of 500 lets this call come back.
    const TWindowResult r = RunWindowProgram(c.argv.front(), argv.data(), 500);
    EXPECT_EQ(r.Outcome, c.outcome) << c.what;
    EXPECT_EQ(r.Status, c.status) << c.what;
    EXPECT_EQ(r.Problem, c.problem) << c.what;
  }
  // The variable is set for the child only.
  EXPECT_EQ(getenv(kReadyFdVariable), nullptr) << "Kalvor's own environment stays as it was";
}

// LD_DEBUG=libs makes the dynamic loader print each library it looks for to standard error.
TEST(WindowHandOver, OnTheTerminalNoGuiLibraryIsLoaded) {
  TScratchDir dir;
  dir.Write("prog.pic", "x: nop\n");
  const std::vector<std::vector<std::string>> envs = {
      {"LD_DEBUG=libs", "DISPLAY=:4711"},
      {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "LD_DEBUG=libs"},
  };
  for (const std::vector<std::string>& env : envs) {
    const bool console = env.size() == 2;  // a display is configured
    const TRunResult r = dir.Run(
        console ? std::vector<std::string>{"--console", "prog.pic"} : std::vector<std::string>{"prog.pic"}, env);
    EXPECT_EQ(r.Status, 0) << env.back();
    // This line shows the loader's output was captured, so the missing "libQt" below means
    // something.
    EXPECT_NE(r.Err.find("find library=libstdc++"), std::string::npos) << "the loader reports what it loads";
    EXPECT_EQ(r.Err.find("libQt"), std::string::npos) << env.back() << "\n" << r.Err;
    EXPECT_EQ(r.Err.find("kalvor-window"), std::string::npos) << env.back();
  }
}

#ifdef KALVOR_WITH_WINDOW
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A process counts as gone when its stat file can't be read or its state field, after the closing
// parenthesis of its name, is Z.
bool Gone(pid_t pid) {
  const std::string stat = Slurp("/proc/" + std::to_string(pid) + "/stat");
  return stat.empty() || stat.find(") Z ") != std::string::npos;
}

// Waits for `done` without putting a time into the verdict: the machine may be slow, not the program.
template <typename Done>
bool Eventually(Done done) {
  // 1200 tries at 100 ms wait at most 120 seconds.
  for (int i = 0; i < 1200; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// With a display the run happens in the window program; kalvor waits for it and loads no Qt itself.
TEST(WindowHandOver, ADisplayHandsTheRunToTheWindowProgram) {
  TScratchDir dir;
  dir.Write("prog.pic", "x: nop\n");
  const std::string out = dir.Path("stdout");
  const pid_t kalvor = ::fork();
  ASSERT_GE(kalvor, 0);
  if (kalvor == 0) {
    ::setpgid(0, 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("DISPLAY", ":4711", 1);
    // Exit codes 99 and 98 tell a failed setup or exec apart from a kalvor result.
    if (::chdir(dir.Path("").c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout)) ::_exit(99);
    ::execl(KALVOR_BINARY, "kalvor", "prog.pic", static_cast<char*>(nullptr));
    ::_exit(98);
  }
  const std::string proc = "/proc/" + std::to_string(kalvor);
  const bool ran = Eventually([&] { return dir.Read("prog.PRN").find("Keine Fehler gefunden") != std::string::npos; });
  // The first number in the children file is the window program's pid; atoi gives 0 when the list
  // is empty.
  const std::string children = Slurp(proc + "/task/" + std::to_string(kalvor) + "/children");
  const pid_t window = std::atoi(children.c_str());
  // Both maps are read while the processes still run, before SIGTERM ends kalvor.
  const std::string kalvorMaps = Slurp(proc + "/maps");
  const std::string windowMaps = Slurp("/proc/" + std::to_string(window) + "/maps");
  ::kill(kalvor, SIGTERM);
  ::waitpid(kalvor, nullptr, 0);
  // The window program must end on its own once kalvor is ended; a pid of 0 counts as not ended.
  const bool windowEnded = window > 0 && Eventually([&] { return Gone(window); });
  ::kill(-kalvor, SIGKILL);  // whatever is left

  ASSERT_TRUE(ran) << "the window program assembled";
  // The expected HEX for the single nop.
  EXPECT_EQ(dir.Read("prog.HEX"), ":020000000000FE\r\n:00000001FF\r\n");
  EXPECT_EQ(dir.Read("stdout"), "") << "the window shows the texts";
  EXPECT_EQ(kalvorMaps.find("libQt"), std::string::npos) << kalvorMaps;
  EXPECT_NE(windowMaps.find("libQt6Widgets"), std::string::npos) << "child " << window;
  EXPECT_TRUE(windowEnded) << "the window goes when kalvor is ended";
}
#endif

}  // namespace
}  // namespace kalvor::test
