/*
 * Offers the highlighters named by *.ini files in a list of folders, plus a built-in one listed
 * first. The chosen one is loaded into the single TSynAnySyn owned here, and editors are attached
 * to that shared instance, so a selection affects each attached editor.
 */
#include "Highlighter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "HighlighterFile.h"
#include "SynAnySyn.h"

THighlighter::THighlighter(QStringList syntaxDirs, QObject* parent)
    : QObject(parent), syntaxDirs_(std::move(syntaxDirs)), synAnySyn_(new TSynAnySyn(this)) {}

QStringList THighlighter::ItemNames() const {
  QStringList names;
  for (const QString& dir : syntaxDirs_) {
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& file : files) {
      // The name is the part before the first dot, so "a.b.ini" and "a.ini" both give "a". A name
      // found in several folders is listed once.
      const QString name = file.section(u'.', 0, 0);
      if (!name.isEmpty() && !names.contains(name)) names << name;
    }
  }
  names.sort(Qt::CaseInsensitive);
  names.prepend(BuiltinName());
  return names;
}

void THighlighter::FillCombo(QComboBox& combo) const {
  combo.clear();
  combo.addItems(ItemNames());
  const bool anyFolder =
      std::any_of(syntaxDirs_.cbegin(), syntaxDirs_.cend(), [](const QString& dir) { return QFileInfo(dir).isDir(); });
  // When none of the folders exists, the edit text is cleared instead of the built-in entry being
  // selected.
  if (anyFolder)
    combo.setCurrentIndex(0);
  else
    combo.setEditText(QString());
}

// A name is a file name without folder; anything that would lead out of the Syntax folders is no name.
QString THighlighter::FileFor(const QString& name) const {
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0))) return {};
  // Folders are searched from last to first, so a file in a later folder wins over one of the same
  // name in an earlier folder.
  for (auto dir = syntaxDirs_.crbegin(); dir != syntaxDirs_.crend(); ++dir) {
    const QString path = QDir(*dir).filePath(name + QStringLiteral(".ini"));
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

void THighlighter::Select(const QString& name) {
  if (name == BuiltinName()) {
    SetBuiltinHighlighter();
    return;
  }
  const QString path = FileFor(name);
  TAnySynRules rules;
  // The rules change only when a file is found and loads; otherwise the previous rules stay in
  // effect.
  if (!path.isEmpty() && LoadHighlighterFile(path, synAnySyn_->Rules(), rules)) synAnySyn_->SetRules(rules);
}

void THighlighter::SetBuiltinHighlighter() { synAnySyn_->SetRules(BuiltinRules()); }

void THighlighter::Attach(QsciScintilla* editor) const { synAnySyn_->Attach(editor); }
