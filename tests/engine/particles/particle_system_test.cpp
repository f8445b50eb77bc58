/*
 * Plays particle systems built from JSON fields and checks their pixels, counts and bounds against
 * values worked out by hand. Each test passes the inside of a component's JSON object to one
 * helper, which builds the node and returns its system.
 */
#include "engine/particles/particle_system.h"

#include "engine/draw/drawing_test.h"

namespace engine {
namespace {

class Particles : public DrawingTest {
 protected:
  static ParticleSystem& System(const std::string& fields) {
    return *Build(R"({"components": {"ParticleSystem": {)" + fields + "}}}").GetComponent<ParticleSystem>();
  }
};

TEST_F(Particles, ABurstFliesFadesAndEnds) {
  ParticleSystem& system = System(R"("bursts": [{"count": 1}], "duration": 0.1, "lifetime": 2, "speed": 4,
    "direction": 0, "gravity": [0, -6], "color": "#ff0000", "alphaOverLife": [1, 0], "sizeOverLife": [0, 4])");
  Step(5);
  EXPECT_EQ(system.ParticleCount(), 0);
  system.Play();
  StepSeconds(1);
  // After 1 s the particle is at x = 4 and y = -6 / 2 = -3. Halfway through its life it is 2 wide,
  // reaching x = 5, and its alpha is one half.
  EXPECT_THAT(At(4.8f, -3), IsAbout(Pixel{128, 0, 0, 255}));
  EXPECT_EQ(At(5.2f, -3), kBlack);
  EXPECT_TRUE(system.IsPlaying());
  StepSeconds(1.1);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, ALoopStartsWarmAndOutlastsStopButNotClear) {
  ParticleSystem& system =
      System(R"("looping": true, "prewarm": true, "rate": 10, "lifetime": 5, "size": 0.1)");
  system.SetShapeScale({12, 0, 1});
  system.Play();
  // Prewarming fills a full lifetime at once: 10 per second for 5 s.
  EXPECT_NEAR(system.ParticleCount(), 50, 1);
  EXPECT_NEAR(system.Bounds().Size().x, 12, 0.2);
  StepSeconds(7);
  system.Stop();
  StepSeconds(1);
  EXPECT_FALSE(system.IsPlaying());
  // One second without emission lets 10 of the 50 expire.
  EXPECT_NEAR(system.ParticleCount(), 40, 1);
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Particles, HostileNumbersStayWithinLimits) {
  ParticleSystem& system =
      System(R"("playOnAwake": true, "looping": true, "prewarm": true, "rate": 1e30, "duration": 0,
    "lifetime": 1e30, "maxParticles": 2000000000, "bursts": [{"count": 2000000000}], "speed": 1e38, "size": 1e38)");
  Step(2);
  Screen::DrawFrame();
  EXPECT_LE(system.ParticleCount(), 2000);
}

}  // namespace
}  // namespace engine
