/*
 * Supplies the rule data the keyword highlighter works from: attribute names, word lists, three
 * preset rule sets and a parser for character-set text. TAnySynWords keeps its words in order for
 * display and comparison, plus an exact and an upper-cased hash set for lookup. The presets build
 * on each other: defaults, then the designed look with assembler comments and mnemonic Objects,
 * then the built-in look that sets every attribute.
 */
#include "AnySynRules.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "MnemoTable.h"
#include "TextCodec.h"

namespace {

using enum TAnySynAttr;

// Indexed by the enum's value, so this order must follow TAnySynAttr; at() throws for a value
// outside the 13.
constexpr std::array<const char*, kAnySynAttrCount> kAttrNames{
    "Space",    "Comment", "Identifier",   "Constant", "Dot",    "Entity", "Object",
    "Variable", "Number",  "Preprocessor", "Key",      "String", "Symbol",
};

// Colours given as the platform's 00BBGGRR numbers.
QColor Bgr(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// For example kOlive, 0x008080, yields red 0x80, green 0x80 and blue 0.
const QColor kOlive = Bgr(0x008080);
const QColor kNavy = Bgr(0x800000);
const QColor kPurple = Bgr(0x800080);
const QColor kFuchsia = Bgr(0xFF00FF);
const QColor kGreen = Bgr(0x008000);
const QColor kLime = Bgr(0x00FF00);

// Only ASCII a-z are raised; the bytes of multi-byte UTF-8 letters stay as they are, so those
// letters always match case-sensitively.
std::string Folded(std::string word) {
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return word;
}

// Alphabetical as a word sort: hyphens weigh nothing at first and only break ties, so "TBLRD*-"
// comes right after "TBLRD*".
bool WordSortLess(std::string_view a, std::string_view b) {
  // Besides breaking ties, this means a hyphen inside a word is ignored, so "A-C" sorts as "AC",
  // after "AB".
  const auto key = [](std::string_view s) {
    std::string k(s);
    std::erase(k, '-');
    return k;
  };
  const std::string ka = key(a), kb = key(b);
  return ka != kb ? ka < kb : a < b;
}

// Both ends are included; a `from` above `to` gives an empty set.
std::bitset<256> CharRange(int from, int to) {
  std::bitset<256> set;
  for (int c = from; c <= to; ++c) set.set(static_cast<std::size_t>(c));
  return set;
}

}  // namespace

QString AnySynAttrName(TAnySynAttr attr) { return QLatin1String(kAttrNames.at(static_cast<std::size_t>(attr))); }

void TAnySynWords::Assign(const QString& words) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
  // The ordered list serves Text() and equality; the two sets are rebuilt from it so that lookups
  // need no scan.
  words_ = words.split(kBlanks, Qt::SkipEmptyParts);
  exact_.clear();
  folded_.clear();
  for (const QString& word : std::as_const(words_)) {
    std::string utf8 = word.toStdString();
    folded_.insert(Folded(utf8));
    exact_.insert(std::move(utf8));
  }
}

bool TAnySynWords::Contains(std::string_view word, bool caseSensitive) const {
  if (words_.isEmpty()) return false;
  if (caseSensitive) return exact_.contains(std::string(word));
  return folded_.contains(Folded(std::string(word)));
}

QString BuiltinKeywords() {
  std::vector<std::string_view> names;
  for (const zoviv::TMnemoEntry& row : zoviv::MnemoTable()) names.push_back(row.Name);
  std::sort(names.begin(), names.end(), WordSortLess);
  QStringList lines;
  for (std::string_view name : names) lines << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  return lines.join(u'\n');
}

TAnySynRules ComponentDefaultRules() {
  TAnySynRules rules;
  rules.IdentifierChars = CharRange('0', '9') | CharRange('A', 'Z') | CharRange('a', 'z') | CharRange('_', '_');
  rules.StringChars.set('"');
  rules.StringChars.set('\'');
  return rules;
}

TAnySynRules DesignedRules() {
  TAnySynRules rules = ComponentDefaultRules();
  rules.CommentStyles = csAsm;
  // Every byte from 0x21 upward counts as an identifier character, so a run of non-blanks such as
  // an operand list becomes one word unless a string, number or comment claims its start first.
  rules.IdentifierChars = CharRange(0x21, 0xFF);
  rules.Look(Comment).Foreground = kOlive;
  rules.Look(Object).Foreground = kNavy;
  rules.Look(String).Foreground = kPurple;
  rules.Objects.Assign(BuiltinKeywords());
  return rules;
}

TAnySynRules BuiltinRules() {
  TAnySynRules rules = DesignedRules();
  const auto set = [&rules](TAnySynAttr attr, const QColor& foreground, bool bold, bool italic = false) {
    // Each look is replaced whole, so background and underline are cleared for every attribute.
    rules.Look(attr) = TAnySynLook{foreground, QColor(), bold, italic, false};
  };
  set(Comment, kOlive, false, true);
  set(Identifier, QColor(), false);
  set(Constant, kFuchsia, true);
  set(Dot, kGreen, true);
  set(Entity, kLime, true);
  set(Object, kNavy, true);
  set(Variable, kPurple, true);
  set(Number, QColor(), false);
  set(Preprocessor, QColor(), false);
  set(Key, QColor(), true);
  set(Space, QColor(), false);
  set(String, kPurple, false);
  set(Symbol, QColor(), false);
  return rules;
}

bool ParseCharSet(const QString& text, std::bitset<256>& set) {
  // Every character is converted before any bit is set, and `set` is assigned only at the end, so
  // a failure leaves it unchanged.
  const QList<uint> codes = text.toUcs4();
  std::vector<int> bytes;
  for (uint code : codes) {
    const int byte = zoviv::CodePointToCp1252(static_cast<char32_t>(code));
    if (byte < 0) return false;
    bytes.push_back(byte);
  }
  std::bitset<256> result;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A range needs a byte on both sides of the hyphen: "0-9A" sets 0..9 and A, a trailing "a-"
    // sets a and - singly, and "z-a" fails.
    if (i + 2 < bytes.size() && bytes[i + 1] == '-') {
      if (bytes[i] > bytes[i + 2]) return false;
      result |= CharRange(bytes[i], bytes[i + 2]);
      i += 2;
    } else {
      result.set(static_cast<std::size_t>(bytes[i]));
    }
  }
  set = result;
  return true;
}
