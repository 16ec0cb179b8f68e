// The floor for the benchmark: read a source twice with std::getline, split every line into
// tokens and do one hash lookup per name. An assembler cannot do much less than this.
//
//   floor FILE
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

bool IsNameChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
}

unsigned long Pass(const char* path, std::unordered_map<std::string, int>& names, bool define) {
  std::ifstream in(path);
  std::string line;
  unsigned long sum = 0;
  while (std::getline(in, line)) {
    std::string_view rest(line);
    if (const auto semi = rest.find(';'); semi != std::string_view::npos) rest = rest.substr(0, semi);
    std::size_t i = 0;
    while (i < rest.size()) {
      if (!IsNameChar(rest[i])) {
        ++i;
        continue;
      }
      const std::size_t from = i;
      while (i < rest.size() && IsNameChar(rest[i])) ++i;
      const std::string name(rest.substr(from, i - from));
      if (define)
        sum += names.emplace(name, static_cast<int>(names.size())).first->second;
      else if (const auto it = names.find(name); it != names.end())
        sum += static_cast<unsigned long>(it->second);
    }
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor FILE\n");
    return 2;
  }
  std::unordered_map<std::string, int> names;
  const unsigned long sum = Pass(argv[1], names, true) + Pass(argv[1], names, false);
  std::printf("%zu names, checksum %lu\n", names.size(), sum);
  return 0;
}
