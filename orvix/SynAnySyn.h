// The one keyword highlighter every editor shares.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QList>
#include <QPointer>

#include "AnySynRules.h"

class QsciScintilla;

/// Colours the text of every attached editor by one set of rules. Only what an editor needs to show
/// (or print) is styled, so a huge file costs no more than a small one until it is scrolled through.
class TSynAnySyn : public QsciLexerCustom {
  Q_OBJECT

 public:
  /// A highlighter with the start look (DesignedRules).
  explicit TSynAnySyn(QObject* parent = nullptr);

  /// The rules in force.
  const TAnySynRules& Rules() const { return rules_; }
  /// Puts `rules` in force: every attached editor takes the new looks and styles its text anew as it
  /// is shown.
  void SetRules(const TAnySynRules& rules);

  /// Lets `editor` use this highlighter; best done before the editor gets its text.
  void Attach(QsciScintilla* editor);
  /// The editors attached and still alive.
  QList<QsciScintilla*> Editors() const;

  /// Styles all of `editor`'s text up to `pos` at once, whatever is shown (for printing a range
  /// whose end is on screen).
  void StyleTo(QsciScintilla& editor, long pos) const;

  /// Gives `editor` a new base font: family and size from `font`, bold and italic from the rules.
  /// (QsciScintilla::setFont does nothing while a highlighter is attached.)
  static void SetEditorFont(QsciScintilla& editor, const QFont& font);
  /// Gives `editor` the text and background colours that show where the rules name none.
  /// (QsciScintilla::setColor and setPaper do nothing while a highlighter is attached.)
  static void SetEditorColors(QsciScintilla& editor, const QColor& text, const QColor& paper);

  const char* language() const override;
  QString description(int style) const override;
  QColor color(int style) const override;
  QColor paper(int style) const override;
  QFont font(int style) const override;
  void styleText(int start, int end) override;
  void setEditor(QsciScintilla* editor) override;

 private:
  // An attached editor with its own colours, which QScintilla stops keeping once a highlighter is set.
  struct TAttached {
    QPointer<QsciScintilla> Editor;
    QColor Text;
    QColor Paper;
  };

  const TAttached* Find(const QsciScintilla* editor) const;
  void ApplyLooks(QsciScintilla& editor) const;
  QColor ColorFor(const QsciScintilla* editor, int style) const;
  QColor PaperFor(const QsciScintilla* editor, int style) const;
  QFont FontFor(const QsciScintilla* editor, int style) const;
  void StyleNeeded(QsciScintilla& editor, long pos) const;
  void StyleLines(QsciScintilla& editor, long firstLine, long lastLine) const;

  TAnySynRules rules_;
  QList<TAttached> editors_;
};
