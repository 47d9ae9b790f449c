// The wall-nut family: the blocking roots and the helmets a wall-nut can wear.
//
// WallNut: many hit points, three wear pictures on `body` (whole, cracked at two thirds, badly
// cracked at one third, in whole-number division of the full hit points), a helmet socket whose
// head (a swallowed zombie's cone or bucket) takes the hits first, and potato heads that register
// with it and take its hits in its place (a bow hit at a tenth). The heads in its
// ordinary sockets never take hits through the nut. Healing shows the picture the healed hit points
// call for, however many steps that climbs.
// Cherry-bomb heads register too, and the first of them may go off when the nut is hit: for certain
// when a hit the nut takes itself changes its wear picture, at 4 percent on every hit, and at 50
// percent on a needle's (which also sets it off for certain when it changes the picture).
//
// WallNut1: the tall nut. One socket, `headgrid`; its head takes every hit in the nut's place and
// the nut does not flash then. No helmet, potato or arrow handling; its own three pictures.
//
// WallNut_Cone, WallNut_Bucket: the helmets. They wear down through their own pictures at two
// thirds and one third of their hit points; at 0 the helmet socket is free again and the nut takes
// the hits.
#pragma once

#include <string>
#include <vector>

#include "lawn/head.h"
#include "lawn/plant.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class CBH_WallNut;
class HeadGrid;
class PotatoHead_WallNut;

// The three wear pictures of a nut, from whole to badly cracked.
struct NutPictures {
    const char* whole;
    const char* cracked1;
    const char* cracked2;
};

class WallNut : public Plant {
public:
    enum class cracked { norm = 0, cra1 = 1, cra2 = 2 };

    engine::Ref<engine::GameObject> body;  // the sprite that shows the wear
    engine::Ref<HeadGrid> helmetGrid;
    std::vector<engine::Ref<CBH_WallNut>> cherrys;        // cherry-bomb heads in the order they came
    std::vector<engine::Ref<PotatoHead_WallNut>> potato;  // potato heads in the order they take hits

    static void describe(engine::TypeBuilder<WallNut>& t);

    void start() override;
    // A percent hit (a needle) is the nut's own, past helmet and potatoes.
    int beAttacked(const Hit& hit) override;
    void recover(int blood) override;
    std::string beCut() override;
    void recoverImage();

    cracked wear() const { return bloodState; }

private:
    // Loses what the hit takes; dies of it, or shows the wear the hit points have reached. True when
    // the picture changed.
    bool takeHit(const Hit& hit);
    // The cherry-bomb head a hit may set off: the first registered one still there.
    CBH_WallNut* firstCherry();
    void callBoom(float rate);
    // The potato head that takes the nut's hits: the first registered one still there.
    PotatoHead_WallNut* shieldingPotato();

    cracked bloodState = cracked::norm;
    float crackedPoint1 = 0;
    float crackedPoint2 = 0;
    engine::Ref<engine::GameObject> head;  // the head cut last
};

class WallNut1 : public Plant {
public:
    using cracked = WallNut::cracked;

    engine::Ref<engine::GameObject> headgrid;  // its single socket
    engine::Ref<engine::GameObject> body;

    static void describe(engine::TypeBuilder<WallNut1>& t);

    void start() override;
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;

    cracked wear() const { return bloodState; }

private:
    HeadGrid* filledHeadgrid() const;

    cracked bloodState = cracked::norm;
    float crackedPoint1 = 0;
    float crackedPoint2 = 0;
    engine::Ref<engine::GameObject> head;  // the head cut last
};

// A helmet on a wall-nut; the kinds differ only in their pictures.
class NutHelmet : public Head {
public:
    void start() override;
    int beAttacked(const Hit& hit) override;

protected:
    explicit NutHelmet(NutPictures pictures) : pictures_(pictures) {}

private:
    NutPictures pictures_;  // whole, worn at two thirds, worn at one third
    float crackedPoint1 = 0;
    float crackedPoint2 = 0;
};

class WallNut_Cone : public NutHelmet {
public:
    WallNut_Cone();
};

class WallNut_Bucket : public NutHelmet {
public:
    WallNut_Bucket();
};

}  // namespace game
