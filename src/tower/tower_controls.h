// The tower's controls, world objects with a sprite and a collider on the interface's layer (no
// shot or zombie meets them), each showing the key that works it.
//   moveTower: a turning control. Its key held, or the pointer pressed and dragged on it, turns
//     the turret at `angle` degrees per second; it shows lit ("_HighLight" 1.5) while it holds.
//   TowerHead: a weapon button. Its number key or a press shows weapon `num` and hides the one
//     shown, plays its sound and shows that weapon's ammunition; the weapon already shown selected
//     again does nothing. The pointer over it lights its first child to 1.2.
//   TowerShop1 to TowerShop3: a press buys faster fire (200 sun), one more extra pea (100) or a
//     volley of ten pods (100); with less sun than the price the shop refuses with "阳光不足" and
//     plays its refusal.
#pragma once

#include <string>

#include "core/component.h"
#include "core/object.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Tower;

class moveTower : public engine::Component {
public:
    engine::Ref<Tower> t;
    int angle = 0;    // degrees per second; positive turns counterclockwise (up)
    std::string key;  // "W" or "S"

    static void describe(engine::TypeBuilder<moveTower>& t);

    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onDisable() override;

    bool holding() const { return keyHeld_ || pointerHeld_; }

private:
    void startTurning();
    void stopTurning();
    void light(float value);

    bool keyHeld_ = false;
    bool pointerHeld_ = false;
};

class TowerHead : public engine::Component {
public:
    engine::Ref<engine::GameObject> head;  // the turret
    engine::Ref<Tower> t;
    int num = 0;      // the weapon's child index under the turret
    std::string key;  // "1" to "4"

    static void describe(engine::TypeBuilder<TowerHead>& t);

    void update() override;
    void onPointerDown() override;
    void onPointerEnter() override;
    void onPointerExit() override;

    void select();

private:
    void light(float value);
};

// What the three shops share: the tower they sell to, the price and the refusal.
class TowerShop : public engine::Component {
public:
    engine::Ref<engine::GameObject> tower;  // the object carrying the Tower

    void onPointerDown() override;

protected:
    virtual int price() const = 0;
    // The sale, once the sun covers the price; `t` is the tower sold to.
    virtual void sell(Tower& t) = 0;
    void takeSun(int n);
};

class TowerShop1 : public TowerShop {
public:
    static constexpr int kPrice = 200;
    static void describe(engine::TypeBuilder<TowerShop1>& t);

protected:
    int price() const override { return kPrice; }
    void sell(Tower& t) override;
};

class TowerShop2 : public TowerShop {
public:
    static constexpr int kPrice = 100;
    static void describe(engine::TypeBuilder<TowerShop2>& t);

protected:
    int price() const override { return kPrice; }
    void sell(Tower& t) override;
};

class TowerShop3 : public TowerShop {
public:
    static constexpr int kPrice = 100;
    static constexpr int kVolley = 10;
    static void describe(engine::TypeBuilder<TowerShop3>& t);

protected:
    int price() const override { return kPrice; }
    void sell(Tower& t) override;
};

}  // namespace game
