/*
 * Gives each test a private work directory inside a temporary directory held by dir_, then runs
 * the program built at KALVOR_BINARY through the shell with that directory as its current
 * directory. Standard output and standard error go to files in the parent directory, so they never
 * appear in List. Console adds the --console flag in front of the caller's arguments.
 */
#include "KalvorRunner.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kalvor::test {
namespace {

namespace fs = std::filesystem;

// Each embedded quote becomes '\'' to close, escape and reopen the quoting; for example it's
// becomes 'it'\''s'.
std::string Quote(std::string_view s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file gives a marker rather than an empty string, so it differs from an empty file in
  // comparisons.
  if (!in) return "<missing>";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TScratchDir::TScratchDir() : work_(dir_.Path("work")) { fs::create_directory(work_); }

std::string TScratchDir::Path(std::string_view name) const { return work_ + "/" + std::string(name); }

void TScratchDir::Write(std::string_view name, std::string_view bytes) const {
  dir_.Write("work/" + std::string(name), bytes);
}

std::string TScratchDir::Read(std::string_view name) const { return Slurp(Path(name)); }

// symlink_status reports a link itself, so a dangling symlink still counts as existing.
bool TScratchDir::Exists(std::string_view name) const { return fs::exists(fs::symlink_status(Path(name))); }

std::vector<std::string> TScratchDir::List() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(work_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TRunResult TScratchDir::Run(const std::vector<std::string>& args, const std::vector<std::string>& env,
                            const std::string& stdoutPath) const {
  std::string cmd = "cd " + Quote(work_) + " && env";
  for (const std::string& e : env) cmd += " " + e;
  cmd += " " + Quote(KALVOR_BINARY);
  for (const std::string& a : args) cmd += " " + Quote(a);
  // A caller-supplied path receives the program's output directly, and Out is then left empty.
  cmd += " >" + Quote(stdoutPath.empty() ? dir_.Path("stdout") : stdoutPath);
  cmd += " 2>" + Quote(dir_.Path("stderr")) + " </dev/null";
  const int raw = std::system(cmd.c_str());
  TRunResult r;
  // A normal exit gives its status, while death by a signal gives 128 plus the signal number, the
  // same as the shell.
  r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  r.Out = stdoutPath.empty() ? Slurp(dir_.Path("stdout")) : "";
  r.Err = Slurp(dir_.Path("stderr"));
  return r;
}

TRunResult TScratchDir::Console(std::vector<std::string> args) const {
  args.insert(args.begin(), "--console");
  return Run(args);
}

}  // namespace kalvor::test
