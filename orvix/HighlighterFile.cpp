/*
 * Turns a highlighter file's text into a TAnySynRules value. ParseHighlighterFile starts from the
 * component defaults and feeds each line to a TFileReader. The reader tracks the open section and
 * writes settings, colours and styles into the new rules, taking the value from `current` for any
 * value it cannot read. Word lists are gathered as text and assigned only in Finish.
 * LoadHighlighterFile checks size and readability, decodes the bytes and hands the text on, and
 * the caller's rules change only when at least one known section was seen.
 */
#include "HighlighterFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

#include "TextFile.h"

namespace {

// 1 << 20 is 1,048,576 bytes, the 1 MiB limit checked both on the file size and on the bytes
// actually read.
constexpr qint64 kMaxFileSize = 1 << 20;

const std::pair<const char*, TAnySynComment> kCommentNames[] = {
    {"asm", csAsm}, {"basic", csBasic},   {"shell", csShell}, {"cpp", csCpp},
    {"c", csC},     {"pascal", csPascal}, {"ansi", csAnsi},
};

// Lower-cases, then splits on runs of blanks and commas and drops empty pieces, so "Bold, Italic"
// gives "bold" and "italic"; an empty value gives no words.
QStringList Words(const QString& value) {
  static const QRegularExpression kSeparators(QStringLiteral("[\\s,]+"));
  return value.toLower().split(kSeparators, Qt::SkipEmptyParts);
}

std::optional<bool> ParseFlag(const QString& value) {
  const QString v = value.toLower();
  if (v == u"1" || v == u"true" || v == u"yes" || v == u"on") return true;
  if (v == u"0" || v == u"false" || v == u"no" || v == u"off") return false;
  return std::nullopt;
}

// "none" gives an invalid QColor, which stands for no colour; other text goes through QColor's
// name parsing, and text it rejects yields no value so the caller keeps the old colour.
std::optional<QColor> ParseColor(const QString& value) {
  if (value.compare(u"none", Qt::CaseInsensitive) == 0) return QColor();
  const QColor color(value);
  if (!color.isValid()) return std::nullopt;
  return color;
}

// ORs the flags of all named styles, so "c, cpp" gives csC | csCpp; "none" adds nothing and an
// empty value gives 0. One unknown word rejects the whole value.
std::optional<unsigned> ParseCommentStyles(const QString& value) {
  unsigned styles = 0;
  for (const QString& word : Words(value)) {
    if (word == u"none") continue;
    const auto* it = std::find_if(std::begin(kCommentNames), std::end(kCommentNames),
                                  [&word](const auto& entry) { return word == QLatin1String(entry.first); });
    if (it == std::end(kCommentNames)) return std::nullopt;
    styles |= it->second;
  }
  return styles;
}

// Bold, italic and underline; "plain" for none of them.
bool ParseStyle(const QString& value, TAnySynLook& look) {
  // Works on a copy with all three flags cleared, so the listed words are the complete new style
  // ("bold" alone turns italic and underline off), and a rejected value leaves `look` untouched.
  TAnySynLook result = look;
  result.Bold = result.Italic = result.Underline = false;
  for (const QString& word : Words(value)) {
    if (word == u"bold")
      result.Bold = true;
    else if (word == u"italic")
      result.Italic = true;
    else if (word == u"underline")
      result.Underline = true;
    else if (word != u"plain")
      return false;
  }
  look = result;
  return true;
}

// Compares the section name case-insensitively with each attribute name in turn; the first match
// wins.
std::optional<TAnySynAttr> AttrNamed(const QString& section) {
  for (int i = 0; i < kAnySynAttrCount; ++i) {
    const auto attr = static_cast<TAnySynAttr>(i);
    if (section.compare(AnySynAttrName(attr), Qt::CaseInsensitive) == 0) return attr;
  }
  return std::nullopt;
}

// Applies the file's lines to `rules`; values that cannot be read are taken from `current`.
class TFileReader {
 public:
  // Holds references only; both rules objects must outlive the reader.
  TFileReader(const TAnySynRules& current, TAnySynRules& rules) : current_(current), rules_(rules) {}

  // True once any section named Settings, KeyWords, Objects, Constants or an attribute has been
  // opened.
  bool Known() const { return known_; }

