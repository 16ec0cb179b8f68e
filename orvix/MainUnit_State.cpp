// What survives a restart: window placement, the files open at exit and the recent files.
#include "MainUnit.h"

void TMainForm::LoadState() {}

void TMainForm::SaveState() {}

void TMainForm::ReopenFiles() {}

void TMainForm::RememberClosedFile(TFileTabSheet* /*tab*/) {}
