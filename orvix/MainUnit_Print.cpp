// Printing, page setup and print preview of the active tab.
#include "MainUnit.h"

void TMainForm::PageSetupClick() {}

void TMainForm::PreviewClick() {}

void TMainForm::FM_DruckenClick() {}
