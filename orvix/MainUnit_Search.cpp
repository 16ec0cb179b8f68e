// Search and replace in the active tab.
#include "MainUnit.h"
#include "SearchReplace.h"

void TMainForm::SM_SuchenClick() { search_->ShowSearchDialog(false); }

void TMainForm::SM_ErsetzenClick() { search_->ShowSearchDialog(true); }

void TMainForm::SM_WiederholenClick() { search_->Repeat(); }
