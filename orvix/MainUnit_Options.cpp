// The editor options shared by every tab.
#include "Editor.h"
#include "EditorSettings.h"
#include "FileTabSheet.h"
#include "MainUnit.h"

// Open tabs change only when RunDialog reports that the dialog was accepted.
void TMainForm::BM_OptionenClick() {
  if (!editorSettings_->RunDialog(*prompts_, this)) return;
  for (int i = 0; i < TabCount(); ++i) {
    TEditor* editor = Tab(i)->Editor();
    editorSettings_->ApplyTo(*editor);
    // This follows the same order as OpenFileTab: settings first, then the window's shortcuts are
    // released again.
    editor->ReleaseKeys(WindowShortcuts());
  }
}
