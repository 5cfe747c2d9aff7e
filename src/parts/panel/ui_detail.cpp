/*
 * Gives a panel part its default anchor and window data on Init, and copies both to and from the
 * saved record unchanged.
 */
#include "parts/panel/ui_detail.h"

namespace vorlis {

void UiDetail::Init(std::string name, int order) {
    Detail::Init(std::move(name), order);
    anchor = centreAnchor;
    windowPartData = {};
}

void UiDetail::WriteRecord(UiDetailData& data) const {
    data.Anchor = anchor;
    data.WindowPartData = windowPartData;
}

void UiDetail::ReadRecord(const UiDetailData& data, const ResourceLoader& /*resourceLoader*/) {
    anchor = data.Anchor;
    windowPartData = data.WindowPartData;
}

}  // namespace vorlis
