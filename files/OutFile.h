// A buffered output file that remembers its first failure instead of throwing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zoviv::files {

/// An output file written through a 64 KiB buffer; after a failure further text is dropped.
class TOutFile {
 public:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  TOutFile() = default;
  TOutFile(const TOutFile&) = delete;
  TOutFile& operator=(const TOutFile&) = delete;
  ~TOutFile() { Discard(); }

  /// Creates `name`, or writes an existing regular file over and cuts it to the new length at Close
  /// (assembling again then reuses the file's pages instead of freeing and allocating them all);
  /// false on failure (see Error).
  bool Create(const std::string& name);
  /// Like Create, but writes into a new file beside `name` that takes its place only at Commit,
  /// so `name` stays as it was until then (devices are written in place).
  bool CreateReplacing(const std::string& name);
  /// Appends text.
  void Write(std::string_view text);
  /// Writes what is buffered and closes the file; false when anything failed since Create.
  bool Close();
  /// After CreateReplacing and Close: the new file takes the place of the name; false on failure.
  bool Commit();
  /// Closes the file and removes what CreateReplacing wrote and was not committed.
  void Discard();
  /// The errno value of the first failure, 0 when there was none.
  int Error() const { return error_; }
  /// The name given to Create.
  const std::string& Name() const { return name_; }

 private:
  bool Start(const std::string& name);
  void Flush();

  int fd_ = -1;
  bool inPlace_ = false;  // an existing regular file overwritten, cut to its new length at Close
  std::uint64_t written_ = 0;
  int error_ = 0;
  std::string name_;
  std::string target_;  // the file a replacing output takes the place of (links resolved)
  std::string temp_;    // where a replacing output is written until Commit; empty otherwise
  std::string buf_;
};

}  // namespace zoviv::files
