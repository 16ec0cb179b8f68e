// The edit commands on the active tab's editor; with no tab open they do nothing.
#include "Editor.h"
#include "MainUnit.h"

namespace {

// Runs `command` on `editor` and shows the resulting status at once.
void Run(TEditor* editor, void (QsciScintilla::*command)()) {
  if (!editor) return;
  (editor->*command)();
  editor->CheckStatus();
}

}  // namespace

void TMainForm::BM_CutClick() { Run(ActiveEditor(), &QsciScintilla::cut); }

void TMainForm::BM_CopyClick() { Run(ActiveEditor(), &QsciScintilla::copy); }

void TMainForm::BM_InsertClick() { Run(ActiveEditor(), &QsciScintilla::paste); }

void TMainForm::BM_UndoClick() { Run(ActiveEditor(), &QsciScintilla::undo); }

void TMainForm::BM_RedoClick() { Run(ActiveEditor(), &QsciScintilla::redo); }

void TMainForm::BM_SelectAllClick() {
  if (TEditor* editor = ActiveEditor()) {
    editor->selectAll();
    editor->CheckStatus();
  }
}
