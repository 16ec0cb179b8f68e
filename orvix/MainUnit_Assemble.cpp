// Assembling the active tab's file.
#include "AssembleCommand.h"
#include "MainUnit.h"

void TMainForm::PM_AssemblierenClick() { assembleCommand_->Execute(); }
