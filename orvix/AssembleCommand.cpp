#include "AssembleCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStatusBar>
#include <algorithm>

#include "Editor.h"
#include "FileTabSheet.h"
#include "MainUnit.h"
#include "UiPrompts.h"
#include "Zoviv.h"

namespace {

constexpr int kFilePanel = 3;
constexpr int kMessagePanel = 4;

// The wait cursor for as long as the command runs, also when it returns early.
class TBusyCursor {
 public:
  TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The error column is a character index into the line as read; past the line's end the caret goes
// into virtual space, where the "?" of the status text stands.
void PutCaretOnError(TEditor& editor, int lineNo, int pos) {
  const long lineCount = editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  const auto line = static_cast<unsigned long>(std::clamp<long>(lineNo, 1, lineCount) - 1);
  const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const long end = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  const long length =
      editor.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end);
  const long index = std::max(pos, 1) - 1;
  const long target = std::min(index, length);
  const long caret =
      editor.SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, static_cast<unsigned long>(start), target);
  editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(caret));
  if (index > length) {
    const long virtualSpace = index - length;
    editor.SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, virtualSpace);
    editor.SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, virtualSpace);
  }
  const long onScreen = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  const long first = std::max(0L, static_cast<long>(line) - onScreen / 2);
  editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(first));
  editor.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  editor.CheckStatus();
}

// Shows the run's progress, "Pass 1: " and "Pass 2: ", in the panel that named the file.
class TStatusBarOutput : public zoviv::files::TRunOutput {
 public:
  explicit TStatusBarOutput(TMainForm& form) : form_(form) {}
  void Progress(std::string_view text) override {
    if (text.empty()) return;
    form_.SetStatusPanelText(kFilePanel, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    form_.statusBar()->repaint();  // the run keeps the event loop waiting
  }
  void Outcome(std::string_view) override {}  // told from the result, with the jump to an error

 private:
  TMainForm& form_;
};

// Orvix rounds halves to even and never writes a symbol list; the status texts are built from the result.
zoviv::files::TRunOptions RunOptions() {
  zoviv::files::TRunOptions options;
  options.Rounding = zoviv::TRounding::HalfEven;
  options.AddressListRequested = false;
  options.Texts.Pass1 = "Pass 1: ";
  options.Texts.Pass2 = "Pass 2: ";
  return options;
}

}  // namespace

QString AsmSummaryText(int codeTop, bool configWordSeen, bool idWordsSeen) {
  QString text = QStringLiteral("Code bis ") +
                 QString::fromStdString(zoviv::Hex4(static_cast<std::uint32_t>(codeTop))) + QStringLiteral("h, ");
  QString verdict = QStringLiteral(" Keine Fehler gefunden.");
  if (configWordSeen) {
    text += QStringLiteral("Fuses(2007) programmiert, ");
  } else {
    text += QStringLiteral("Fuses(2007) fehlen! ");
    verdict = QStringLiteral(" Warnung (Fuses)");
  }
  text += idWordsSeen ? QStringLiteral("ID(2000..2003) programmiert, ") : QStringLiteral("ID(2000..2003) fehlen!");
  return text + verdict;
}

// A message about a file as a whole shows no source line, and its "!" becomes a blank.
QString AsmErrorStatusText(QChar pass, const TAsmErrorPlace& place) {
  QString line = place.Line;
  QString message = place.ErrorText;
  if (message.startsWith(u'!')) {
    line.clear();
    message[0] = u' ';
  } else if (line.size() < place.Pos) {
    line += u'?';
  } else {
    line.insert(std::max(place.Pos, 1) - 1, u'?');
  }
  return QStringLiteral("Pass") + pass + QStringLiteral("   ") + place.File +
         QStringLiteral(" (%1, %2): ").arg(place.LineNo).arg(place.Pos) + line + QStringLiteral("   ") + message;
}

TAssembleCommand::TAssembleCommand(TMainForm& form, TUiPrompts& prompts, std::function<int()> beepKind)
    : form_(form), prompts_(prompts), beepKind_(std::move(beepKind)) {}

