#include "FileNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "Zoviv.h"

namespace zoviv::files {
namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Where the extension of the file name itself begins, npos when it has none: a "." in a directory
// name ("../src/prog", "a.b/prog") must not move the outputs into another directory.
std::size_t ExtensionDot(std::string_view source) {
  const std::size_t slash = source.rfind('/');
  const std::size_t dot = source.rfind('.');
  return dot != std::string_view::npos && slash != std::string_view::npos && dot < slash ? std::string_view::npos : dot;
}

// The one entry of `dir` whose name equals `name` but for letter case (a-z); empty when there is
// none or more than one.
std::string UniqueCaseMatch(const std::string& dir, std::string_view name) {
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
  if (!d) return {};
  std::string found;
  int matches = 0;
  while (const dirent* e = ::readdir(d.get())) {
    if (!SameIgnoringCase(e->d_name, name)) continue;
    found = e->d_name;
    ++matches;
  }
  return matches == 1 ? found : std::string();
}

}  // namespace

TFileNames NamesForSource(std::string_view source) {
  TFileNames n;
  n.SourceName = source;
  const std::string_view stem = source.substr(0, ExtensionDot(source));
  n.HexName.assign(stem).append(".HEX");
  n.ListName.assign(stem).append(".PRN");
  if (const std::size_t slash = source.rfind('/'); slash != std::string_view::npos)
    n.SourceDir = n.SourceName.substr(0, slash + 1);
  return n;
}

TFileNames DeriveFileNames(std::string_view source) {
  TFileNames n = NamesForSource(source);
  // A name ending in "." gets no ".PIC": on Linux "prog." is a file of its own, and "prog..PIC"
  // would be a name nobody means.
  if (ExtensionDot(source) == std::string_view::npos) n.SourceName += ".PIC";
  return n;
}

std::string IncludePath(std::string_view sourceDir, std::string_view name) {
  std::string path(UnquotedName(name));
  for (char& c : path)
    if (c == '\\') c = '/';
  if (!path.empty() && path.front() == '/') return path;
  return std::string(sourceDir).append(path);
}

std::string FindCaseVariant(const std::string& path) {
  if (Exists(path)) return path;
  // Walk the path part by part; each part that does not exist as written may differ in case.
  std::string found = path.starts_with('/') ? "/" : "";
  std::size_t from = found.size();
  while (from <= path.size()) {
    std::size_t to = path.find('/', from);
    if (to == std::string::npos) to = path.size();
    const std::string_view part = std::string_view(path).substr(from, to - from);
    if (!part.empty()) {
      if (!Exists(found + std::string(part))) {
        const std::string match = UniqueCaseMatch(found.empty() ? "." : found, part);
        if (match.empty()) return path;
        found += match;
      } else {
        found += part;
      }
    }
    if (to < path.size()) found += '/';
    from = to + 1;
  }
  return found;
}

}  // namespace zoviv::files
