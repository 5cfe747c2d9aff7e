#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/storage/application_path.h"
#include "designers/window/spawn_detail_editor_model.h"
#include "designers/window/spawn_detail_view.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"
#include "parts/base/init_detail_factory.h"

namespace vorlis {

class BackUpController;
class DescriptionWindowController;
class Dropdown;
class FonePlaneButton;
class TotalMassController;
class TouchOnUI;

/// The roster of a designer window: the list that parts are dragged out of, and the parts that the window holds.
/// This class offers the body's parts; the two below offer those of a control panel and of a map.
class SpawnDetailEditorController : public Behaviour, public IDetailList {
public:
    /// The spawn list takes up the screen's width divided by this.
    static constexpr float listWidthDivisor = 7.68f;

    ScrollList* perentTransSpawnUi = nullptr;
    ObjectTemplate rowTemplate;
    Dropdown* dropdown = nullptr;
    Vector2 spawnOffset;  ///< of a new part from the pointer, in world units at the starting zoom
    Object* perentTransSpawnDetail = nullptr;
    SelectDetailController* selectDetailController = nullptr;
    BackUpController* backUpController = nullptr;
    DescriptionWindowController* descriptionWindowController = nullptr;  ///< optional
    TotalMassController* totalMassController = nullptr;                  ///< optional
    std::string folder;                                                  ///< the kind of save that holds the pictures

    /// At the end of a frame in which parts came, went or were restored, or `UpdateMassView` was called.
    Signal<> partsChanged;

    virtual void Init();
    virtual void InitStart();
    /// Spawns the armed entry once the pointer has carried it out of the list.
    void UpdateStatus();

    void SelectDetailForSpawn(const IDetailInfo& entry) { selectDetailInfo = &entry; }
    bool IsArmed() const { return selectDetailInfo != nullptr; }

    /// A copy under a new id, a little aside and in front. A record that fits no entry is reported and gives the
    /// empty item.
    DetailItemInEditor SpawnDetailDuplicate(const DetailData& record);
    /// The same under the record's own id and at its own place. The counter is the caller's to raise.
    DetailItemInEditor SpawnDetailByData(const DetailData& record);
    /// Restores the part that has the record's id, and says whether there is one.
    bool SetDetailData(const DetailData& record);
    void RemoveDetail(const Transform& transform);
    void RemoveAllDetails();

    std::vector<DetailItemInEditor> GetAllDetails() const override { return Model().GetAllDetails(); }
    DetailItemInEditor GetDetailByOrder(int order) const override { return Model().GetDetailByOrder(order); }
    std::vector<Transform*> GetAllTransforms() const;
    int GetTotalCountDetail() const { return Model().GetTotalLayer(); }

    /// The id that the next new part gets.
    int GetCurrentSpawnOrder() const { return Model().GetCurrentSpawnOrder(); }
    void SetCurrentSpawnOrder(int order) { spawnDetailEditorModel->SetCurrentSpawnOrder(order); }
    void RaiseSpawnOrderPast(int order);

    /// Has the mass added up again at the end of the frame, once however often it is asked for.
    void UpdateMassView() { changed = true; }

protected:
    /// Fills the family filter, and lists every entry.
    template <class Family, class Entry>
    void StartFilter(std::vector<const Entry*> (ResourceLoader::*all)() const,
                     std::vector<const Entry*> (ResourceLoader::*ofFamily)(Family) const);

    Injected<ResourceLoader> resourceLoader{*this};

private:
    using SpawnFromRecord = DetailItemInEditor (SpawnDetailEditorModel::*)(const IDetailInfo&, const DetailData&);

    void OnLateFrame() override;
    virtual const IDetailInfo* FindEntry(std::string_view nameDetail) const;
    void OnTypeDetailSelected(const std::vector<const IDetailInfo*>& entries);
    DetailItemInEditor Spawn(SpawnFromRecord spawn, const DetailData& record);
    const SpawnDetailEditorModel& Model() const { return spawnDetailEditorModel.value(); }

    Injected<IInputController> inputController{*this};
    Injected<Camera> mainCamera{*this};
    Injected<TouchOnUI> touchOnUI{*this};
    Injected<FonePlaneButton> fonePlaneButton{*this};
    Injected<TypePlatform> platform{*this};
    std::optional<InitDetailFactory> initDetailFactory;
    std::optional<SpawnDetailEditorModel> spawnDetailEditorModel;
    std::optional<SpawnDetailView> spawnDetailView;
    std::unique_ptr<Referable> dropDownListController;
    const IDetailInfo* selectDetailInfo = nullptr;  ///< the armed entry
    bool changed = true;
};

/// The roster of the control-panel window.
class SpawnDetailUiEditorController final : public SpawnDetailEditorController {
public:
    void InitStart() override;

private:
    const IDetailInfo* FindEntry(std::string_view nameDetail) const override;
};

/// The roster of the map window.
class SpawnDetailMapEditorController final : public SpawnDetailEditorController {
public:
    void InitStart() override;

private:
    const IDetailInfo* FindEntry(std::string_view nameDetail) const override;
};

}  // namespace vorlis
