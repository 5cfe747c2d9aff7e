/*
 * Paints a latch's look by giving the button's image one colour and its texts another.
 */
#include "core/widgets/lit_while.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorlis {

void LatchLook::Show(const Object& button, bool on) const {
    button.Require<Image>().color = on ? lit : unlit;
    for (Text* text : button.GetAllInChildren<Text>()) text->color = on ? litInk : unlitInk;
}

}  // namespace vorlis
