/*
 * Runs emitters for set times and checks how many particles live and where they show.
 */
#include "engine/render/particle_system.h"

#include "engine/render/pictures.h"
#include "support/stage.h"

namespace vorlis {
namespace {

TEST(ParticleSystem, EmitsAtItsRateUpToItsLimitAndDiesOutWhenStopped) {
    Driver driver;
    auto& particles = driver.GetScene().AddObject("Smoke").Add<ParticleSystem>();
    particles.emissionRate = 20;
    driver.RunSeconds(3);
    // At 20 a second, a steady 20 means that each lives about one second. Hence some remain 0.5
    // seconds after the stop and none after 1.1.
    EXPECT_NEAR(particles.ParticleCount(), 20, 1);
    // One frame's share of this rate is far beyond any integer, so the limit must hold before the
    // conversion.
    particles.emissionRate = 1e30f;
    driver.RunFrames();
    EXPECT_EQ(particles.ParticleCount(), particles.maxParticles);
    particles.Stop();
    driver.RunSeconds(0.5);
    EXPECT_GT(particles.ParticleCount(), 0U);
    driver.RunSeconds(0.6);
    EXPECT_EQ(particles.ParticleCount(), 0U);
}

TEST(ParticleSystem, LeavesAnUnbrokenTrailBehindAFastEmitter) {
    Stage stage;
    auto& particles = stage.AddObject({-3, 0}).Add<ParticleSystem>();
    particles.sprite = WhiteSprite();
    particles.speed = {};
    particles.emissionRate = 1000;
    stage.RunFrames();
    // Jumps six units between two frames; particles without speed stay where they were emitted, so
    // the gap must be filled along the way.
    particles.GetTransform().SetXY({3, 0});
    stage.RunFrames();
    for (const double x : {-3, -1, 1, 3}) EXPECT_TRUE(stage.Shows({x, 0}, Color::White())) << x;
}

}  // namespace
}  // namespace vorlis
