// What the last run made of each line of its files, and the symbols it defined: collected while
// the run goes, kept compact (one record per line, all words in one vector), texts made on demand.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "RunObserver.h"

/// One source line's listing data; `First` indexes the run's words or floats, or holds the value.
struct TLineCode {
  std::uint32_t First = 0;
  std::uint16_t Count = 0;
  std::uint16_t Address = 0;
  zoviv::files::TLineShows Shows = zoviv::files::TLineShows::Nothing;
  std::uint8_t Segment = 0;
  std::uint8_t BitNo = 0;
  bool IsFloat = false;
};

/// Where a name was defined and what it stands for.
struct TSymbolEntry {
  int File = -1;  ///< the run's file number; -1 when no line of the run defined it
  int LineNo = 0;
  zoviv::TSymbolKind Kind = zoviv::KindCode;
  std::int32_t IntValue = 0;
  int BitNo = -1;
  bool Known = false;  ///< in the symbol table of a successful run
};

/// The collected data of one run.
class TCodeInfo : public zoviv::files::TRunObserver {
 public:
  /// Words shown in the code column before "…".
  static constexpr int kShownWords = 2;

  void SourceFile(int file, const std::string& path) override;
  void LineListed(const zoviv::files::TListedLine& line) override;
  void Symbol(const zoviv::TSymbolView& symbol) override;

  /// Number of files the run read.
  int FileCount() const { return static_cast<int>(files_.size()); }
  /// Path of file number `file` as the run opened it.
  const QString& FilePath(int file) const { return files_[static_cast<std::size_t>(file)].Path; }
  /// The file number of `path` (compared after cleaning), -1 when the run did not read it.
  int FileOf(const QString& path) const;

  /// The data of 1-based `lineNo` in `file`, null when the line shows nothing.
  const TLineCode* Line(int file, int lineNo) const;
  /// The code column's text: address and the first words, "…" after them when there are more.
  QString MarginText(const TLineCode& code) const;
  /// The whole data of a line for its tool tip: segment, address and every word.
  QString MarginToolTip(const TLineCode& code) const;

  /// The symbol called `name` (UTF-8 as typed), null when the run did not define it.
  const TSymbolEntry* FindSymbol(const QString& name) const;
  /// A symbol as the symbol list gives it: "RAM 000Dh", "BIT 0006h.0", "EQU 3FF1h", "CSEG 0012h".
  static QString SymbolText(const TSymbolEntry& symbol);

 private:
  struct TFileCode {
    QString Path;
    QString CleanPath;
    std::vector<TLineCode> Lines;  // index = line number - 1
  };

  std::vector<TFileCode> files_;
  std::vector<std::uint16_t> words_;
  std::vector<double> floats_;
  std::unordered_map<std::string, TSymbolEntry> symbols_;  // Windows-1252 names
};
