/*
 * Builds the pieces that make up an instrument panel: plates, a card, frames, lettering, a scale
 * and an imported picture. Each builder function adds shapes and components to the PartBuilder it
 * is given, then links the components to those shapes by pointer. The small helpers return what
 * they made, so a caller can go on to change it. AddPanelParts at the end pairs the builders with
 * their catalogue names and categories.
 */
#include "content/catalogue/families.h"
#include "content/templates/imported_picture.h"
#include "content/templates/paint.h"
#include "core/localization/localization_manager.h"
#include "engine/ui/text.h"
#include "parts/panel/ui_material_details.h"
#include "parts/panel/ui_sprite_details.h"
#include "parts/panel/ui_text_detail.h"

namespace vorlis {
namespace {

// Corners run counter-clockwise around the origin and span 2 by 1.2 units.
const std::vector<Point2> oblong{{-1, -0.6}, {1, -0.6}, {1, 0.6}, {-1, 0.6}};

// Returns the renderer rather than the builder, because callers still have to swap a texture or
// keep a pointer to the sheet.
MeshRenderer& PanelSheet(PartBuilder& part, Color color, PlatePaint platePaint) {
    MeshRenderer& sheet = part.Plate(oblong, color, platePaint);
    sheet.outlineColor = paint::panelRim;
    return sheet;
}

void Plate(PartBuilder& part) {
    PanelSheet(part.Icon("icons/panel_plate"), paint::panelFace, PlatePaint::Layers);
}

void TexturedPlate(PartBuilder& part) {
    // Fill and outline are both the rim colour here, so the edge does not stand out by colour as
    // it does on the plain plate.
    MeshRenderer& sheet = PanelSheet(part.Icon("icons/panel_plate_textured"), paint::panelRim, PlatePaint::Deep);
    sheet.GetMaterial().SetTexture("_LayerTexture0", LoadTexture("textures/carbon"));
}

void SmokedGlass(PartBuilder& part) {
    auto& sorting = part.Add<SetSortingOrderMeshRenderOnEnable>();
    // An alpha of 0.6 lets the background show through, which makes the drawing order matter. That
    // is why this sheet alone gets a sorting component.
    sorting.meshRenderer = &PanelSheet(part, paint::panelFace.WithAlpha(0.6f), PlatePaint::Fixed);
    sorting.sortingOrder = panelSortingOrder;
    part.Icon("icons/panel_glass");
}

void Card(PartBuilder& part) {
    constexpr Vector2 size{2.6f, 1.8f};
    constexpr float radius = 0.16f;
    constexpr float rim = 0.025f;
    // The face is inset by the rim on each side: 2.6 by 1.8 becomes 2.55 by 1.75. Its radius
    // shrinks by the same amount, from 0.16 to 0.135, which keeps the rim equally wide round the
    // corners.
    Image& edge = part.Shape(size, radius, paint::panelRim);
    Image& face = part.Shape(size - 2 * rim, radius - rim, paint::panelFace);
    // The face comes first in this list although the edge is made first, so index 0 is the face.
    part.Add<UiDetail_Img>().imageItemParts = {ImageItemPart(face), ImageItemPart(edge)};
    part.Icon("icons/panel_card").Box(size);
}

// One name serves two folders: "frame_wide" gives the mask "panel/frame_wide" and the icon
// "icons/frame_wide". The caller must still add the collider, as the frames differ in shape.
PartBuilder& Frame(PartBuilder& part, const std::string& picture) {
    part.PaintMask("panel/" + picture, paint::panelFace, paint::panelRim, paint::quietLettering);
    return part.Icon("icons/" + picture);
}

// TextDetail needs textLabel, boxCollider and SetText. The lettering starts empty, and the text is
// set last, once both pointers are in place. The words are looked up when the part is built.
template <class TextDetail>
TextDetail& AddLabel(PartBuilder& part, float size, Color color) {
    auto& label = part.Add<TextDetail>();
    label.textLabel = &part.Lettering("", size, color);
    label.boxCollider = &part.Add<BoxCollider>(Vector2(size));
    label.SetText(Localize("Panel_NewLabel"));
    return label;
}

void Label(PartBuilder& part) {
    // changeColor repeats the colour the lettering was made with, so the stored colour and the
    // shown one agree from the start.
    AddLabel<UiTextDetail_EC1>(part.Icon("icons/label"), 0.22f, paint::lettering).changeColor = paint::lettering;
}

void SmallLabel(PartBuilder& part) {
    AddLabel<UiTextDetail>(part.Icon("icons/caption"), 0.15f, paint::quietLettering);
}

/// A line with a plus and a minus, as long as a slider's travel.
void Scale(PartBuilder& part) {
    constexpr float signSize = 0.26f;
    constexpr float signHeight = 0.72f;
    auto& line = part.Add<ColorChangeElementImage>();
    line.image = &part.Shape({0.04f, 1.1f}, 0.02f, paint::quietLettering);
    auto& plus = part.Add<ColorChangeElementText>();
    plus.text = &part.Lettering("+", signSize, paint::amber, {0, signHeight});
    auto& minus = part.Add<ColorChangeElementRichText>();
    minus.textLabel = &part.Lettering("−", signSize, paint::lettering, {0, -signHeight});

    auto& detail = part.Add<UiDetail_Universal_EC>();
    detail.colorChangeElement = {&line, &plus, &minus};
    // Runs after the elements have their image or text, so each default is read back from the
    // element instead of being written out a second time.
    for (ColorChangeElement* element : detail.colorChangeElement) element->defColor = element->GetColorLocal();
    part.Icon("icons/panel_scale").Box({0.3f, 1.8f});
}

void OwnPicture(PartBuilder& part) {
    AddImportedPicture<UiDetail_ImportTexture>(part, "decor/imported_picture");
    part.Box({1, 1});
}

}  // namespace

void AddPanelParts(CatalogueBuilder& catalogue) {
    using enum TypeUiDetail;
    // The second argument is the enumerator brought in by "using enum", not the builder's method
    // of the same name.
    catalogue.Panel("PanelPlate", Panel, Plate);
    catalogue.Panel("PanelPlateTextured", Panel, TexturedPlate);
    catalogue.Panel("PanelGlass", Panel, SmokedGlass);
    catalogue.Panel("PanelCard", Panel, Card);
    catalogue.Panel("FrameWide", Panel, [](PartBuilder& part) { Frame(part, "frame_wide").Box({4.8f, 1.9f}); });
    catalogue.Panel("FrameSquare", Panel, [](PartBuilder& part) { Frame(part, "frame_square").Box({2, 2}); });
    catalogue.Panel("FrameRound", Panel, [](PartBuilder& part) { Frame(part, "frame_round").Circle(0.85f); });
    catalogue.Panel("Label", Text, Label);
    catalogue.Panel("Caption", Text, SmallLabel);
    catalogue.Panel("PanelScale", Other, Scale);
    catalogue.Panel("Bracket", Other, [](PartBuilder& part) { part.Tinted("panel/bracket", paint::quietLettering); });
    catalogue.Panel("Arrow", Other, [](PartBuilder& part) { part.Tinted("panel/arrow", paint::lettering); });
    catalogue.Panel("HazardStrip", Other, [](PartBuilder& part) { part.Picture("panel/hazard"); });
    catalogue.Panel("PanelScrew", Other, [](PartBuilder& part) { part.Piece("panel/screw"); });
    catalogue.Panel("PanelPicture", Other, OwnPicture);
}

}  // namespace vorlis
