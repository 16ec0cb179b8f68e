// The highlighter choice on the tool bar.
#include "Highlighter.h"
#include "MainUnit.h"

// Changes count only once the window has been activated; every change of the text, typed or
// chosen, switches all tabs at once.
void TMainForm::HilitComboChange(const QString& text) {
  if (!hilitComboArmed_) return;
  highlighter_->Select(text);
}
