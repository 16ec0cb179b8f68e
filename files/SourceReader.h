// Reading a source file line by line as the core's Windows-1252 text.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zoviv::files {

/// How a file's bytes become Windows-1252: as they are, or decoded from UTF-8.
enum class TSourceEncoding { Cp1252, Utf8 };

/// The error Open returns for a device, FIFO or socket: both passes read a source from its start.
inline constexpr int kNotRegular = ESPIPE;

/// What one ReadLine call produced.
enum class TLineResult { Line, End, BadChar, IoError };

/// Device and inode: what makes two names the same file.
struct TFileId {
  dev_t Dev = 0;
  ino_t Ino = 0;
  bool operator==(const TFileId&) const = default;
};

/// A source file read through a fixed buffer, so memory stays proportional to one line.
class TSourceReader {
 public:
  static constexpr std::size_t kChunk = 64 * 1024;

  TSourceReader() = default;
  TSourceReader(const TSourceReader&) = delete;
  TSourceReader& operator=(const TSourceReader&) = delete;
  ~TSourceReader() { Close(); }

  /// Opens the regular file `path` and decides its encoding with one pass over it; 0 or an errno
  /// value (kNotRegular for anything but a regular file).
  int Open(const std::string& path);
  /// Positions the reader at the first line again; 0 or an errno value.
  int Rewind();
  /// Closes the file (the buffer is kept for the next Open).
  void Close();
  /// True while a file is open.
  bool IsOpen() const { return fd_ >= 0; }
  /// Appends the next line without its end (CR LF, LF or CR) to `line` as Windows-1252.
  /// A character Windows-1252 cannot hold becomes "?" in a comment; elsewhere the result is
  /// BadChar and `line` holds the part before it.
  TLineResult ReadLine(std::string& line);
  /// The bytes read from the file but not yet delivered as lines (raw, before any decoding), and
  /// the file offset of the first.
  std::string_view Buffered() const { return {buf_.data() + pos_, end_ - pos_}; }
  std::uint64_t BufferedOffset() const { return bufStart_ + pos_; }
  /// The errno value behind the last IoError.
  int Error() const { return error_; }
  /// The identity of the open file.
  TFileId Id() const { return id_; }
  /// The encoding chosen at Open.
  TSourceEncoding Encoding() const { return encoding_; }

 private:
  bool Fill();
  TLineResult Deliver(std::string_view raw, std::string& line);

  int fd_ = -1;
  int error_ = 0;
  TFileId id_;
  TSourceEncoding encoding_ = TSourceEncoding::Cp1252;
  std::vector<char> buf_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::uint64_t bufStart_ = 0;  // file offset of buf_[0]
  std::uint64_t nextRead_ = 0;  // file offset the next read starts at
  bool atStart_ = true;         // the next Fill reads the first bytes (BOM check)
  bool pendingCr_ = false;      // a CR ended the last chunk: an LF opening the next one belongs to it
  std::string carry_;           // a line that spans chunks
};

}  // namespace zoviv::files
