#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace vorlis {

class Sprite;

/// Gives off sprites that drift, grow and fade. They live in the world, so a moving emitter leaves a trail.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    enum class Shape { Disc, Line };  ///< a line lies along the emitter's right axis

    std::shared_ptr<Sprite> sprite;
    bool playOnStart = true;
    float emissionRate = 10;  ///< particles a second
    std::size_t maxParticles = 200;

    Shape shape = Shape::Disc;
    float radius = 0;  ///< world units, whatever the object's scale

    Range lifetime{1, 1};       ///< seconds
    Range speed{1, 1};          ///< units a second
    Vector2 direction{0, 1};    ///< in the object's space
    float spread = 0;           ///< degrees to either side of `direction`
    float outwardSpeed = 0;     ///< added away from the middle, in full at the emitter's rim
    float inheritVelocity = 0;  ///< the share of the emitter's own velocity that a particle starts with
    Vector2 acceleration;       ///< in the world
    float drag = 0;             ///< a second
    float spin = 0;             ///< the most degrees a second, either way

    Range size{1, 1};  ///< world units across
    Curve sizeOverLife{{0, 1}};
    Gradient colorOverLife;

    void Play() { playing = true; }
    /// Stops giving off particles; those in the air live on.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing.value_or(playOnStart); }
    std::size_t ParticleCount() const { return particles.size(); }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        Point2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Particle NewParticle(Point2 origin, Vector2 emitterVelocity);
    void Advance(Particle& particle, float seconds) const;
    float Pick(Range range) { return random.Range(range.low, range.high); }

    std::optional<bool> playing;
    std::vector<Particle> particles;
    float owed = 0;  ///< the fraction of a particle left over from earlier frames
    std::optional<Point2> lastOrigin;
    Random random{0};  ///< its own, so that effects never change how the game plays out
};

}  // namespace vorlis
