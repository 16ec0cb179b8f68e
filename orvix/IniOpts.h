// The editor options in section "Editor" of the ini file, the key assignments in their own file.
#pragma once

#include <QString>

#include "EditorOptions.h"

class TIniFile;

/// Defaults, then every key of section "Editor" that reads, then the key file when it can be read.
void LoadEditorOptions(const TIniFile& ini, EditorOptions& options, const QString& keystrokeFile);
/// Writes the keys of section "Editor" in their fixed order, then the key file; false with `error`
/// set when the key file cannot be written.
bool SaveEditorOptions(TIniFile& ini, const EditorOptions& options, const QString& keystrokeFile, QString& error);

/// The stored gutter flags: Visible (bits 0 and 5), AutoSize, LeadingZeros, ShowLineNumbers,
/// UseFontStyle, ZeroStart, and WantTabs in bit 8.
int GutterFlags(const EditorOptions& options);
/// Applies stored gutter flags; bit 5 is applied after bit 0 and so decides the visibility.
void SetGutterFlags(EditorOptions& options, int flags);
