/*
 * Moves a part's name, version and transform between the part and its record, along with the order
 * when saving. The functions here handle the plain `DetailData` fields, and the overrides in
 * `WithRecord` call them before adding the fields of a larger record.
 */
#include "parts/base/detail.h"

#include <stdexcept>

#include <fmt/core.h>

namespace vorlis {

void Detail::Init(std::string name, int order) {
    nameDetail = std::move(name);
    orderDetail = order;
    versionDetail = 0;
}

std::unique_ptr<DetailData> Detail::GetDetailData() const {
    auto data = std::make_unique<DetailData>();
    // Not virtual in this class, so the call fills the base fields only, whatever the part's real
    // class.
    WriteRecord(*data);
    return data;
}

void Detail::SetDetail(const DetailData& detailData, const ResourceLoader& resourceLoader) {
    ReadRecord(detailData, resourceLoader);
}

void Detail::CopyData(const DetailData& sourceData, DetailData& destinationData) const {
    // Assigns as the base class, so a larger record keeps the fields it adds.
    destinationData = sourceData;
}

void Detail::WriteRecord(DetailData& data) const {
    const Transform& transform = GetTransform();
    data.NameDetail = nameDetail;
    data.OrderDetail = orderDetail;
    data.Version = versionDetail;
    data.Position = Vector3(transform.LocalPosition());
    data.Rotation = transform.Rotation().EulerAngles();
    data.Scale = transform.LocalScale();
}

void Detail::ReadRecord(const DetailData& data, const ResourceLoader& /*resourceLoader*/) {
    nameDetail = data.NameDetail;
    versionDetail = data.Version;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(Point3(data.Position.GetVector3()));
    transform.SetLocalRotation(Quaternion::Euler(data.Rotation.GetVector3()));
    transform.SetLocalScale(data.Scale.GetVector3());
}

void Detail::RefuseRecord(const DetailData& given, const std::type_info& wanted) const {
    // `typeid` on the reference gives the record's actual class, since records are polymorphic.
    throw std::invalid_argument(fmt::format("Part '{}' takes a record of class {}, but the file gives one of class {}",
                                            nameDetail, RecordClassName(wanted), RecordClassName(typeid(given))));
}

}  // namespace vorlis
