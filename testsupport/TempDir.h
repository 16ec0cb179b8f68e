// A scratch directory for tests that work on real files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zoviv::test {

/// A fresh directory; removed with the object.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  /// Full path of `name` inside the directory.
  std::string Path(std::string_view name) const;
  /// Writes a file (parent directories are created).
  void Write(std::string_view name, std::string_view bytes) const;
  /// The bytes of a file, or "<missing>" when it does not exist.
  std::string Read(std::string_view name) const;
  /// The names of the directory's entries, sorted.
  std::vector<std::string> List() const { return Entries(root_); }
  /// The names of the entries of any directory, sorted.
  static std::vector<std::string> Entries(const std::string& dir);

 private:
  std::string root_;
};

}  // namespace zoviv::test
