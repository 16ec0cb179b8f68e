/*
 * Creates a unique scratch directory under the system temp directory and removes its whole tree on
 * destruction, with helpers that build paths and write, read and list files inside it.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zoviv::test {

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string pattern = (fs::temp_directory_path() / "zoviv-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX within the buffer itself, so root_ is taken from pattern
  // afterwards; a failure throws, so no object exists without its directory.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing.
  fs::remove_all(root_, ec);
}

std::string TTempDir::Path(std::string_view name) const { return root_ + "/" + std::string(name); }

void TTempDir::Write(std::string_view name, std::string_view bytes) const {
  const fs::path p = Path(name);
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string TTempDir::Read(std::string_view name) const {
  std::ifstream in(Path(name), std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> TTempDir::Entries(const std::string& dir) {
  std::vector<std::string> names;
  // directory_iterator gives no fixed order, hence the sort.
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zoviv::test
