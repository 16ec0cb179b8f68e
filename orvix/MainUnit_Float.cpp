// The float converter on the tool bar.
#include "FloatTool.h"
#include "MainUnit.h"

void TMainForm::FloatEditChange() { floatTool_->Update(); }
