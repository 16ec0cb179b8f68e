// Where Kalvor's run texts go: its window or the console, both one growing log.
#pragma once

#include <string_view>

#include "RunOutput.h"

namespace kalvor {

/// Receives everything a run shows; texts are UTF-8 with "\r" between lines.
class TOutput : public zoviv::files::TRunOutput {
 public:
  /// Shows a text after everything shown before.
  virtual void Show(std::string_view text) = 0;
  void Progress(std::string_view text) override { Show(text); }
  void Outcome(std::string_view text) override { Show(text); }
};

}  // namespace kalvor
