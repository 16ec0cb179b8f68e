// What the keyword highlighter knows: attribute looks, comment styles, character classes, word lists.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <unordered_set>

/// The highlighter's attributes; the value is the editor style number a character gets.
enum class TAnySynAttr : char {
  Space,  // first: unstyled text shows as blank space does
  Comment,
  Identifier,
  Constant,
  Dot,
  Entity,
  Object,
  Variable,
  Number,
  Preprocessor,
  Key,
  String,
  Symbol,
};

/// Number of attributes (and of editor styles the highlighter uses).
inline constexpr int kAnySynAttrCount = 13;

/// The attribute names as highlighter files spell them ("Comment", "Identifier", ...).
QString AnySynAttrName(TAnySynAttr attr);

/// How one attribute looks; an invalid colour means "none" (the editor's own colour shows).
struct TAnySynLook {
  QColor Foreground;
  QColor Background;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const TAnySynLook&) const = default;
};

/// Comment styles a highlighter can combine.
enum TAnySynComment : unsigned {
  csAsm = 1,      ///< ; to the line end
  csBasic = 2,    ///< ' to the line end
  csShell = 4,    ///< # to the line end
  csCpp = 8,      ///< // to the line end
  csC = 16,       ///< /* ... */, also across lines
  csPascal = 32,  ///< { ... }, also across lines
  csAnsi = 64,    ///< (* ... *), also across lines
};

/// A word list matched against whole identifiers.
class TAnySynWords {
 public:
  /// Replaces the list by `words` (blank or line separated).
  void Assign(const QString& words);
  /// True when `word` (UTF-8) is in the list; letter case a-z is ignored unless `caseSensitive`.
  bool Contains(std::string_view word, bool caseSensitive) const;
  /// The words in the order they were given, one per line.
  QString Text() const { return words_.join(u'\n'); }
  bool operator==(const TAnySynWords& other) const { return words_ == other.words_; }

 private:
  QStringList words_;
  std::unordered_set<std::string> exact_;
  std::unordered_set<std::string> folded_;  // upper-cased a-z
};

/// Everything the highlighter needs to colour a text.
struct TAnySynRules {
  std::array<TAnySynLook, kAnySynAttrCount> Looks{};
  unsigned CommentStyles = 0;
  std::bitset<256> IdentifierChars;  ///< by Windows-1252 code
  std::bitset<256> StringChars;      ///< quote characters, by Windows-1252 code
  bool CaseSensitive = false;
  bool Preprocessor = false;     ///< # and a word at the start of a line
  bool Entities = false;         ///< &name;
  bool DollarVariables = false;  ///< $name
  bool ActiveDot = false;        ///< a word after a point
  TAnySynWords KeyWords;         ///< KeyAttri
  TAnySynWords Objects;          ///< ObjectAttri
  TAnySynWords Constants;        ///< ConstantAttri

  TAnySynLook& Look(TAnySynAttr attr) { return Looks[static_cast<std::size_t>(attr)]; }
  const TAnySynLook& Look(TAnySynAttr attr) const { return Looks[static_cast<std::size_t>(attr)]; }
  /// True when a comment can go on past the end of its line.
  bool HasBlockComments() const { return (CommentStyles & (csC | csPascal | csAnsi)) != 0; }
  bool operator==(const TAnySynRules&) const = default;
};

/// The core's mnemonics and directives in alphabetical order, one per line.
QString BuiltinKeywords();

/// The highlighter's own defaults: every look plain without colours, no comments, letters, digits
/// and "_" as identifier characters, " and ' as quotes, no word lists.
TAnySynRules ComponentDefaultRules();

/// The look Orvix starts with: assembler comments olive, mnemonics navy, strings purple.
TAnySynRules DesignedRules();

/// The full built-in PIC look that choosing "PIC intern" applies.
TAnySynRules BuiltinRules();

/// Parses a character set such as "0-9A-Za-z_" or "!-ÿ" (ranges with "-"); false when a character
/// lies beyond Windows-1252 or a range runs backwards.
bool ParseCharSet(const QString& text, std::bitset<256>& set);
