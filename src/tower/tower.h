// Tower: the root plant of the turret level. A turret ("Head") turns about the screen axis and
// carries four weapon heads as its children, one shown at a time; the tower's clip calls shoot(i)
// for each weapon at its own beat, and only the shown head answers. Its shots leave turned to the
// turret's angle and fly that way, across rows, meeting zombies of any row they cross.
// Responsibilities: the weapons (pea pod, snow pea with an arrow every 18th shot, gatling pea, a
// fan of four short peas), the turret's turning while a control holds it, the extra peas bought at
// the shops ("Exshoot", its pace 1.5 / (peaNum + 1) s) and the volley (pods 0.15 s apart).
// Guarantees:
//  - The turret stays within maxAngle of straight ahead: it never faces the house, and every shot
//    it fires reaches a line that removes it (the tower brings lines above and below the lawn).
//  - With two controls held, the one pressed last turns the turret; releasing it hands the turning
//    back to the one still held, and the turret stops only when none is.
//  - A volley bought while one runs adds its shots to the running chain: one chain, every shot
//    paid for is fired, and the pace stays one pod every 0.15 s.
//  - shoot(i) of a weapon the turret does not have, a missing muzzle or a missing ammunition
//    picture is one log line and nothing else.
//  - Hits take hit points and never flash the tower.
#pragma once

#include <string>
#include <vector>

#include "core/asset_path.h"
#include "core/object.h"
#include "lawn/plant.h"

namespace engine {
class GameObject;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class moveTower;
class StraightBullet;

class Tower : public Plant {
public:
    static constexpr int kFirstHead = 2;           // the gatling head
    static constexpr float kExtraPeaPace = 1.5f;   // seconds between extra peas, over peaNum + 1
    static constexpr float kVolleyPace = 0.15f;
    static constexpr int kArrowEvery = 18;         // snow peas per arrow
    static constexpr float kSpeedUp = 0.4f;        // added to the clip speed per purchase
    static constexpr int kSpread = 15;             // scatter peas: -15 to 14 degrees off the aim

    int angle = 0;     // turning rate in degrees per second, from the control in use
    int peaNum = 0;    // extra automatic peas bought
    bool turn = false;
    engine::Ref<engine::GameObject> head;   // the turret; its children are the weapon heads in order
    engine::Ref<engine::GameObject> head1;  // pea pod
    engine::Ref<engine::GameObject> head2;  // snow pea
    engine::Ref<engine::GameObject> head3;  // gatling
    engine::Ref<engine::GameObject> head4;  // scatter
    engine::TemplatePath peapod, snowpea, arrow, pea, peashort;
    int headNum = kFirstHead;  // the shown weapon head's child index
    int snowNum = 0;           // snow peas fired so far, across weapon switches
    engine::Ref<engine::Sprite> b1, b2, b3, b4, b5, b6;  // the ammunition pictures
    int boomNum = 0;           // volley shots still to fire
    float maxAngle = 75;       // how far the turret turns either way from straight ahead, degrees

    static void describe(engine::TypeBuilder<Tower>& t);

    void start() override;
    void update() override;
    int beAttacked(const Hit& hit) override;

    void speedUp();
    void Exshoot();
    void boom();
    void shoot(int i);
    void changeBullet(const std::string& s);

    // The turret's angle in degrees, counterclockwise from straight ahead.
    float turretAngle() const { return turretAngle_; }
    void setTurretAngle(float degrees);

    // A turning control starts or stops holding the turret.
    void holdTurn(moveTower& control);
    void releaseTurn(moveTower& control);
    // The volley shop's ten pods: one chain however many are bought.
    void addVolley(int shots);

private:
    // `shot` created at the muzzle `from`, initialised as a pea and turned `offset` degrees off the aim.
    StraightBullet* fire(const engine::TemplatePath& shot, engine::GameObject* from, float offset = 0);
    engine::GameObject* muzzle(engine::GameObject* weapon, const char* path) const;
    bool shown(const engine::Ref<engine::GameObject>& weapon) const;
    void playShot();

    float turretAngle_ = 0;
    std::vector<engine::Ref<moveTower>> turners_;  // controls holding the turret, last pressed last
};

}  // namespace game
