/*
 * Ages, moves, expires and spawns particles each frame, then draws the living ones with an alpha
 * that falls with age. update() passes the frame's delta time to simulate(), which calls emit()
 * for the whole particles now due; draw() only reads the list. Between frames emitCarry_ holds the
 * fraction of a particle still owed.
 */
#include "render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "core/registry.h"
#include "engine.h"
#include "render/painter.h"

namespace engine {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("emitting", &ParticleSystem::emitting)
        .field("rate", &ParticleSystem::rate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("color", &ParticleSystem::color)
        .field("picture", &ParticleSystem::picture)
        .field("sortingLayer", &ParticleSystem::sortingLayer)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("clear", &ParticleSystem::clear);
}

void ParticleSystem::clear() {
    particles_.clear();
    emitCarry_ = 0;
}

void ParticleSystem::emit(int count) {
    Vec3 origin = gameObject().position();
    Random& random = engine().random();
    // At the cap the loop ends without drawing from Random, so `maxParticles` also affects the
    // engine's later random numbers.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = random.range(0.0f, 360.0f) * kDegToRad;
        particles_.push_back({origin, Vec3{std::cos(angle), std::sin(angle), 0} * startSpeed, 0});
    }
}

void ParticleSystem::draw(Painter& painter) {
    // The floor avoids dividing by a zero `lifetime`. With lifetime 2 and age 0.5, alpha is scaled
    // by 0.75.
    const float life = std::max(lifetime, 1e-3f);
    constexpr float kSize = 0.25f;  // a particle picture's scale
    for (const Particle& q : particles_) {
        float fade = 1 - std::clamp(q.age / life, 0.0f, 1.0f);
        Color c{color.r, color.g, color.b, color.a * fade};
        if (picture.empty()) painter.square({q.position.x, q.position.y}, 0.04f, c);
        else painter.picture(picture.path, Affine2{kSize, 0, 0, kSize, q.position.x, q.position.y}, c, false, false, 1);
    }
}

void ParticleSystem::update() { simulate(engine().time().deltaTime()); }

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Expiry comes before emit(), so dead particles free their places under the cap and new ones
    // start at age 0.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (!emitting || rate <= 0) {
        emitCarry_ = 0;
        return;
    }
    // At rate 10 and dt 0.25 the carry reaches 2.5: two are emitted and 0.5 stays, so the next
    // such step emits three. Particles refused by the cap are not owed later.
    emitCarry_ += rate * dt;
    int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    emit(due);
}

}  // namespace engine
