/*
 * Defines the text parts of a panel, plain and coloured, with the records that store them. Each
 * record visits the fields of its base first and then adds one of its own. Restoring a text goes
 * through SetText, so the collider is resized in the same way as after an edit.
 */
#pragma once

#include "parts/panel/ui_detail.h"

namespace vorlis {

class BoxCollider;
class Text;

struct UiTextDetailData : RecordClass<UiTextDetailData, UiDetailData> {
    std::string Text;

    void Fields(FieldVisitor& visit) override {
        UiDetailData::Fields(visit);
        visit("Text", Text);
    }
};

/// A label on a control panel, whose box collider follows the size of its text.
class UiTextDetail : public WithRecord<UiDetail, UiTextDetailData>, public ITextDetail {
public:
    // Must be set before the text is read, changed or restored.
    Text* textLabel = nullptr;
    BoxCollider* boxCollider = nullptr;  ///< optional

    std::string GetText() const override;
    void SetText(std::string text) override;

protected:
    void WriteRecord(Data& data) const override { data.Text = GetText(); }
    void ReadRecord(const Data& data, const ResourceLoader& /*resourceLoader*/) override { SetText(data.Text); }

private:
    void OnLateFrame() override;
    // Without a box collider the flag stays down, which keeps UpdateCollider from following a null
    // pointer.
    void ScheduleColliderUpdate() { needsColliderUpdate = boxCollider != nullptr; }
    void UpdateCollider();
    Vector2 GetTextBounds() const;

    // Raised by a text change and cleared by the late frame that handles it.
    bool needsColliderUpdate = false;
};

struct UiTextDetail_EC1Data : RecordClass<UiTextDetail_EC1Data, UiTextDetailData> {
    // Within this record the member's name hides the Color type.
    ColorSerializable Color;

    void Fields(FieldVisitor& visit) override {
        UiTextDetailData::Fields(visit);
        visit("Color", Color);
    }
};

/// A label that takes a colour. The new colour shows when the label is next unselected or restored.
class UiTextDetail_EC1 : public WithRecord<UiTextDetail, UiTextDetail_EC1Data>,
                         public IChangeColor,
                         public ISelectDetail {
public:
    // The colour of the unselected label; a selection changes the label but not this value.
    Color changeColor;

    void SetColor(Color color, int orderlayer) override;
    // White answers for layers that the label does not have.
    Color GetColor(int orderlayer) const override { return orderlayer == 0 ? changeColor : Color::White(); }
    int GetColorLayerCount() const override { return 1; }
    void Select(bool select) override;

protected:
    // Saves the chosen colour and not the one on the label, so a part saved while selected does
    // not keep the highlight.
    void WriteRecord(Data& data) const override { data.Color = changeColor; }
    void ReadRecord(const Data& data, const ResourceLoader& resourceLoader) override;
};

}  // namespace vorlis
