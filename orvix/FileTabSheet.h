// One tab of the page control: an open file, its editor, and how the file is read and written.
#pragma once

#include <QString>
#include <QWidget>

#include "TextFile.h"

class TEditor;

/// One open file: its name, whether the name is a real file, its editor and the file's encoding.
class TFileTabSheet : public QWidget {
  Q_OBJECT

 public:
  /// A tab for `fileName` with an empty editor; `hasFileName` says whether the name is a real file.
  TFileTabSheet(const QString& fileName, bool hasFileName, QWidget* parent = nullptr);

  /// True when FileName was loaded from disk or chosen by the user, false for a provisional name.
  bool HasFileName() const { return hasFileName_; }
  /// Full path of the file, or the provisional name of a new tab.
  const QString& FileName() const { return fileName_; }
  /// The tab's editor, owned by the tab.
  TEditor* Editor() const { return editor_; }
  /// The encoding the file is saved in.
  TTextEncoding Encoding() const { return encoding_; }
  /// The tab caption: the file-name part of FileName.
  QString Caption() const;

  /// Loads FileName when such a file exists, else marks the tab as having no file name; false when reading failed.
  bool Load(QString& error);
  /// Writes the text to `target`; `backupOf` becomes its backup only once the new file is complete.
  /// Returns the error text, empty on success. On failure nothing on disk has changed, except when
  /// the final replace fails: then the old content is in the backup and the new one still in the tab.
  QString Write(const QString& target, const QString& backupOf);
  /// Names the tab after a file the user chose.
  void Rename(const QString& fileName);

 private:
  bool hasFileName_;
  QString fileName_;
  TEditor* editor_;
  TTextEncoding encoding_ = TTextEncoding::Utf8;
};
