#include "KalvorRunner.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalvor::test {
namespace {

namespace fs = std::filesystem;

std::string Quote(std::string_view s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TScratchDir::TScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "kalvor-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  work_ = root_ + "/work";
  fs::create_directory(work_);
}

TScratchDir::~TScratchDir() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string TScratchDir::Path(std::string_view name) const { return work_ + "/" + std::string(name); }

void TScratchDir::Write(std::string_view name, std::string_view bytes) const {
  const fs::path p = Path(name);
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string TScratchDir::Read(std::string_view name) const { return Slurp(Path(name)); }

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
  cmd += " >" + Quote(stdoutPath.empty() ? root_ + "/stdout" : stdoutPath);
  cmd += " 2>" + Quote(root_ + "/stderr") + " </dev/null";
  const int raw = std::system(cmd.c_str());
  TRunResult r;
  r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  r.Out = stdoutPath.empty() ? Slurp(root_ + "/stdout") : "";
  r.Err = Slurp(root_ + "/stderr");
  return r;
}

TRunResult TScratchDir::Console(std::vector<std::string> args) const {
  args.insert(args.begin(), "--console");
  return Run(args);
}

}  // namespace kalvor::test
