// Search and replace in the active tab.
#include "MainUnit.h"

void TMainForm::SM_SuchenClick() {}

void TMainForm::SM_ErsetzenClick() {}

void TMainForm::SM_WiederholenClick() {}
