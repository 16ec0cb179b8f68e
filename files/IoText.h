// German wording of operating-system error causes.
#pragma once

#include <string>

namespace zoviv::files {

/// The cause behind an errno value, in German (UTF-8).
std::string CauseText(int err);

}  // namespace zoviv::files
