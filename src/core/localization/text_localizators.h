#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace vorlis {

class Text;

/// Labels that show the text of one key.
struct TextLocalizationItem {
    std::vector<Ref<Text>> textUi;
    std::string word_tag;

    void Apply() const;
};

/// Keeps a scene's labels in the chosen language, once the scene's start-up has subscribed it.
class SimpleTextsLocalizatorController : public Component {
public:
    std::vector<TextLocalizationItem> textLocalizationItems;

    void SubscribeToLocalization();
    void SetLocalization();
};

/// Keeps the labels of one key in the chosen language, by itself, from its first frame on.
class SimpleTextLocalizatorController : public Behaviour {
public:
    TextLocalizationItem textLocalizationItems;

    void SetLocalization() { textLocalizationItems.Apply(); }

private:
    void OnFirstFrame() override;
};

}  // namespace vorlis
