/*
 * Writes an output through a buffer and keeps only the first errno value, so later writes are
 * dropped silently. Create overwrites a file in place, while CreateReplacing writes a temporary
 * file that Commit renames over the target. Start resets both paths, Close flushes, and Discard
 * removes an uncommitted temporary file.
 */
#include "OutFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace zoviv::files {
namespace {

// The file a link points to, so that replacing it keeps the link; `name` itself otherwise.
std::string Resolved(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(name.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : name;
}

}  // namespace

bool TOutFile::Start(const std::string& name) {
  Discard();
  name_ = name;
  target_.clear();
  error_ = 0;
  buf_.clear();
  buf_.reserve(kBufferSize);
  return true;
}

bool TOutFile::Create(const std::string& name) {
  Start(name);
  // There is no O_TRUNC, so an existing file keeps its old bytes until Close cuts it to the length
  // written this time.
  fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) error_ = errno;
  struct stat st;
  inPlace_ = fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  written_ = 0;
  return fd_ >= 0;
}

bool TOutFile::CreateReplacing(const std::string& name) {
  struct stat st;
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    Start(name);
    error_ = EISDIR;
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) return Create(name);
  Start(name);
  target_ = Resolved(name);
  static unsigned counter = 0;
  // Each try builds a new name such as "x.HEX.~4711-1" from the pid and a counter. O_EXCL never
  // reuses an existing file, so only EEXIST leads to another try, up to 100 of them.
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = target_ + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno;
    temp_.clear();
    return false;
  }
  if (exists) ::fchmod(fd_, st.st_mode & 07777);  // the new file keeps the old one's permissions
  return true;
}

void TOutFile::Write(std::string_view text) {
  if (fd_ < 0 || error_ != 0) return;
  buf_.append(text);
  // Text waits in the buffer until it reaches kBufferSize; the rest is written at Close.
  if (buf_.size() >= kBufferSize) Flush();
}

void TOutFile::Flush() {
  std::size_t done = 0;
  while (done < buf_.size() && error_ == 0) {
    const ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      written_ += static_cast<std::uint64_t>(n);
    } else if (n == 0)
      error_ = EIO;  // a regular file that accepts nothing would otherwise spin here
    else if (errno != EINTR)
      error_ = errno;
  }
  buf_.clear();
}

bool TOutFile::Close() {
  // With nothing open, a failure from Create or CreateReplacing is still reported.
  if (fd_ < 0) return error_ == 0;
  if (error_ == 0) Flush();
  // An old file of 100 bytes overwritten with 60 new ones is cut to 60.
  if (inPlace_ && ::ftruncate(fd_, static_cast<off_t>(written_)) != 0 && error_ == 0) error_ = errno;
  inPlace_ = false;
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

bool TOutFile::Commit() {
  if (!Close()) return false;
  if (temp_.empty()) return true;
  // The rename puts the new file in place in one step; on failure Discard unlinks the temporary
  // file and the target stays unchanged.
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    error_ = errno;
    Discard();
    return false;
  }
  temp_.clear();
  return true;
}

void TOutFile::Discard() {
  Close();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

}  // namespace zoviv::files
