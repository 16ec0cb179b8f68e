/*
 * Serves the assembler core's file operations over real files. A fixed stack indexed by
 * s.IncludeDepth holds each level's reader, path and resume line, and the source callbacks act on
 * the current level. Every successfully opened source is remembered by device and inode so that
 * IsSource can refuse an output that would overwrite it. The listing is written as UTF-8, and
 * CloseOutputs commits the HEX file only on success.
 */
#include "FileHost.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "AsmError.h"
#include "FileNames.h"
#include "IoText.h"
#include "Messages.h"
#include "TextCodec.h"

namespace zoviv::files {
namespace {

constexpr std::string_view kNichtDarstellbar = "! Zeichen ist in Windows-1252 nicht darstellbar";
constexpr std::string_view kLesefehler = "! Lesefehler: ";
constexpr std::string_view kNichtLesen = "\" nicht lesen: ";

std::string CauseCp1252(int err) {
  std::string out;
  // The returned offset is ignored, so a cause text is kept only up to its first character that
  // Windows-1252 cannot hold.
  zoviv::Utf8ToCp1252(CauseText(err), out);
  return out;
}

// Eight bytes at a time: a listing line is mostly ASCII, and only a line with a byte above 7Fh
// needs the conversion.
bool IsAscii(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    // Only the high bits of the OR matter, so the loop needs no per-byte test. A single E9h
    // anywhere leaves a high bit set in the result.
    any |= word;
  }
  for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & kHighBits) == 0;
}

}  // namespace

int TFileHost::OpenMain(const std::string& name) {
  stack_[0].Name = name;
  // The number is taken before the open, so an observer hears of a main source even if it fails to
  // open.
  fileNumbers_[0] = FileNumber(name);
  const int err = stack_[0].File.Open(name);
  if (err == 0) Remember(stack_[0].File.Id());
  return err;
}

void TFileHost::CloseSources() {
  for (TQuellFile& f : stack_) f.File.Close();
}

void TFileHost::Remember(TFileId id) {
  for (const TFileId& known : sources_)
    if (known == id) return;
  sources_.push_back(id);
}

bool TFileHost::IsSource(const std::string& path) const {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  // Comparing device and inode catches an output reached through another path or link. A name that
  // does not exist yet cannot be a source.
  const TFileId id{st.st_dev, st.st_ino};
  for (const TFileId& known : sources_)
    if (known == id) return true;
  return false;
}

bool TFileHost::ReadLine(zoviv::TAsmState& s) {
  TSourceReader& file = stack_[s.IncludeDepth].File;
  s.Line.clear();
  if (!file.IsOpen()) return false;
  switch (file.ReadLine(s.Line)) {
    case TLineResult::Line:
      return true;
    case TLineResult::End:
      return false;
    case TLineResult::BadChar:
      // The column one past the text read so far marks the fault. Returning true hands the line to
      // the core with the error already set.
      faultColumn_ = static_cast<int>(s.Line.size()) + 1;
      zoviv::SetError(s, kNichtDarstellbar);
      return true;
    case TLineResult::IoError:
      zoviv::SetError(s, kLesefehler, CauseCp1252(file.Error()), "");
      return false;
  }
  return false;
}

zoviv::TTextAhead TFileHost::TextAhead(const zoviv::TAsmState& s) const {
  const TSourceReader& file = stack_[s.IncludeDepth].File;
  return {file.Buffered(), file.BufferedOffset()};
}

void TFileHost::RestartSource(zoviv::TAsmState& s) {
  // A pass that failed inside include files leaves them open.
  for (int depth = 1; depth < kStackSize; ++depth) {
    stack_[depth].File.Close();
    stack_[depth].Name.clear();
  }
  s.IncludeDepth = 0;
  faultColumn_ = 0;
  if (!stack_[0].File.IsOpen()) return;
  if (const int err = stack_[0].File.Rewind()) zoviv::SetError(s, kLesefehler, CauseCp1252(err), "");
}

bool TFileHost::OpenInclude(zoviv::TAsmState& s, std::string_view name, int lineNo) {
  // The next level must fit in the stack, and an empty name fails without a message of its own.
  if (s.IncludeDepth + 1 >= kStackSize) {
    zoviv::SetError(s, zoviv::msg::IncludeZuTief);
    return false;
  }
  if (name.empty()) return false;
  const std::string path = FindCaseVariant(IncludePath(sourceDir_, zoviv::Cp1252ToUtf8(name)));
  TQuellFile& next = stack_[s.IncludeDepth + 1];
  const int err = next.File.Open(path);
  if (err == ENOENT || err == ENOTDIR) return false;  // the core reports "kann Datei ... nicht finden"
  if (err != 0) {
    std::string text(zoviv::msg::KannDateiPrefix);
    text.append(name).append(kNichtLesen).append(CauseCp1252(err));
    zoviv::SetError(s, text);
    return false;
  }
  // The resume line and the depth change only after a successful open, so a failed include leaves
  // both as they were.
  stack_[s.IncludeDepth].ContinueLine = lineNo + 1;
  next.Name = path;
  fileNumbers_[s.IncludeDepth + 1] = FileNumber(path);
  Remember(next.File.Id());
  ++s.IncludeDepth;
  return true;
}

int TFileHost::CloseInclude(zoviv::TAsmState& s) {
  stack_[s.IncludeDepth].File.Close();
  stack_[s.IncludeDepth].Name.clear();
  --s.IncludeDepth;
  return stack_[s.IncludeDepth].ContinueLine;
}

// Numbers only matter to an observer, so a run without one keeps no names.
int TFileHost::FileNumber(const std::string& path) {
  if (!observer_) return 0;
  for (std::size_t i = 0; i < runFiles_.size(); ++i)
    if (runFiles_[i] == path) return static_cast<int>(i);
  runFiles_.push_back(path);
  const int number = static_cast<int>(runFiles_.size()) - 1;
  observer_->SourceFile(number, path);
  return number;
}

void TFileHost::LineDone(const zoviv::TAsmState& s, int lineNo, int includeDepth) {
  if (observer_) observer_->LineListed(ListedLineOf(s, fileNumbers_[includeDepth], lineNo));
}

void TFileHost::WriteList(std::string_view text) {
  // ASCII bytes are identical in both encodings and are written as they are. Other text is
  // converted into listUtf8_, which is reused across calls.
  if (IsAscii(text)) {
    list_.Write(text);
    return;
  }
  listUtf8_.clear();
  zoviv::AppendCp1252AsUtf8(listUtf8_, text);
  list_.Write(listUtf8_);
}

bool TFileHost::CreateOutputs(const std::string& hexName, const std::string& listName) {
  return hex_.CreateReplacing(hexName) && list_.Create(listName);
}

bool TFileHost::CloseOutputs(bool keepHex) {
  const bool listOk = list_.Close();
  // The listing is closed first. The HEX file is committed only when it is to be kept and the
  // listing closed successfully; otherwise it is closed, discarded, and both results are reported.
  if (keepHex && listOk) return hex_.Commit();
  const bool hexOk = hex_.Close();
  hex_.Discard();
  return hexOk && listOk;
}

const TOutFile* TFileHost::FailedOutput() const {
  if (hex_.Error() != 0) return &hex_;
  if (list_.Error() != 0) return &list_;
  return nullptr;
}

}  // namespace zoviv::files
