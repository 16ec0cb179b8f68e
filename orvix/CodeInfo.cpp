/*
 * Collects the listing of each source line and the symbols of one run, as a run observer, and
 * answers lookups from the editors. SourceFile must announce a file number before LineListed
 * stores lines for it, because lines of unknown files are dropped. Each line gets one TLineCode.
 * Its First field indexes words_ for code, indexes floats_ for float values, or holds the value
 * itself. Margin and tool-tip texts are built from these records on request. Symbols are keyed by
 * their Windows-1252 name: LineListed records where a label was defined, and Symbol records its
 * kind and value and marks it known.
 */
#include "CodeInfo.h"

#include <QDir>
#include <QFileInfo>

#include "TextCodec.h"

namespace {

using zoviv::files::TLineShows;

QString Hex(std::uint32_t value) { return QString::fromStdString(zoviv::Hex4(value)); }

// The path is made absolute and cleaned, so that FileOf matches a file reached through a relative
// path or through "." and ".." segments.
QString CleanPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// A float constant as a short number; the tool tip and the listing carry all its digits.
QString FloatText(double value) { return QString::number(value, 'g', 8); }

// Any other segment number gives an empty name.
QString SegmentName(std::uint8_t segment) {
  return segment == zoviv::files::kListedCode  ? QStringLiteral("CODE")
         : segment == zoviv::files::kListedRam ? QStringLiteral("RAM")
                                               : QString();
}

}  // namespace

void TCodeInfo::SourceFile(int file, const std::string& path) {
  // File numbers may arrive out of order; any gap is filled with entries that have empty paths and
  // no lines.
  if (static_cast<std::size_t>(file) >= files_.size()) files_.resize(static_cast<std::size_t>(file) + 1);
  TFileCode& f = files_[static_cast<std::size_t>(file)];
  f.Path = QString::fromStdString(path);
  f.CleanPath = CleanPath(f.Path);
}

void TCodeInfo::LineListed(const zoviv::files::TListedLine& line) {
  // Lines of files never announced, and line numbers below 1, are ignored.
  if (line.File < 0 || static_cast<std::size_t>(line.File) >= files_.size() || line.LineNo < 1) return;
  std::vector<TLineCode>& lines = files_[static_cast<std::size_t>(line.File)].Lines;
  const auto index = static_cast<std::size_t>(line.LineNo) - 1;
  if (index < lines.size())
    lines[index] = TLineCode{};  // a file included twice: the later lines win
  else if (index == lines.size())
    lines.emplace_back();  // the usual case: lines arrive in order
  else
    lines.resize(index + 1);
  // The reference is taken only after the vector has grown, so that no resize can invalidate it.
  TLineCode& code = lines[index];
  code.Shows = line.Shows;
  code.Segment = line.Segment;
  code.Address = line.Address;
  switch (line.Shows) {
    case TLineShows::Code:
      // The words of one line are appended in one block, so First and Count describe a slice of
      // words_.
      code.First = static_cast<std::uint32_t>(words_.size());
      code.Count = static_cast<std::uint16_t>(line.WordCount);
      for (std::size_t k = 0; k < line.WordCount; ++k) words_.push_back(line.Words[k]);
      break;
    case TLineShows::Value:
      code.IsFloat = line.IsFloat;
      if (line.IsFloat) {
        code.First = static_cast<std::uint32_t>(floats_.size());
        floats_.push_back(line.FloatValue);
      } else {
        // An integer value is kept in First itself and needs no storage of its own.
        code.First = static_cast<std::uint32_t>(line.Value);
      }
      break;
    case TLineShows::Bit:
      // For a bit, First holds the value and BitNo holds the bit number.
      code.First = static_cast<std::uint32_t>(line.Value);
      code.BitNo = static_cast<std::uint8_t>(line.BitNo);
      break;
    default:
      break;
  }
  if (!line.Label.empty()) {
    // operator[] creates the entry when it is missing, so a label and its Symbol call fill the
    // same entry in either order.
    TSymbolEntry& entry = symbols_[std::string(line.Label)];
    entry.File = line.File;
    entry.LineNo = line.LineNo;
  }
}

void TCodeInfo::Symbol(const zoviv::TSymbolView& symbol) {
  // File and LineNo are left as they are, so a symbol that no listed line labelled keeps File =
  // -1.
  TSymbolEntry& entry = symbols_[std::string(symbol.Name)];
  entry.Kind = symbol.Kind;
  entry.IntValue = symbol.IntValue;
  entry.BitNo = symbol.BitNo;
  entry.Known = true;
}

