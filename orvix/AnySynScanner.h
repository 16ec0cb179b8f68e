// Splits one line of UTF-8 text into the highlighter's attributes.
#pragma once

#include <string_view>

#include "AnySynRules.h"

/// What a line leaves open for the next one: nothing, or the block comment it ends inside.
enum class TAnySynState : int { Normal = 0, InC = 1, InPascal = 2, InAnsi = 3 };

/// Writes the attribute of every byte of `line` (UTF-8, line end included or not) to `styles`,
/// which holds line.size() bytes; `state` is what the previous line left open. Returns what this
/// line leaves open.
TAnySynState StyleLine(const TAnySynRules& rules, std::string_view line, TAnySynState state, char* styles);
