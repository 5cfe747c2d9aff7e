#pragma once

#include "parts/base/detail.h"
#include "parts/base/window_part_data.h"

namespace vorlis {

/// The sorting order that all panel parts share, so that their depth alone decides which is in front.
inline constexpr int panelSortingOrder = 2;

struct UiDetailData : RecordClass<UiDetailData, DetailData> {
    int Anchor = 0;
    vorlis::WindowPartData WindowPartData;

    void Fields(FieldVisitor& visit) override {
        DetailData::Fields(visit);
        visit("Anchor", Anchor);
        visit("WindowPartData", WindowPartData);
    }
};

/// The base of the parts of a control panel.
class UiDetail : public WithRecord<Detail, UiDetailData>, public IUiDetail {
public:
    static constexpr int centreAnchor = 5;

    void Init(std::string name, int order) override;

    void SetAnchor(int newAnchor) override { anchor = newAnchor; }
    int GetAnchor() const override { return anchor; }
    void SetWindowPart(const WindowPartData& newWindowPartData) override { windowPartData = newWindowPartData; }
    const WindowPartData& GetWindowPart() const override { return windowPartData; }

protected:
    void WriteRecord(UiDetailData& data) const override;
    void ReadRecord(const UiDetailData& data, const ResourceLoader& resourceLoader) override;

private:
    int anchor = centreAnchor;
    WindowPartData windowPartData;
};

}  // namespace vorlis
