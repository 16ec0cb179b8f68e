// The highlighter choice: the shared highlighter, the highlighter files found and the combo listing them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QsciScintilla;
class TSynAnySyn;

/// Owns the one highlighter of all editors and switches it between "PIC intern" and highlighter files.
class THighlighter : public QObject {
  Q_OBJECT

 public:
  /// The combo item that stands for the built-in PIC highlighter.
  static QString BuiltinName() { return QStringLiteral("PIC intern"); }

  /// A highlighter in its start look; highlighter files are looked up in `syntaxDirs`, the last
  /// folder winning over the earlier ones.
  explicit THighlighter(QStringList syntaxDirs, QObject* parent = nullptr);

  /// The shared highlighter.
  TSynAnySyn* SynAnySyn() const { return synAnySyn_; }

  /// The combo items: "PIC intern", then the names of the highlighter files found (cut before the first ".").
  QStringList ItemNames() const;
  /// Fills `combo` with ItemNames; its text is "PIC intern", or stays empty when no folder exists.
  void FillCombo(QComboBox& combo) const;

  /// Switches to `name`: "PIC intern" or a highlighter file; a file that is missing or cannot be read
  /// changes nothing.
  void Select(const QString& name);
  /// Applies the full built-in PIC look.
  void SetBuiltinHighlighter();
  /// The file that `name` loads, or empty when there is none.
  QString FileFor(const QString& name) const;

  /// Lets `editor` use the shared highlighter.
  void Attach(QsciScintilla* editor) const;

 private:
  QStringList syntaxDirs_;
  TSynAnySyn* synAnySyn_;
};
