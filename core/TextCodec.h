// Conversion between the core's Windows-1252 text and UTF-8 at the programs' edges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zoviv {

/// True when the bytes form valid UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

/// Windows-1252 bytes to UTF-8; the five unassigned bytes map to the C1 controls of the same value.
std::string Cp1252ToUtf8(std::string_view cp1252);

/// Appends the UTF-8 form of Windows-1252 text to `out` (no allocation once `out` has grown).
void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252);

/// Appends the Windows-1252 encoding of `utf8` to `out`; returns the byte offset of the first
/// character that Windows-1252 cannot hold, or npos when every character converted.
std::size_t Utf8ToCp1252(std::string_view utf8, std::string& out);

/// The Windows-1252 byte for a Unicode code point, or -1 when there is none.
int CodePointToCp1252(char32_t cp);

}  // namespace zoviv
