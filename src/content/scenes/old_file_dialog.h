#pragma once

#include <functional>

namespace vorlis {

class OldAssemblerAndDisassemblerBuidAirplane;

/// Adds the earlier editor's file store and its dialog for saving, loading and deleting. Gives what opens the dialog.
std::function<void()> AddOldFileDialog(const OldAssemblerAndDisassemblerBuidAirplane& assembler);

}  // namespace vorlis
