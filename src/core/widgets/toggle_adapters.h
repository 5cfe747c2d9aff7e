#pragma once

#include "engine/ui/toggle.h"

namespace vorlis {

/// An on-or-off setting, with or without a widget behind it.
class IToggle {
public:
    virtual ~IToggle() = default;

    /// Takes over a toggle's state.
    void ChangeStatus(const Toggle& toggle) { status = toggle.IsOn(); }
    bool GetStatus() const { return status; }
    virtual void SetStatus(bool newStatus) = 0;

protected:
    bool status = false;
};

/// The setting that the toggle on the same object shows.
class UiToggle : public Component, public IToggle {
public:
    void SetStatus(bool newStatus) override { GetToggle().SetOn(newStatus); }
    Toggle& GetToggle() const { return GetObject().Require<Toggle>(); }

private:
    void OnCreate() override {
        ChangeStatus(GetToggle());
        GetToggle().changed.Connect(*this, [this](bool) { ChangeStatus(GetToggle()); });
    }
};

/// A setting that no widget shows.
class VirtToggle : public IToggle {
public:
    void SetStatus(bool newStatus) override { status = newStatus; }
};

}  // namespace vorlis
