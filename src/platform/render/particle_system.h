// ParticleSystem: a small emitter whose particles are plain data a renderer can draw.
// Guarantees: particles are born at the object's world position at `rate` per second of game time
// while emitting, fly in a direction drawn from the engine's Random at `startSpeed`, and die after
// `lifetime` seconds; stop() ends emission but lets living particles finish. With the same seed the
// particle list is the same every run.
#pragma once

#include <string>
#include <vector>

#include "core/asset_path.h"
#include "core/math.h"
#include "render/drawable.h"

namespace engine {

template <class T> class TypeBuilder;

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
};

class ParticleSystem : public Drawable {
public:
    bool emitting = true;
    float rate = 10;        // particles per second
    float lifetime = 1;     // seconds
    float startSpeed = 1;   // world units per second
    Color color;
    SpritePath picture;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    int maxParticles = 100;

    static void describe(TypeBuilder<ParticleSystem>& t);

    void play() { emitting = true; }
    void stop() { emitting = false; }
    void clear();
    // Emits `count` particles now, whether emitting or not.
    void emit(int count);
    bool isAlive() const { return emitting || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void update() override;
    SortKey sortKey() const override { return {&sortingLayer, sortingOrder}; }
    bool hasSomethingToDraw() const override { return !particles_.empty(); }
    // Each particle as the picture (a quarter unit high) or a small square, fading with age.
    void draw(Painter& painter) override;

    // Advances the simulation by `dt` seconds (the frame tick calls it with the game's delta time).
    void simulate(float dt);

private:
    std::vector<Particle> particles_;
    float emitCarry_ = 0;  // fractional particles owed from earlier frames
};

}  // namespace engine
