#pragma once

#include <string>

#include "legacy/catalogue/old_types.h"
#include "legacy/saving/old_assembler_and_disassembler_buid_airplane.h"

namespace vorlis {

class OldResourceLoader;
class Ui;

/// The body window or the control-panel window of the earlier editor.
struct OldPartWindow : OldAssemblerAndDisassemblerBuidAirplane::Window {
    Object* root = nullptr;  ///< stays active, so that a deletion goes on while another window is shown
    Object* page = nullptr;  ///< the parts and the controls

    void Show(bool shown) const;
};

/// Builds such a window, hidden.
OldPartWindow AddOldPartWindow(Scene& scene, OldTypeDetailAbsolute kind, const OldResourceLoader& catalogue);

/// The part of a screen that lies between such a window's columns and under the top bar.
Ui AddOldStage(const Ui& screen);

}  // namespace vorlis