int TCodeInfo::FileOf(const QString& path) const {
  const QString clean = CleanPath(path);
  // A linear search; the lowest file number with an equal cleaned path wins.
  for (std::size_t i = 0; i < files_.size(); ++i)
    if (files_[i].CleanPath == clean) return static_cast<int>(i);
  return -1;
}

const TLineCode* TCodeInfo::Line(int file, int lineNo) const {
  if (file < 0 || static_cast<std::size_t>(file) >= files_.size() || lineNo < 1) return nullptr;
  const std::vector<TLineCode>& lines = files_[static_cast<std::size_t>(file)].Lines;
  if (static_cast<std::size_t>(lineNo) > lines.size()) return nullptr;
  const TLineCode& code = lines[static_cast<std::size_t>(lineNo) - 1];
  // Lines beyond the stored ones and lines that show Nothing both give null, so callers draw
  // nothing for them.
  return code.Shows == TLineShows::Nothing ? nullptr : &code;
}

QString TCodeInfo::MarginText(const TLineCode& code) const {
  switch (code.Shows) {
    case TLineShows::Code: {
      QString text = Hex(code.Address);
      // For example, Count 5 with kShownWords 2 gives "address word0 word1 …".
      const int shown = std::min<int>(code.Count, kShownWords);
      for (int k = 0; k < shown; ++k) text += u' ' + Hex(words_[code.First + static_cast<std::uint32_t>(k)]);
      if (code.Count > kShownWords) text += QStringLiteral(" …");
      return text;
    }
    case TLineShows::Address:
      return Hex(code.Address);
    case TLineShows::Value:
      // Only the low 16 bits of an integer value are shown.
      return QStringLiteral("= ") + (code.IsFloat ? FloatText(floats_[code.First]) : Hex(code.First & 0xFFFF));
    case TLineShows::Bit:
      // The bit number is masked to 0..15 and shown as one uppercase hex digit, so BitNo 10 gives
      // ".A".
      return QStringLiteral("= ") + Hex(code.First & 0xFFFF) + u'.' + QString::number(code.BitNo & 15, 16).toUpper();
    default:
      return {};
  }
}

// Eight words to a row, each row led by the address of its first word, as the listing counts them.
QString TCodeInfo::MarginToolTip(const TLineCode& code) const {
  // A float's tool tip shows it in exponent form with 14 decimals, where the column shows it with
  // only 8 significant digits.
  if (code.Shows == TLineShows::Value && code.IsFloat)
    return QStringLiteral("= ") + QString::number(floats_[code.First], 'E', 14);
  if (code.Shows != TLineShows::Code)
    return (code.Shows == TLineShows::Address ? SegmentName(code.Segment) + u' ' : QString()) + MarginText(code);
  constexpr int kRowWords = 8;
  QStringList rows;
  // For example, Count 20 gives rows of 8, 8 and 4 words, led by Address, Address + 8 and Address
  // + 16, each masked to 16 bits.
  for (int k = 0; k < code.Count; k += kRowWords) {
    QString row =
        SegmentName(code.Segment) + u' ' + Hex((code.Address + static_cast<std::uint32_t>(k)) & 0xFFFF) + u':';
    for (int i = k; i < std::min<int>(code.Count, k + kRowWords); ++i)
      row += u' ' + Hex(words_[code.First + static_cast<std::uint32_t>(i)]);
    rows << row;
  }
  return rows.join(u'\n');
}

const TSymbolEntry* TCodeInfo::FindSymbol(const QString& name) const {
  std::string key;
  // Typed text is converted to the key encoding. Names known only from a label, with no Symbol
  // call, give null.
  zoviv::Utf8ToCp1252(name.toStdString(), key);
  const auto it = symbols_.find(key);
  return it == symbols_.end() || !it->second.Known ? nullptr : &it->second;
}

QString TCodeInfo::SymbolText(const TSymbolEntry& symbol) {
  static const char* const kKinds[] = {"CSEG", "RAM", "EQU", "BIT"};
  // Kind values 0 to 3 pick a prefix by index; any other kind gets no prefix.
  QString text = symbol.Kind < 4 ? QLatin1String(kKinds[symbol.Kind]) + u' ' : QString();
  text += Hex(static_cast<std::uint32_t>(symbol.IntValue) & 0xFFFF) + u'h';
  // BitNo -1 means the symbol has no bit part.
  if (symbol.BitNo >= 0) text += u'.' + QString::number(symbol.BitNo & 15, 16).toUpper();
  return text;
}