  // Inside a word-list section every other line is appended trimmed with a line break, so "a=b"
  // there is a word line, not a setting.
  void Line(const QString& raw) {
    const QString line = raw.trimmed();
    // Lines starting with ";" are skipped even inside word-list sections.
    if (line.isEmpty() || line.startsWith(u';')) return;
    // The header test comes first, so any "[...]" line ends a word-list section.
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      Section(line.mid(1, line.size() - 2).trimmed());
    } else if (words_) {
      **words_ += line + u'\n';
    } else {
      // Outside word-list sections a line counts only when "=" follows at least one character;
      // "=x" and lines without "=" are passed over. Keys are lower-cased, values only trimmed.
      const qsizetype eq = line.indexOf(u'=');
      if (eq > 0) Setting(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
  }

  // Only lists whose section appeared are replaced; an empty KeyWords section still replaces the
  // default list with an empty one.
  void Finish() {
    if (keyWords_) rules_.KeyWords.Assign(*keyWords_);
    if (objects_) rules_.Objects.Assign(*objects_);
    if (constants_) rules_.Constants.Assign(*constants_);
  }

 private:
  const TAnySynRules& current_;
  TAnySynRules& rules_;
  bool known_ = false;
  // Whether the open section is Settings.
  bool settings_ = false;
  // The attribute the open section styles, if any.
  std::optional<TAnySynAttr> attr_;
  // Engaged once the matching section has been seen, even when it held no lines.
  std::optional<QString> keyWords_, objects_, constants_;
  // Points at one of the three lists while a word-list section is open, otherwise null.
  std::optional<QString>* words_ = nullptr;

  void Section(const QString& name) {
    settings_ = name.compare(u"Settings", Qt::CaseInsensitive) == 0;
    attr_ = AttrNamed(name);
    words_ = name.compare(u"KeyWords", Qt::CaseInsensitive) == 0    ? &keyWords_
             : name.compare(u"Objects", Qt::CaseInsensitive) == 0   ? &objects_
             : name.compare(u"Constants", Qt::CaseInsensitive) == 0 ? &constants_
                                                                    : nullptr;
    // A repeated word-list section keeps the text gathered so far and appends to it instead of
    // starting over.
    if (words_ && !*words_) *words_ = QString();
    // Only ever turns on; an unknown section resets the section state but not this flag.
    known_ = known_ || settings_ || attr_ || words_;
  }

  void Setting(const QString& key, const QString& value) {
    // Keys in a section that is neither Settings nor an attribute reach neither branch and are
    // dropped.
    if (settings_) GeneralSetting(key, value);
    if (attr_) AttrSetting(*attr_, key, value);
  }

  void GeneralSetting(const QString& key, const QString& value) {
    if (key == u"commentstyle") {
      // A value that fails keeps current's whole set, e.g. "c, lisp" fails on "lisp".
      rules_.CommentStyles = ParseCommentStyles(value).value_or(current_.CommentStyles);
    } else if (key == u"identifierchars") {
      // An empty identifier set is refused outright; for stringchars an empty value is still
      // passed to ParseCharSet.
      if (value.isEmpty() || !ParseCharSet(value, rules_.IdentifierChars))
        rules_.IdentifierChars = current_.IdentifierChars;
    } else if (key == u"stringchars") {
      if (!ParseCharSet(value, rules_.StringChars)) rules_.StringChars = current_.StringChars;
    } else {
      const std::pair<const char16_t*, bool TAnySynRules::*> flags[] = {
          {u"casesensitive", &TAnySynRules::CaseSensitive}, {u"preprocessor", &TAnySynRules::Preprocessor},
          {u"entities", &TAnySynRules::Entities},           {u"dollarvariables", &TAnySynRules::DollarVariables},
          {u"activedot", &TAnySynRules::ActiveDot},
      };
      // Only the entry whose name equals the key is set; a value ParseFlag does not know, such as
      // "maybe", keeps current's flag, and unknown keys match no entry.
      for (const auto& [name, member] : flags)
        if (key == QStringView(name)) rules_.*member = ParseFlag(value).value_or(current_.*member);
    }
  }

  void AttrSetting(TAnySynAttr attr, const QString& key, const QString& value) {
    // Writes into the attribute's look in the new rules; `was` supplies replacements for
    // unreadable values.
    TAnySynLook& look = rules_.Look(attr);
    const TAnySynLook& was = current_.Look(attr);
    if (key == u"foreground") {
      look.Foreground = ParseColor(value).value_or(was.Foreground);
    } else if (key == u"background") {
      look.Background = ParseColor(value).value_or(was.Background);
    } else if (key == u"style" && !ParseStyle(value, look)) {
      look.Bold = was.Bold;
      look.Italic = was.Italic;
      look.Underline = was.Underline;
    }
  }
};

}  // namespace

bool ParseHighlighterFile(const QString& text, const TAnySynRules& current, TAnySynRules& rules) {
  // Starting from the defaults rather than from `current` is why settings the file omits fall back
  // to the defaults.
  TAnySynRules result = ComponentDefaultRules();
  TFileReader reader(current, result);
  static const QRegularExpression kLineEnds(QStringLiteral("\r\n|\r|\n"));
  // CRLF, CR and LF all end a line.
  for (const QString& line : text.split(kLineEnds)) reader.Line(line);
  // With no known section nothing is assigned, so `rules` stays as it was.
  if (!reader.Known()) return false;
  reader.Finish();
  // Assigned only after Finish, so `rules` never holds a half-read file.
  rules = std::move(result);
  return true;
}

bool LoadHighlighterFile(const QString& path, const TAnySynRules& current, TAnySynRules& rules) {
  const QFileInfo info(path);
  // The size is checked before opening and again on the bytes read, since the file can change in
  // between.
  if (!info.isFile() || info.size() > kMaxFileSize) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Reading one byte past the limit shows whether the file exceeds it.
  const QByteArray bytes = file.read(kMaxFileSize + 1);
  if (bytes.size() > kMaxFileSize) return false;
  return ParseHighlighterFile(QString::fromUtf8(DecodeFileBytes(bytes).Utf8), current, rules);
}
