// A plain ini file: sections of key=value lines, read and written as text without quoting.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

/// An ini file held in memory. Section and key names compare without regard to letter case; values
/// are kept verbatim; lines the file held that are not touched (comments, unknown keys) stay in place.
class TIniFile {
 public:
  /// An empty ini bound to `path`.
  explicit TIniFile(QString path = {});

  /// Reads `path` (UTF-8; other bytes read as Windows-1252); a missing file gives an empty ini.
  /// False with `error` set when the file exists but cannot be read; the ini is then empty.
  bool Load(QString& error);
  /// Replaces the file atomically with the current text; false with `error` set when that fails.
  bool Save(QString& error) const;

  /// The file this ini belongs to.
  const QString& Path() const { return path_; }
  /// Replaces the content with the lines of `text`.
  void SetText(const QString& text);
  /// The content as it would be written.
  QString Text() const;

  /// The value of `key` in `section`, or `fallback` when there is none.
  QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
  /// The value read as a number (decimal, or hexadecimal after "$" or "0x"), or `fallback`.
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  /// The value read as a flag: "0" is false, any other text true; `fallback` when the key is missing.
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;
  /// True when `section` holds `key`.
  bool ValueExists(const QString& section, const QString& key) const;
  /// True when the file has `section`.
  bool SectionExists(const QString& section) const;
  /// The key names of `section`, in file order.
  QStringList Keys(const QString& section) const;

  /// Sets `key` in place, or appends it to `section` (appending the section when needed).
  void WriteString(const QString& section, const QString& key, const QString& value);
  /// Writes `value` in decimal.
  void WriteInteger(const QString& section, const QString& key, int value);
  /// Writes `value` as 1 or 0.
  void WriteBool(const QString& section, const QString& key, bool value);
  /// Removes `key` from `section`; nothing happens when there is none.
  void DeleteKey(const QString& section, const QString& key);
  /// Removes `section` with all its lines.
  void EraseSection(const QString& section);

 private:
  struct TLine {
    QString Key;  // empty for a line that is no key=value line
    QString Value;
    QString Raw;  // the line as read, kept for lines that are no key=value line
  };
  struct TSection {
    QString Name;  // empty for the lines before the first section
    QString Header;
    std::vector<TLine> Lines;
  };

  TSection* FindSection(const QString& name);
  const TSection* FindSection(const QString& name) const;
  static const TLine* FindKey(const TSection& section, const QString& key);

  QString path_;
  std::vector<TSection> sections_;
};

/// Reads `text` as a number: optional blanks around it, decimal with optional sign, or hexadecimal
/// after "$", "0x" or "x" (up to 8 digits, taken as 32 bits). False when it does not read as one.
bool ReadNumber(QStringView text, int& value);
