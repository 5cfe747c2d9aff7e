#pragma once

#include "engine/render/material.h"
#include "parts/base/detail.h"

namespace vorlis {

/// The record of a body part that can be marked for the X-ray.
struct SeeThroughFields : DetailData {
    bool Transparency = false;

    void Fields(FieldVisitor& visit) override {
        DetailData::Fields(visit);
        visit("Transparency", Transparency);
    }
};

/// Keeps and stores the mark. What the X-ray does to a marked part is left to the class.
template <class Base>
class WithSeeThrough : public Base, public IChangeTransparency {
public:
    bool transparency = false;

    bool GetTransparency() const override { return transparency; }
    void ChangeTransparency(bool status) override { transparency = status; }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        data.Transparency = transparency;
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        transparency = data.Transparency;
    }
};

/// The skin of a vehicle: a material that the X-ray sees through and that bullets leave holes in.
template <class Base>
class WithSkin : public WithSeeThrough<Base>, public IUseGunHoles {
public:
    void ChangeTransparencyInGame(bool status) override {
        this->GetMaterial().SetFloat("_Transparency", status ? 1 : 0);
    }

    void SetGunHoleOffset(Vector2 position) override {
        this->GetMaterial().SetVector("_GunHoleOffset", {position, 0, 0});
    }
};

}  // namespace vorlis
