/*
 * Keeps one EditorOptions value that starts at the defaults, is filled from an ini file and its
 * key file, copied onto editors, and replaced through the options dialog. Save wraps the failure
 * cause in a message that names the key file.
 */
#include "EditorSettings.h"

#include <QDialog>

#include "Editor.h"
#include "IniOpts.h"
#include "OptionsDialog.h"
#include "OptionsToEditor.h"
#include "OrvixPaths.h"
#include "UiPrompts.h"

TEditorSettings::TEditorSettings(QObject* parent) : QObject(parent), options_(DefaultEditorOptions()) {}

void TEditorSettings::Load(const TIniFile& ini) { LoadEditorOptions(ini, options_, KeystrokeFilePath()); }

bool TEditorSettings::Save(TIniFile& ini, QString& error) const {
  QString cause;
  if (SaveEditorOptions(ini, options_, KeystrokeFilePath(), cause)) return true;
  error = QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden (%2).").arg(KeystrokeFilePath(), cause);
  return false;
}

void TEditorSettings::ApplyToNewEditor(TEditor& editor) const {
  ApplyEditorOptions(options_, editor);
  ApplyOptionSet(kTabOptionSet, editor);
}

void TEditorSettings::ApplyTo(TEditor& editor) const { ApplyEditorOptions(options_, editor); }

bool TEditorSettings::RunDialog(TUiPrompts& prompts, QWidget* parent) {
  TOptionsDialog dialog(options_, prompts, parent);
  // options_ is assigned only after the dialog is accepted, so a cancelled dialog leaves the
  // options as they were and returns false.
  if (prompts.ShowModal(dialog) != QDialog::Accepted) return false;
  options_ = dialog.Options();
  return true;
}
