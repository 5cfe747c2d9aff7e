#pragma once

#include "parts/base/sprite_looks.h"
#include "parts/body/see_through.h"

namespace vorlis {

struct Detail_SpriteData : RecordClass<Detail_SpriteData, SeeThroughFields> {};
struct Detail_Sprite_ECData : RecordClass<Detail_Sprite_ECData, SpriteLayerFields<SeeThroughFields>> {};
struct Detail_Universal_ECData : RecordClass<Detail_Universal_ECData, ColorElementFields<DetailData>> {};

/// A body part of several sprites. When it is marked, it is something that only the X-ray shows: hidden in the world
/// while the X-ray is off, and in sight while it is on.
class Detail_Sprite : public WithSeeThrough<WithPlainSprites<WithRecord<Detail, Detail_SpriteData>>> {
public:
    void ChangeTransparencyInGame(bool status) override { ShowSprites(status); }
};

/// A body part of sprites that take a colour each. The X-ray treats it as it does a `Detail_Sprite`.
class Detail_Sprite_EC : public WithSeeThrough<WithSpriteLayers<WithRecord<Detail, Detail_Sprite_ECData>>> {
public:
    void ChangeTransparencyInGame(bool status) override {
        for (const SpriteRendererItemPart& item : spriteRendererItemParts) item.GetSpriteRenderer().SetEnabled(status);
    }
};

/// A body part whose colour layers are elements of any kind.
class Detail_Universal_EC : public WithColorElements<WithRecord<Detail, Detail_Universal_ECData>> {};

}  // namespace vorlis
