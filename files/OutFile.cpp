#include "OutFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zoviv::files {

bool TOutFile::Create(const std::string& name) {
  Close();
  name_ = name;
  error_ = 0;
  buf_.clear();
  buf_.reserve(kBufferSize);
  fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) error_ = errno;
  return fd_ >= 0;
}

void TOutFile::Write(std::string_view text) {
  if (fd_ < 0 || error_ != 0) return;
  buf_.append(text);
  if (buf_.size() >= kBufferSize) Flush();
}

void TOutFile::Flush() {
  std::size_t done = 0;
  while (done < buf_.size() && error_ == 0) {
    const ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      error_ = EIO;  // a regular file that accepts nothing would otherwise spin here
    else if (errno != EINTR)
      error_ = errno;
  }
  buf_.clear();
}

bool TOutFile::Close() {
  if (fd_ < 0) return error_ == 0;
  if (error_ == 0) Flush();
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

}  // namespace zoviv::files
