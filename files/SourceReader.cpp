#include "SourceReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "TextCodec.h"

namespace zoviv::files {
namespace {

// Length of the UTF-8 sequence a lead byte starts (1 for bytes that cannot start one).
std::size_t SequenceLength(unsigned char b) {
  if (b >= 0xF0 && b <= 0xF7) return 4;
  if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

// Where a chunk may be cut without splitting a sequence: before an unfinished one at its end.
std::size_t SafeCut(const char* data, std::size_t n) {
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const auto b = static_cast<unsigned char>(data[n - back]);
    if ((b & 0xC0) == 0x80) continue;
    return SequenceLength(b) > back ? n - back : n;
  }
  return n;
}

// True when the end of `text` lies in a comment: after a ";" that is not inside quotes.
bool InComment(std::string_view text) {
  char quote = 0;
  for (const char c : text) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      return true;
    }
  }
  return false;
}

bool HasHighBytes(const char* data, std::size_t n) {
  unsigned char acc = 0;
  for (std::size_t i = 0; i < n; ++i) acc |= static_cast<unsigned char>(data[i]);
  return acc & 0x80;
}

// The first CR or LF in [p, e), or e: eight bytes at a time while a whole word is left.
const char* FindLineEnd(const char* p, const char* e) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  while (e - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t lf = word ^ (kOnes * '\n'), cr = word ^ (kOnes * '\r');
    const std::uint64_t hit = ((lf - kOnes) & ~lf & kHigh) | ((cr - kOnes) & ~cr & kHigh);
    if (hit != 0) break;  // the exact place is found byte by byte below
    p += 8;
  }
  while (p != e && *p != '\n' && *p != '\r') ++p;
  return p;
}

ssize_t ReadSome(int fd, char* to, std::size_t n) {
  ssize_t got;
  do got = ::read(fd, to, n);
  while (got < 0 && errno == EINTR);
  return got;
}

// Reads the whole file once: UTF-8 only when it is valid and actually needs decoding.
int ScanEncoding(int fd, std::vector<char>& buf, TSourceEncoding& encoding) {
  std::size_t keep = 0;  // bytes of an unfinished sequence carried to the next chunk
  bool high = false;
  for (;;) {
    const ssize_t got = ReadSome(fd, buf.data() + keep, buf.size() - keep);
    if (got < 0) return errno;
    const std::size_t n = keep + static_cast<std::size_t>(got);
    if (got == 0) {
      encoding = keep == 0 && high ? TSourceEncoding::Utf8 : TSourceEncoding::Cp1252;
      return 0;
    }
    const std::size_t cut = SafeCut(buf.data(), n);
    if (!zoviv::IsValidUtf8(std::string_view(buf.data(), cut))) {
      encoding = TSourceEncoding::Cp1252;
      return 0;
    }
    high = high || HasHighBytes(buf.data(), cut);
    keep = n - cut;
    std::memmove(buf.data(), buf.data() + cut, keep);
  }
}

}  // namespace

int TSourceReader::Open(const std::string& path) {
  Close();
  // Without O_NONBLOCK opening a FIFO would wait for a writer; only regular files are read.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return errno;
  struct stat st;
  int err = ::fstat(fd_, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? kNotRegular : 0;
  if (err == 0) {
    id_ = {st.st_dev, st.st_ino};
    if (buf_.empty()) buf_.resize(kChunk + 4);
    err = ScanEncoding(fd_, buf_, encoding_);
  }
  if (err == 0) err = Rewind();
  if (err != 0) Close();
  return err;
}

int TSourceReader::Rewind() {
  pos_ = end_ = 0;
  bufStart_ = nextRead_ = 0;
  atStart_ = true;
  pendingCr_ = false;
  error_ = 0;
  return ::lseek(fd_, 0, SEEK_SET) < 0 ? errno : 0;
}

void TSourceReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TSourceReader::Fill() {
  pos_ = end_ = 0;
  const ssize_t got = ReadSome(fd_, buf_.data(), kChunk);
  if (got < 0) error_ = errno;
  if (got <= 0) return false;
  end_ = static_cast<std::size_t>(got);
  bufStart_ = nextRead_;
  nextRead_ += end_;
  if (atStart_ && encoding_ == TSourceEncoding::Utf8 && end_ >= 3 && std::memcmp(buf_.data(), "\xEF\xBB\xBF", 3) == 0)
    pos_ = 3;
  atStart_ = false;
  return true;
}

TLineResult TSourceReader::Deliver(std::string_view raw, std::string& line) {
  if (encoding_ == TSourceEncoding::Cp1252) {
    line.append(raw);
    return TLineResult::Line;
  }
  const std::size_t start = line.size();
  bool comment = false;
  for (;;) {
    const std::size_t bad = zoviv::Utf8ToCp1252(raw, line);
    if (bad == std::string_view::npos) return TLineResult::Line;
    comment = comment || InComment(std::string_view(line).substr(start));
    if (!comment) return TLineResult::BadChar;
    line += '?';
    raw.remove_prefix(std::min(raw.size(), bad + SequenceLength(static_cast<unsigned char>(raw[bad]))));
  }
}

TLineResult TSourceReader::ReadLine(std::string& line) {
  carry_.clear();
  bool started = false;  // bytes of this line were seen (it may still be empty)
  for (;;) {
    if (pos_ == end_) {
      if (Fill()) continue;
      if (error_ != 0) return TLineResult::IoError;
      return started ? Deliver(carry_, line) : TLineResult::End;
    }
    if (pendingCr_) {
      pendingCr_ = false;
      if (buf_[pos_] == '\n') ++pos_;
      continue;
    }
    const char* p = buf_.data() + pos_;
    const char* e = buf_.data() + end_;
    const char* t = FindLineEnd(p, e);
    if (t == e) {
      carry_.append(p, e);
      pos_ = end_;
      started = true;
      continue;
    }
    std::string_view raw(p, static_cast<std::size_t>(t - p));
    if (!carry_.empty()) raw = carry_.append(raw);
    pos_ = static_cast<std::size_t>(t - buf_.data()) + 1;
    if (*t == '\r') {
      if (pos_ == end_)
        pendingCr_ = true;
      else if (buf_[pos_] == '\n')
        ++pos_;
    }
    if (encoding_ == TSourceEncoding::Cp1252) {
      line.append(raw);
      return TLineResult::Line;
    }
    return Deliver(raw, line);
  }
}

}  // namespace zoviv::files
