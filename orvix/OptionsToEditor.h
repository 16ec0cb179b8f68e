// How the stored editor options show in a QScintilla editor.
#pragma once

#include <QColor>
#include <QFont>

#include "EditorOptions.h"

class TEditor;

/// The colour `color` stands for; desktop colours come from the application palette.
QColor ToQColor(TColorRef color);
/// A plain colour as stored.
TColorRef FromQColor(const QColor& color);
/// The font `font` describes (its colour is not part of a QFont).
QFont ToQFont(const TFontText& font);
/// `font`'s face, size and style taken from `chosen`; character set, colour and pitch stay.
TFontText WithQFont(TFontText font, const QFont& chosen);

/// True when the editor has a counterpart for `option` and so follows it.
bool OptionTakesEffect(TEditorOption option);

/// Copies every option onto `editor`, the option set included.
void ApplyEditorOptions(const EditorOptions& options, TEditor& editor);
/// Sets the editor's behaviour for the option bits that have a counterpart.
void ApplyOptionSet(std::uint32_t set, TEditor& editor);
