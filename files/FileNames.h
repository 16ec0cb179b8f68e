// Names of a run's files: HEX and listing names from the source name, include names to paths.
#pragma once

#include <string>
#include <string_view>

namespace zoviv::files {

/// The file names of one run.
struct TFileNames {
  std::string SourceName;  ///< the source to read
  std::string HexName;     ///< up to the last "." of the source's file name, then ".HEX"
  std::string ListName;    ///< up to the last "." of the source's file name, then ".PRN"
  std::string SourceDir;   ///< up to and including the last "/", empty when there is none
};

/// Names for a source used as it is named (Orvix's tab): outputs beside it, nothing appended.
TFileNames NamesForSource(std::string_view source);

/// Names for a source as the user typed it (Kalvor): ".PIC" appended when it has no extension.
TFileNames DeriveFileNames(std::string_view source);

/// The path of an include file named in a source (UTF-8): quotes dropped, "\" taken as "/",
/// relative names looked up in `sourceDir`.
std::string IncludePath(std::string_view sourceDir, std::string_view name);

/// `path` itself when it exists; otherwise the path whose every part that does not exist as
/// written is the one entry of its directory differing only in letter case (a-z); `path`
/// unchanged when a part has no such entry or more than one.
std::string FindCaseVariant(const std::string& path);

}  // namespace zoviv::files
