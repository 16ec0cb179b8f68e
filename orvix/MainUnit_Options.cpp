// The editor options shared by every tab.
#include "MainUnit.h"

void TMainForm::BM_OptionenClick() {}