void TAssembleCommand::Execute() {
  TFileTabSheet* tab = form_.ActiveTab();
  if (!tab) return;
  const TBusyCursor busy;
  const QString fileName = tab->FileName();
  const bool saved = SaveSource(*tab);
  form_.SetStatusPanelText(kFilePanel, fileName);
  if (!QFileInfo::exists(fileName)) return ShowSourceMissing(fileName);
  if (!saved) return;  // the file on disk is not the text in the tab

  TStatusBarOutput output(form_);
  zoviv::files::TRunOptions options = RunOptions();
  if (listener_) options.Observer = listener_->RunStarts();
  const zoviv::files::TRunResult result =
      zoviv::files::RunAssembly(zoviv::files::NamesForSource(fileName.toStdString()), options, output);
  Report(result, fileName);
  if (listener_) listener_->RunEnded(result);
}

void TAssembleCommand::Report(const zoviv::files::TRunResult& result, const QString& fileName) {
  using zoviv::files::TRunStatus;
  if (result.Status == TRunStatus::SourceMissing) return ShowSourceMissing(fileName);
  if (!result.ProblemFile.empty()) ShowFileProblem(result);
  if (result.Status == TRunStatus::AsmError) {
    TAsmErrorPlace place{QString::fromStdString(result.ErrorFile), result.ErrorLineNo, result.ErrorColumn,
                         QString::fromStdString(result.ErrorLine), QString::fromStdString(result.ErrorText)};
    Fail(result.FailedPass == 1 ? u'1' : u'2', place);
    return;
  }
  if (result.Success())
    form_.SetStatusPanelText(kMessagePanel, AsmSummaryText(result.CodeTop, result.ConfigWordSeen, result.IdWordsSeen));
}

void TAssembleCommand::ShowSourceMissing(const QString& fileName) {
  form_.SetStatusPanelText(kMessagePanel, QStringLiteral("Datei \"") + fileName + QStringLiteral("\" nicht gefunden!"));
}

// A source that cannot be read or an output that cannot be written ends the command with a message
// that names the file and the cause.
void TAssembleCommand::ShowFileProblem(const zoviv::files::TRunResult& result) {
  prompts_.ShowMessage(QStringLiteral("Fehler"),
                       QStringLiteral("Datei \"") + QString::fromStdString(result.ProblemFile) + QStringLiteral("\" ") +
                           QString::fromStdString(result.ProblemText));
}

// Written without backup and without asking, also under a provisional name; a failed write is
// shown and leaves the text and the modified flag in the tab as they were.
bool TAssembleCommand::SaveSource(TFileTabSheet& tab) {
  const QString error = tab.Write(tab.FileName(), QString());
  if (!error.isEmpty()) {
    prompts_.ShowMessage(QStringLiteral("Fehler"), error);
    return false;
  }
  tab.Editor()->setModified(false);
  return true;
}

void TAssembleCommand::Fail(QChar pass, TAsmErrorPlace& place) {
  GotoAsmError(pass, place);
  form_.SetStatusPanelText(kMessagePanel, place.ErrorText);
  prompts_.Sound(SoundForBeepKind(beepKind_()));
}

void TAssembleCommand::GotoAsmError(QChar pass, TAsmErrorPlace& place) {
  form_.SetStatusPanelText(kMessagePanel, AsmErrorStatusText(pass, place));
  if (place.ErrorText.startsWith(u'!')) place.ErrorText[0] = u' ';

  // An include named with ".." reaches a file that a tab holds under its plain path.
  const QString file = QDir::cleanPath(place.File);
  TFileTabSheet* tab = form_.FindFileTab(file);
  if (tab) {
    form_.ActivateTab(tab);
  } else if (QFileInfo(file).isFile()) {
    if (!form_.OpenFileTab(file, true)) return;
    tab = form_.ActiveTab();
  } else {
    form_.SetStatusPanelText(kMessagePanel, place.ErrorText);
    prompts_.Sound(TSoundKind::Default);
    return;
  }
  tab->Editor()->setFocus();
  PutCaretOnError(*tab->Editor(), place.LineNo, place.Pos);
}
