// Assembling the active tab's file.
#include "MainUnit.h"

void TMainForm::PM_AssemblierenClick() {}
