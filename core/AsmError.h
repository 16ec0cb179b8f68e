// Setting the run's error text.
#pragma once

#include <string_view>

#include "AsmState.h"

namespace zoviv {

/// Sets ErrorText to `text`, cut to 80 characters; the last writer wins.
inline void SetError(TAsmState& s, std::string_view text) { s.ErrorText.assign(text.substr(0, kMaxErrorText)); }

/// Sets ErrorText to the concatenation of the parts, cut to 80 characters.
inline void SetError(TAsmState& s, std::string_view a, std::string_view b, std::string_view c) {
  s.ErrorText.clear();
  s.ErrorText.append(a).append(b).append(c);
  if (s.ErrorText.size() > kMaxErrorText) s.ErrorText.resize(kMaxErrorText);
}

/// True when the current routine has failed.
inline bool Failed(const TAsmState& s) { return !s.ErrorText.empty(); }

}  // namespace zoviv
