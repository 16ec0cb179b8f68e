// Reading a highlighter file (the layout is described in README, "Highlighter files").
#pragma once

#include <QString>

#include "AnySynRules.h"

/// The rules the highlighter file `text` describes. A setting the file does not give takes the
/// highlighter's own default; one whose value cannot be read keeps its value from `current`;
/// unknown sections and keys are passed over. False, and `rules` untouched, when the text has no
/// section a highlighter file knows.
bool ParseHighlighterFile(const QString& text, const TAnySynRules& current, TAnySynRules& rules);

/// ParseHighlighterFile on the file `path` (UTF-8, or Windows-1252 when it is not valid UTF-8);
/// false when it is missing, no regular file, larger than 1 MiB or unreadable.
bool LoadHighlighterFile(const QString& path, const TAnySynRules& current, TAnySynRules& rules);
