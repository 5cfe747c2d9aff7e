#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class MeshRenderer;
class SpriteRenderer;

/// Gives its mesh a random amount of damage, which must not show on any other.
class TestChangeMaterialLocal : public Behaviour {
private:
    void OnFirstFrame() override;
};

/// Gives a sprite the selected look, and leaves a mesh as it is for comparison.
class TestChangeShaderSpriteMesh : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<MeshRenderer> meshRenderer;

private:
    void OnFirstFrame() override;
};

/// Tells its sprite's material, and the log, what range of the texture the sprite covers.
class TestUvCalculate : public Component {
private:
    void OnCreate() override;
};

/// Marks an object on which the selected look is tried; it does nothing itself.
class TestSelectItemShader : public Component {};

}  // namespace vorlis
