#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/behaviour.h"
#include "parts/base/capabilities.h"
#include "parts/base/detail_data.h"

namespace vorlis {

class ResourceLoader;

/// What makes an object a part of a build's body, a control panel or a map: it knows which catalogue entry it came
/// from, and turns itself into a record and back. A class with a record of its own derives through `WithRecord`.
class Detail : public Behaviour, public ICanChangeTransform {
public:
    bool activeInGame = true;  ///< off for what only the designers show
    bool canChangeRotation = true;
    bool canChangeScale = true;
    bool canChangeFlip = true;
    MoveAxis moveAxis = MoveAxis::XY;
    Vector2 defPos;               ///< held on the axes that the part may not move along
    bool canMoveToCenter = true;  ///< counts when a spawned build is centred on its parts

    /// Comes after `InitDetailFactory::InitDependence` and before anything else.
    virtual void Init(std::string name, int order);

    virtual std::unique_ptr<DetailData> GetDetailData() const;
    /// Restores all but the order. Throws `std::invalid_argument`, having changed nothing, for a record of another
    /// class.
    virtual void SetDetail(const DetailData& detailData, const ResourceLoader& resourceLoader);
    /// Copies the fields that both records and this part's own record class have.
    virtual void CopyData(const DetailData& sourceData, DetailData& destinationData) const;

    bool CanChangeRotation() override { return canChangeRotation; }
    bool CanChangeScale() override { return canChangeScale; }
    bool CanChangeFlip() override { return canChangeFlip; }
    MoveAxis CanChangeMove() override { return moveAxis; }
    float DefPosX() override { return defPos.x; }
    float DefPosY() override { return defPos.y; }
    void NowIChangeScale() override {}
    virtual bool ActiveInGame() const { return activeInGame; }
    bool CanMoveToCenter() const { return canMoveToCenter; }

    const std::string& NameDetail() const { return nameDetail; }
    /// Unique within a window of a build, or within a map. It ties the part to its node's record.
    int OrderDetail() const { return orderDetail; }
    int VersionDetail() const { return versionDetail; }

    /// The designers' lock against moving. It is not stored.
    bool MoveBlock() const { return moveBlock; }
    void SetMoveBlock(bool block) { moveBlock = block; }

protected:
    void WriteRecord(DetailData& data) const;
    void ReadRecord(const DetailData& data, const ResourceLoader& resourceLoader);
    [[noreturn]] void RefuseRecord(const DetailData& given, const std::type_info& wanted) const;

private:
    std::string nameDetail;
    int orderDetail = 0;
    int versionDetail = 0;
    bool moveBlock = false;
};

/// Gives a part class the record class `Stored`, which derives from that of `Base`. What is left to write is
/// `WriteRecord` and `ReadRecord` for the fields that `Stored` adds; those of `Base` are done by then.
template <std::derived_from<Detail> Base, std::derived_from<DetailData> Stored>
class WithRecord : public Base {
public:
    using Data = Stored;

    std::unique_ptr<DetailData> GetDetailData() const override {
        auto data = std::make_unique<Data>();
        CopyData(*Base::GetDetailData(), *data);
        WriteRecord(*data);
        return data;
    }

    void SetDetail(const DetailData& detailData, const ResourceLoader& resourceLoader) override {
        const auto* data = dynamic_cast<const Data*>(&detailData);
        if (!data) this->RefuseRecord(detailData, typeid(Data));
        Base::SetDetail(detailData, resourceLoader);
        ReadRecord(*data, resourceLoader);
    }

    void CopyData(const DetailData& sourceData, DetailData& destinationData) const override {
        const auto* source = dynamic_cast<const Data*>(&sourceData);
        auto* destination = dynamic_cast<Data*>(&destinationData);
        if (source && destination) {
            *destination = *source;
        } else {
            Base::CopyData(sourceData, destinationData);
        }
    }

protected:
    using Base::ReadRecord;
    using Base::WriteRecord;

    virtual void WriteRecord(Data& /*data*/) const {}
    virtual void ReadRecord(const Data& /*data*/, const ResourceLoader& /*resourceLoader*/) {}
};

}  // namespace vorlis
