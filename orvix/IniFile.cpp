/*
 * Keeps an ini file as a list of sections, each a list of lines that are either parsed key=value
 * pairs or raw text. SetText builds that list from text, and Text writes it back, rebuilding key
 * lines as "Key=Value" and copying other lines as read. Load and Save wrap these around the file.
 * The first section has no header and holds the lines before the first "[...]". Reads take the
 * first matching section and then its first matching key, and writes change a value in place or
 * insert a new key near the section's end.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "TextFile.h"

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A value never spans lines: a line break in it would start a line of its own in the file.
QString OneLine(QString value) {
  // E.g. "a\r\nb" becomes "a  b".
  value.replace(u'\r', u' ');
  value.replace(u'\n', u' ');
  return value;
}

// More than 8 digits is refused so the value fits in 32 bits; the uint is cast to int, so
// "FFFFFFFF" gives -1.
bool ReadHex(QStringView digits, int& value) {
  if (digits.isEmpty() || digits.size() > 8) return false;
  bool ok = false;
  const uint number = digits.toUInt(&ok, 16);
  if (ok) value = static_cast<int>(number);
  return ok;
}

}  // namespace

bool ReadNumber(QStringView text, int& value) {
  text = text.trimmed();
  // "$1F", "0x1F" and "x1F" all give 31; anything else is read as decimal with an optional sign.
  if (text.startsWith(u'$')) return ReadHex(text.mid(1), value);
  if (text.startsWith(u"0x", Qt::CaseInsensitive)) return ReadHex(text.mid(2), value);
  if (text.startsWith(u'x', Qt::CaseInsensitive)) return ReadHex(text.mid(1), value);
  bool ok = false;
  const int number = text.toInt(&ok, 10);
  // On failure `value` is left as it was.
  if (ok) value = number;
  return ok;
}

TIniFile::TIniFile(QString path) : path_(std::move(path)) {}

bool TIniFile::Load(QString& error) {
  // Cleared first, so a failed open leaves an empty ini.
  sections_.clear();
  QFile file(path_);
  // A missing file is not an error; the ini simply stays empty.
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return false;
  }
  SetText(QString::fromUtf8(DecodeFileBytes(file.readAll()).Utf8));
  return true;
}

bool TIniFile::Save(QString& error) const {
  const QString dir = QFileInfo(path_).absolutePath();
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(dir)) {
    error = QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden").arg(dir);
    return false;
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the old file in place.
  QSaveFile file(path_);
  const QByteArray bytes = Text().toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

void TIniFile::SetText(const QString& text) {
  sections_.clear();
  // The headerless first section; FindSection never matches it.
  sections_.push_back({});
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(u'\r')) line.chop(1);
    // The text after the final line break is an empty piece; dropping it keeps each round trip
    // from adding a blank line.
    if (i + 1 == lines.size() && line.isEmpty()) break;  // the end of the last line
    const QString trimmed = line.trimmed();
    // "[Editor] ; note" is a header named "Editor"; the header line itself is kept as read.
    if (trimmed.startsWith(u'[') && trimmed.contains(u']')) {  // text after "]" does not count
      sections_.push_back({trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed(), line, {}});
      continue;
    }
    // A line is a key only when "=" follows a non-blank name and the line is no ";" or "#"
    // comment; "=x", " =x" and "; a=b" are kept raw. Key and value are trimmed.
    const qsizetype equals = line.indexOf(u'=');
    const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
    if (equals > 0 && !comment && !line.left(equals).trimmed().isEmpty())
      sections_.back().Lines.push_back({line.left(equals).trimmed(), line.mid(equals + 1).trimmed(), line});
    else
      sections_.back().Lines.push_back({{}, {}, line});
  }
}

QString TIniFile::Text() const {
  QString text;
  for (const TSection& section : sections_) {
    // Only the first section has an empty header.
    if (!section.Header.isEmpty()) text += section.Header + u'\n';
    for (const TLine& line : section.Lines)
      text += (line.Key.isEmpty() ? line.Raw : line.Key + u'=' + line.Value) + u'\n';
  }
  return text;
}

TIniFile::TSection* TIniFile::FindSection(const QString& name) {
  // When a section name repeats, the first one wins.
  for (TSection& section : sections_)
    if (!section.Header.isEmpty() && SameName(section.Name, name)) return &section;
  return nullptr;
}

const TIniFile::TSection* TIniFile::FindSection(const QString& name) const {
  // Reuses the non-const search; nothing is modified through it.
  return const_cast<TIniFile*>(this)->FindSection(name);
}

// When a key repeats within the section, the first one wins.
const TIniFile::TLine* TIniFile::FindKey(const TSection& section, const QString& key) {
  for (const TLine& line : section.Lines)
    if (!line.Key.isEmpty() && SameName(line.Key, key)) return &line;
  return nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
  const TSection* found = FindSection(section);
  const TLine* line = found ? FindKey(*found, key) : nullptr;
  return line ? line->Value : fallback;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  int value = fallback;
  // E.g. "$10" gives 16, while "abc" or an empty value gives `fallback`.
  return ReadNumber(ReadString(section, key), value) ? value : fallback;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
  // Only the exact text "0" is false; "false", "no" and an empty value all read as true.
  return ValueExists(section, key) ? ReadString(section, key) != u"0" : fallback;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
  const TSection* found = FindSection(section);
  return found && FindKey(*found, key);
}

bool TIniFile::SectionExists(const QString& section) const { return FindSection(section) != nullptr; }

QStringList TIniFile::Keys(const QString& section) const {
  QStringList keys;
  if (const TSection* found = FindSection(section))
    for (const TLine& line : found->Lines)
      if (!line.Key.isEmpty()) keys << line.Key;
  return keys;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  TSection* found = FindSection(section);
  if (!found) {
    // A fresh ini that never saw SetText has no sections; the headerless one is added first so the
    // new section does not take its place.
    if (sections_.empty()) sections_.push_back({});
    found = &sections_.emplace_back(TSection{section, u'[' + section + u']', {}});
  }
  // An existing key changes in place, keeping its position and its spelling as in the file.
  if (auto* line = const_cast<TLine*>(FindKey(*found, key))) {
    line->Value = OneLine(value);
    return;
  }
  // New keys go after the section's last key, before any blank lines that end it.
  auto at = found->Lines.end();
  while (at != found->Lines.begin() && std::prev(at)->Key.isEmpty() && std::prev(at)->Raw.trimmed().isEmpty()) --at;
  // Raw stays empty since Text builds key lines from Key and Value. E.g. for lines "a=1", "", ""
  // the new key lands at index 1.
  found->Lines.insert(at, TLine{key, OneLine(value), {}});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
  WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
  WriteInteger(section, key, value ? 1 : 0);
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
  TSection* found = FindSection(section);
  if (!found) return;
  // Every line with that key is removed, not just the first.
  std::erase_if(found->Lines, [&](const TLine& line) { return !line.Key.isEmpty() && SameName(line.Key, key); });
}

void TIniFile::EraseSection(const QString& section) {
  // Every section of that name goes, duplicates included; the headerless one never matches.
  std::erase_if(sections_, [&](const TSection& s) { return !s.Header.isEmpty() && SameName(s.Name, section); });
}
