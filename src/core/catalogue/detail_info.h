#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/families.h"
#include "engine/scene/object.h"

namespace vorlis {

class Sprite;

/// One line of the figures shown with a part, such as its mass.
struct CharacteristicsItem {
    std::string nameKey;       ///< localisation key
    std::string value;         ///< shown as it is
    std::string valueTypeKey;  ///< localisation key of the unit
};

/// What the designers need to know of a catalogue entry, whichever window it belongs to.
class IDetailInfo {
public:
    virtual bool CanSpawnInSpawnList() const = 0;
    virtual const std::string& GetDetailNameGame() const = 0;
    virtual const std::string& GetDetailNameSave() const = 0;
    /// The part as the designers place it.
    virtual const ObjectTemplate& GetDetailTemplate() const = 0;
    virtual const std::shared_ptr<Sprite>& GetDetailIcone() const = 0;
    virtual const std::vector<CharacteristicsItem>& GetCharacteristicsItems() const = 0;
    virtual const std::string& GetDescriptionTag() const = 0;

protected:
    ~IDetailInfo() = default;
};

/// The authored values that every kind of catalogue entry has.
struct DetailInfo : IDetailInfo {
    bool canSpawnInSpawnList = true;
    std::string nameDetailGame;  ///< localisation key of the name shown
    std::string nameDetailSave;  ///< the name that saves know the part by
    std::string description;     ///< localisation key
    std::shared_ptr<Sprite> icone;
    ObjectTemplate detailTemplateEditor;
    ObjectTemplate detailTemplateGame;
    std::vector<CharacteristicsItem> characteristicsItem;

    bool CanSpawnInSpawnList() const final { return canSpawnInSpawnList; }
    const std::string& GetDetailNameGame() const final { return nameDetailGame; }
    const std::string& GetDetailNameSave() const final { return nameDetailSave; }
    const ObjectTemplate& GetDetailTemplate() const final { return detailTemplateEditor; }
    const std::shared_ptr<Sprite>& GetDetailIcone() const final { return icone; }
    const std::vector<CharacteristicsItem>& GetCharacteristicsItems() const final { return characteristicsItem; }
    const std::string& GetDescriptionTag() const final { return description; }
};

/// The catalogue entry of a body part.
struct DetailInfoWorld final : DetailInfo {
    TypeDetail typeDetail = TypeDetail::Other;
};

/// The catalogue entry of a control-panel part.
struct DetailInfoUi final : DetailInfo {
    TypeUiDetail typeUiDetail = TypeUiDetail::Other;
};

/// The catalogue entry of a map part.
struct DetailInfoMap final : DetailInfo {
    TypeMapDetail typeMapDetail = TypeMapDetail::Other;
};

}  // namespace vorlis
