#pragma once

#include <string_view>

namespace vorlis {

/// Reports a failure of the earlier editor, worded "Reporter: problem". The engine log gets the line as it is, and the
/// console gets the problem with the reporter as its tag.
void ReportOldError(std::string_view line);

}  // namespace vorlis
