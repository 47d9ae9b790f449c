#include "app/autoplay/strategy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// What a player learns of each card from its introduction.
enum class Role {
    PeaRoot,      // a root taking heads, upgraded by its own card
    Nut,          // a root of many hit points; its heads never wither
    MineRoot,     // the potato's mound
    SunHead,      // makes sun on a pea root
    ShooterHead,  // shoots along its row
    PurpleHead,   // upgrades the head it is named after
    PotatoHead,   // arms, then crushes the first zombie that steps on it
    Shooter,      // a single plant that shoots
    Present,      // opens into a random plant
    Other,
};

struct Knowledge {
    const char* name;
    Role role;
    float power;  // plain zombies' worth of defence it brings its row
};

// Best first: the order in which the automatic player picks cards.
constexpr Knowledge kCards[] = {
    {"SunFlowerHead", Role::SunHead, 0},     {"PeaRoot", Role::PeaRoot, 0},         {"PeaHead", Role::ShooterHead, 1.0f},
    {"WallNut", Role::Nut, 0},               {"SnowPeaHead", Role::ShooterHead, 1.4f}, {"SplitPeaHead", Role::ShooterHead, 1.3f},
    {"PeaPodShooter", Role::Shooter, 2.0f},  {"SnowPeaShooter", Role::Shooter, 1.6f}, {"PotatoHead", Role::PotatoHead, 1.0f},
    {"Mine", Role::MineRoot, 0},             {"SnowPeaHead1", Role::PurpleHead, 2.4f}, {"WallNut1", Role::Nut, 0},
    {"Present", Role::Present, 1.0f},        {"PresentHead", Role::Present, 0.8f},
};

// The pea head on a pea root fires four heavy peas and withers: about one plain zombie.
constexpr float kWitheringPeaHeadPower = 1.2f;
constexpr int kPlainZombie = 270;        // hit points of the zombie everything is measured in
constexpr float kZombiesPerPower = 1.0f;  // plain zombies one power unit holds off on a row
constexpr float kLawnFront = 4.4f;       // world x where the lawn ends and the street begins
constexpr float kArmingWalk = 3.6f;      // how far a zombie walks while a new potato arms
constexpr float kPotatoRootSlack = 1.0f;  // how far ahead of that a root already standing may be
constexpr int kPotatoWorthy = 1000;       // hit points (with armour) that always deserve a potato
constexpr int kSunHeadsPerRow = 2;
constexpr int kUpgradeSurcharge = 25;     // what a root's upgrade costs beyond its card
constexpr int kReserve = 50;              // sun kept back for emergencies while building up
constexpr float kNoMowerWeight = 1.5f;    // how much more a zombie weighs in a row without its mower
constexpr float kDecoyFrom = 2.0f;        // world x a vaulter must still be beyond to be given a decoy
constexpr int kDecoyColumn = 5;           // where the decoy goes
constexpr int kSunBeforeEveryRow = 3;     // sun heads standing before every row wants a shooter
constexpr float kLastingBonus = 0.5f;     // what a shooter that never withers is worth beyond its power
constexpr float kSunWhileFarOff = 2.5f;   // world x beyond which a zombie leaves time to make sun

const Knowledge* known(const std::string& name) {
    for (const Knowledge& k : kCards)
        if (name == k.name) return &k;
    return nullptr;
}

// A planted object's kind: its name before the root it is combined with ("PeaHead_PeaRoot"), and
// before the digit an upgrade adds ("PeaRoot2"); "11" marks a purple head.
std::string kindOf(const std::string& objectName, bool* purple = nullptr) {
    std::string k = objectName.substr(0, objectName.find('_'));
    bool p = k.size() > 2 && k.compare(k.size() - 2, 2, "11") == 0;
    if (purple) *purple = p;
    if (p) k.pop_back();
    else if (!k.empty() && k != "WallNut1" && std::isdigit(static_cast<unsigned char>(k.back()))) k.pop_back();
    return k;
}

bool onPeaRoot(const std::string& headName) { return headName.find("_PeaRoot") != std::string::npos; }

float headPower(const std::string& headName) {
    bool purple = false;
    std::string k = kindOf(headName, &purple);
    if (k == "PeaHead" && onPeaRoot(headName)) return kWitheringPeaHeadPower;
    const Knowledge* info = known(purple ? k + "1" : k);
    return info ? info->power : 0;
}

bool takesShooterHeads(const std::string& root) {
    const Knowledge* info = known(kindOf(root));
    return info && (info->role == Role::PeaRoot || info->role == Role::Nut);
}

bool isSunHead(const std::string& headName) {
    const Knowledge* info = known(kindOf(headName));
    return info && info->role == Role::SunHead;
}

int rowOfAim(int row, int aim) { return aim == 1 ? row + 1 : aim == 2 ? row - 1 : row; }

const SeenCard* usableCard(const LawnView& v, const std::string& name, int budget) {
    const SeenCard* c = v.card(name);
    return c && c->usable && c->cost <= budget ? c : nullptr;
}

int sunHeads(const LawnView& v) {
    int n = 0;
    for (const SeenCell& c : v.cells)
        for (const SeenSocket& s : c.sockets)
            if (s.head && isSunHead(s.head->name)) ++n;
    return n;
}

float nearestZombieX(const LawnView& v, int row) {
    float x = std::numeric_limits<float>::max();
    for (const SeenZombie* z : v.zombiesIn(row)) x = std::min(x, z->x);
    return x;
}

Move press(std::string what, const SeenCard& card, engine::Vec2 at) { return {std::move(what), {card.at, at}}; }

// The columns where the back line stands: the first is kept for sun when a sun head is offered.
int firstBuildColumn(const LawnView& v) {
    for (const SeenCard& c : v.cards)
        if (const Knowledge* k = known(c.name); k && k->role == Role::SunHead) return 1;
    return 0;
}

// A bare cell of the row to build in, from the back, well behind the row's first zombie.
const SeenCell* freeCell(const LawnView& v, int row, int fromCol, int toCol) {
    const float front = nearestZombieX(v, row) - 1.0f;
    for (int col = fromCol; col <= toCol; ++col)
        if (const SeenCell* c = v.cell(row, col); c && c->empty() && c->centre.x < front) return c;
    return nullptr;
}

struct OpenSocket {
    const SeenCell* cell;
    const SeenSocket* socket;
};

// Sockets of the row's shooter roots with no head, straight ones first, from the back.
std::vector<OpenSocket> openSockets(const LawnView& v, int row) {
    std::vector<OpenSocket> out;
    // A root the row's first zombie is biting still takes heads: only one it has passed does not.
    const float front = nearestZombieX(v, row) + 0.1f;
    for (int aim : {0, 1, 2})
        for (const SeenCell& c : v.cells) {
            if (c.row != row || c.empty() || !takesShooterHeads(c.root) || c.centre.x >= front) continue;
            for (const SeenSocket& s : c.sockets)
                if (!s.head && s.aim == aim && rowOfAim(row, aim) >= 0 && rowOfAim(row, aim) < static_cast<int>(v.rowHeights.size()))
                    out.push_back({&c, &s});
        }
    return out;
}

// What a head brings a row on a root of this kind, and whether it lasts there.
float powerOn(const std::string& head, const std::string& root, bool* lasting = nullptr) {
    const Knowledge* r = known(kindOf(root));
    const bool witheringHere = head == "PeaHead" && r && r->role == Role::PeaRoot;
    if (lasting) *lasting = !witheringHere;
    if (witheringHere) return kWitheringPeaHeadPower;
    const Knowledge* h = known(head);
    return h ? h->power : 0;
}

// A way to strengthen a row: its first move, what the whole plan costs (a root and the head it is
// meant for), what it adds and whether that lasts.
struct Option {
    Move first;
    int cost = 0;
    float power = 0;
    bool lasting = true;
    bool ready = false;  // the first card can be pressed now and the sun covers the plan
    bool cooled = false; // its cards have cooled: only the sun may be short
};

void graftOptions(const LawnView& v, int row, int budget, std::vector<Option>& out) {
    for (const OpenSocket& o : openSockets(v, row))
        for (const SeenCard& h : v.cards) {
            const Knowledge* k = known(h.name);
            // The present head opens into a random head: a shooter, most of the time.
            const bool presentHead = k && k->role == Role::Present && !h.defaultRoot.empty();
            if (!k || (k->role != Role::ShooterHead && !presentHead)) continue;
            Option opt;
            opt.first = press("graft " + h.name + " in row " + std::to_string(row), h, o.cell->quarters[o.socket->quarter]);
            opt.cost = h.cost;
            opt.power = powerOn(h.name, o.cell->root, &opt.lasting);
            opt.ready = h.usable && h.cost <= budget;
            opt.cooled = !h.cooling;
            out.push_back(std::move(opt));
        }
}

void plantOptions(const LawnView& v, int row, int budget, std::vector<Option>& out) {
    const SeenCell* cell = freeCell(v, row, firstBuildColumn(v), 4);
    if (!cell) return;
    for (const SeenCard& c : v.cards) {
        const Knowledge* k = known(c.name);
        if (!k) continue;
        if (k->role == Role::Shooter || k->role == Role::Present) {
            // A head card on bare ground brings its root from the seed bank, and the sun pays both.
            const SeenCard* root = c.defaultRoot.empty() ? nullptr : v.card(c.defaultRoot);
            if (!c.defaultRoot.empty() && !root) continue;
            Option opt;
            opt.first = press("plant " + c.name + " in row " + std::to_string(row), c, cell->quarters[1]);
            opt.cost = c.cost + (root ? root->cost : 0);
            opt.power = k->power;
            opt.ready = c.usable && opt.cost <= budget;
            opt.cooled = !c.cooling;
            out.push_back(std::move(opt));
        }
        if (k->role != Role::PeaRoot && k->role != Role::Nut) continue;
        for (const SeenCard& h : v.cards) {
            const Knowledge* hk = known(h.name);
            if (!hk || hk->role != Role::ShooterHead) continue;
            Option opt;
            opt.first = press("plant " + c.name + " to carry " + h.name + " in row " + std::to_string(row), c, cell->quarters[1]);
            opt.cost = c.cost + h.cost;
            opt.power = powerOn(h.name, c.name, &opt.lasting);
            opt.ready = c.usable && !h.cooling && opt.cost <= budget;
            opt.cooled = !c.cooling && !h.cooling;
            out.push_back(std::move(opt));
        }
    }
}

// The best way to strengthen the row now, or none (better to wait for sun or a card). `pressed`: a
// zombie is on the lawn and the row has nothing against it, so even a head that withers will do.
std::optional<Move> strengthen(const LawnView& v, int row, int budget, bool pressed, bool* saving) {
    std::vector<Option> options;
    graftOptions(v, row, budget, options);
    plantOptions(v, row, budget, options);
    const Option* best = nullptr;
    auto better = [pressed](const Option& a, const Option& b) {
        // Under attack the strongest answer wins, one that lasts by a good margin.
        auto strength = [](const Option& o) { return o.power + (o.lasting ? kLastingBonus : 0); };
        if (pressed) return strength(a) > strength(b) || (strength(a) == strength(b) && a.cost < b.cost);
        // Free cards (a level that charges nothing) are worth their power.
        return a.power / static_cast<float>(std::max(a.cost, 1)) > b.power / static_cast<float>(std::max(b.cost, 1));
    };
    bool anyLasting = false;
    for (const Option& o : options) anyLasting = anyLasting || o.lasting;
    // Under attack: the best answer that can be given now. Otherwise the best value whose cards have
    // cooled, saving sun for it when it is short.
    for (const Option& o : options) {
        if (!(pressed ? o.ready : o.cooled) || o.power <= 0) continue;
        // A head that withers is for a row under attack, or for a lawn where nothing lasts.
        if (!o.lasting && !pressed && anyLasting) continue;
        if (!best || better(o, *best)) best = &o;
    }
    if (best && !best->ready && saving) *saving = true;  // the sun will come: keep it for this
    if (!best || !best->ready) return std::nullopt;
    return best->first;
}

// The purple snow head onto a snow head already standing in the row.
std::optional<Move> upgradeInRow(const LawnView& v, int row, int budget) {
    const SeenCard* purple = usableCard(v, "SnowPeaHead1", budget);
    if (!purple) return std::nullopt;
    for (const SeenCell& c : v.cells) {
        if (c.row != row) continue;
        for (const SeenSocket& s : c.sockets)
            if (s.head && kindOf(s.head->name) == "SnowPeaHead" && s.head->name.find("11") == std::string::npos)
                return press("upgrade to the purple snow head in row " + std::to_string(row), *purple, c.quarters[s.quarter]);
    }
    return std::nullopt;
}

// A potato where a lone zombie will find it armed: on a mound an earlier one left, on bare ground
// with a mine from the seed bank, or in a free socket of a pea root; without a mine card, a pea
// root is planted there first to take it. Never on a nut: a potato there guards the nut instead.
std::optional<Move> potatoInRow(const LawnView& v, int row, int budget) {
    const SeenCard* potato = usableCard(v, "PotatoHead", budget);
    if (!potato) return std::nullopt;
    const float zx = nearestZombieX(v, row);
    const float at = std::min(zx, kLawnFront) - kArmingWalk;
    const SeenCard* mine = v.card("Mine");
    const SeenCell* best = nullptr;
    const SeenCell* bare = nullptr;  // the frontmost free cell in reach
    int bestQuarter = 1;
    for (const SeenCell& c : v.cells) {
        if (c.row != row || c.centre.x > at + kPotatoRootSlack) continue;
        if (c.empty()) {
            if (c.centre.x > at) continue;
            if (!bare || c.centre.x > bare->centre.x) bare = &c;
            if (mine && budget >= potato->cost + mine->cost && (!best || c.centre.x > best->centre.x)) best = &c, bestQuarter = 1;
            continue;
        }
        const std::string kind = kindOf(c.root);
        // A root planted for the potato a moment ago still counts: the zombie has come closer since.
        if ((kind != "Mine" && kind != "PeaRoot") || c.centre.x > at + kPotatoRootSlack) continue;
        for (const SeenSocket& s : c.sockets)
            if (!s.head && s.aim == 0 && (!best || c.centre.x > best->centre.x)) {
                best = &c, bestQuarter = s.quarter;
                break;
            }
    }
    if (best) return press("potato ahead of the zombie in row " + std::to_string(row), *potato, best->quarters[bestQuarter]);
    const SeenCard* root = usableCard(v, "PeaRoot", budget - potato->cost);
    if (!mine && bare && root && bare->col >= 2)
        return press("plant PeaRoot to carry a potato in row " + std::to_string(row), *root, bare->quarters[1]);
    return std::nullopt;
}

// `saving` is set when the row's best plan only waits for sun (not for a card to cool).
std::optional<Move> defendRow(const LawnView& v, int row, int budget, bool alone, bool pressed, bool* saving = nullptr) {
    if (alone)
        if (auto m = potatoInRow(v, row, budget)) return m;
    if (auto m = upgradeInRow(v, row, budget)) return m;
    return strengthen(v, row, budget, pressed, saving);
}

// A pole vaulter jumps the first plant it meets: something cheap in front of the row's shooters
// takes the jump, so it lands where they still face it.
std::optional<Move> decoyForVaulter(const LawnView& v, int row, int budget) {
    float vaulter = -1e9f;
    for (const SeenZombie* z : v.zombiesIn(row))
        if (z->kind == "PoleZombie") vaulter = std::max(vaulter, z->x);
    if (vaulter < kDecoyFrom) return std::nullopt;
    int front = -1;  // the row's frontmost plant
    for (const SeenCell& c : v.cells)
        if (c.row == row && !c.empty() && c.centre.x < vaulter) front = std::max(front, c.col);
    if (front >= kDecoyColumn - 1) return std::nullopt;
    const SeenCard* cheapest = nullptr;
    for (const char* name : {"Mine", "PeaRoot", "WallNut"})
        if (const SeenCard* c = usableCard(v, name, budget); c && (!cheapest || c->cost < cheapest->cost)) cheapest = c;
    if (!cheapest) return std::nullopt;
    // As far forward as the zombies in front of the vaulter leave room for, ahead of the shooters.
    const float room = nearestZombieX(v, row) - 1.0f;
    for (int col = kDecoyColumn; col > front; --col)
        if (const SeenCell* c = v.cell(row, col); c && c->empty() && c->centre.x < room && c->centre.x < vaulter - 1.0f)
            return press("something for the vaulter in row " + std::to_string(row) + " to jump", *cheapest, c->quarters[1]);
    return std::nullopt;
}

// A nut in front of a row's shooters, where its zombies will stop at it.
std::optional<Move> nutInRow(const LawnView& v, int row, int budget) {
    const SeenCard* nut = usableCard(v, "WallNut", budget);
    if (!nut) nut = usableCard(v, "WallNut1", budget);
    if (!nut) return std::nullopt;
    int frontShooter = -1;
    for (const SeenCell& c : v.cells) {
        if (c.row != row || c.empty()) continue;
        const Knowledge* k = known(kindOf(c.root));
        if (k && k->role == Role::Nut && c.col > frontShooter) return std::nullopt;
        bool shoots = k && k->role == Role::Shooter;
        for (const SeenSocket& s : c.sockets) shoots = shoots || (s.head && headPower(s.head->name) > 0);
        if (shoots) frontShooter = std::max(frontShooter, c.col);
    }
    if (frontShooter < 0) return std::nullopt;
    const SeenCell* cell = freeCell(v, row, frontShooter + 2, std::min(v.columns - 2, frontShooter + 4));
    if (!cell) return std::nullopt;
    return press("wall-nut in front of row " + std::to_string(row), *nut, cell->quarters[1]);
}

std::optional<Move> makeSun(const LawnView& v, int budget) {
    const SeenCard* sun = nullptr;
    for (const SeenCard& c : v.cards)
        if (const Knowledge* k = known(c.name); k && k->role == Role::SunHead && c.usable && c.cost <= budget) sun = &c;
    if (!sun) return std::nullopt;
    const int rows = static_cast<int>(v.rowHeights.size());
    // An empty socket of a pea root at the back first, then a new root in the first column.
    for (const SeenCell& c : v.cells) {
        if (c.col > 1 || c.empty() || kindOf(c.root) != "PeaRoot") continue;
        for (const SeenSocket& s : c.sockets)
            if (!s.head) return press("sun head", *sun, c.quarters[s.quarter]);
    }
    const SeenCard* root = v.card(sun->defaultRoot);
    if (!root || budget < sun->cost + root->cost) return std::nullopt;
    // Middle rows first: they are the ones zombies come down most.
    std::vector<int> order;
    for (int r = 0; r < rows; ++r) order.push_back(r);
    std::stable_sort(order.begin(), order.end(), [rows](int a, int b) { return std::abs(2 * a - (rows - 1)) < std::abs(2 * b - (rows - 1)); });
    for (int r : order)
        if (const SeenCell* c = v.cell(r, 0); c && c->empty()) return press("sun head with its root", *sun, c->quarters[1]);
    // The first column full: a pea root there grows a socket more (its own card again).
    const SeenCard* upgrade = usableCard(v, "PeaRoot", budget - sun->cost - kUpgradeSurcharge);
    if (!upgrade) return std::nullopt;
    for (int r : order)
        if (const SeenCell* c = v.cell(r, 0); c && (c->root == "PeaRoot" || c->root == "PeaRoot1"))
            return press("a socket more for sun heads", *upgrade, c->quarters[1]);
    return std::nullopt;
}

// A root with nothing on it that keeps a full row from taking a single shooter.
std::optional<Move> shovelDeadWeight(const LawnView& v, int row) {
    if (!v.shovel) return std::nullopt;
    for (const SeenCell& c : v.cells)
        if (c.row == row && c.col >= firstBuildColumn(v) && c.col <= 4 && c.empty()) return std::nullopt;
    for (const SeenCell& c : v.cells)
        if (c.row == row && kindOf(c.root) == "PeaRoot" && std::none_of(c.sockets.begin(), c.sockets.end(), [](const SeenSocket& s) { return s.head.has_value(); }))
            return Move{"shovel a bare root in row " + std::to_string(row), {*v.shovel, c.quarters[1]}};
    return std::nullopt;
}

}  // namespace

float Strategy::rowPower(const LawnView& v, int row) {
    float p = 0;
    for (const SeenCell& c : v.cells) {
        if (c.empty()) continue;
        // A present not opened yet counts for what it will most likely be: a shooter.
        if (c.row == row)
            if (const Knowledge* k = known(kindOf(c.root)); k && (k->role == Role::Shooter || k->role == Role::Present)) p += k->power;
        for (const SeenSocket& s : c.sockets)
            if (s.head && rowOfAim(c.row, s.aim) == row) p += headPower(s.head->name);
    }
    return p;
}

float Strategy::rowThreat(const LawnView& v, int row) {
    float t = 0;
    for (const SeenZombie* z : v.zombiesIn(row)) t += static_cast<float>(z->hitPoints) / kPlainZombie;
    // A row whose mower has gone has nothing left behind its plants.
    const bool mower = row >= 0 && row < static_cast<int>(v.mowerReady.size()) && v.mowerReady[static_cast<size_t>(row)];
    return mower || v.mowerReady.empty() ? t : t * kNoMowerWeight;
}

std::vector<const SeenCard*> Strategy::picks(const SeenSelection& s, int slots) {
    std::vector<const SeenCard*> out;
    for (const Knowledge& k : kCards)
        for (const SeenCard& c : s.offered)
            if (c.name == k.name && static_cast<int>(out.size()) < slots) out.push_back(&c);
    return out;
}

std::optional<Move> Strategy::towerMove(const LawnView& v, const SeenTower& t) {
    constexpr float kBodyLift = 0.5f;     // a zombie's middle above its row's ground
    constexpr float kTurnRate = 60;       // degrees a second, as the turning controls show it
    constexpr float kCloseEnough = 2.5f;  // degrees off that still hit
    constexpr float kScatterReach = 2.6f; // the fan of short peas reaches this far
    constexpr float kOnLawn = 6.5f;       // zombies right of this are still on the street
    // Faster fire and extra peas serve every row; a volley is for a zombie at the line.
    const SeenZombie* target = nullptr;
    for (const SeenZombie& z : v.zombies)
        if (z.x < kOnLawn && (!target || z.x < target->x)) target = &z;
    if (target && target->x - t.pivot.x < kScatterReach + 1 && v.sun >= 100 && t.shops.size() == 3)
        return Move{"buy a volley", {t.shops[2]}};
    if (t.shops.size() == 3) {
        if (t.extraPeas < 2 && v.sun >= 100) return Move{"buy an extra pea", {t.shops[1]}};
        if (v.sun >= 200 && t.fireRate < 2) return Move{"buy faster fire", {t.shops[0]}};
        if (t.extraPeas < 5 && v.sun >= 100) return Move{"buy an extra pea", {t.shops[1]}};
        if (v.sun >= 200) return Move{"buy faster fire", {t.shops[0]}};
    }
    if (!target) return std::nullopt;
    const size_t row = static_cast<size_t>(std::max(0, target->row));
    const float groundY = row < v.rowHeights.size() ? v.rowHeights[row] : 0;
    const float dx = target->x - t.pivot.x, dy = groundY + kBodyLift - t.pivot.y;
    const int weapon = std::hypot(dx, dy) < kScatterReach ? 3 : 2;
    if (t.weapon != weapon) return Move{"weapon " + std::to_string(weapon + 1), std::to_string(weapon + 1), 1};
    const float want = std::atan2(dy, dx) * 180 / 3.14159265f, off = want - t.angle;
    if (std::fabs(off) <= kCloseEnough) return std::nullopt;
    const int frames = std::max(1, static_cast<int>(std::lround(std::fabs(off) / kTurnRate * 60)));
    return Move{std::string("turn ") + (off > 0 ? "up" : "down"), off > 0 ? "W" : "S", frames};
}

std::optional<Move> Strategy::next(const LawnView& v) {
    if (v.phase != SeenPhase::Fight) return std::nullopt;
    if (!v.suns.empty()) return Move{"tap sun", {v.suns.front()}};
    if (v.tower) return towerMove(v, *v.tower);
    const int rows = static_cast<int>(v.rowHeights.size());

    // Rows short of defence, the emptiest and most pressed first.
    struct Need {
        int row;
        float power, threat, nearest;
    };
    std::vector<Need> needs;
    const int sunMakers = sunHeads(v);
    for (int r = 0; r < rows; ++r) {
        float threat = rowThreat(v, r), power = rowPower(v, r);
        if (threat > 0 && power * kZombiesPerPower < threat) needs.push_back({r, power, threat, nearestZombieX(v, r)});
        // Once the sun has begun, an empty row is a need too: the next zombie there will find nothing.
        else if (threat == 0 && power == 0 && sunMakers >= std::min(rows, kSunBeforeEveryRow))
            needs.push_back({r, power, threat, std::numeric_limits<float>::max()});
    }
    std::stable_sort(needs.begin(), needs.end(), [](const Need& a, const Need& b) {
        if ((a.power == 0) != (b.power == 0)) return a.power == 0;
        return a.nearest < b.nearest;
    });
    // Every row a vaulter comes down gets something to jump, whatever else it has.
    for (int r = 0; r < rows; ++r)
        if (auto m = decoyForVaulter(v, r, v.sun)) return m;
    bool saving = false;
    for (const Need& n : needs) {
        // A potato for one zombie more than the row's shooters will stop in time, or for the first of
        // the row if it wears a bucket; never for a pole vaulter, which jumps the first plant it meets.
        const std::vector<const SeenZombie*> inRow = v.zombiesIn(n.row);
        const SeenZombie* first = nullptr;
        for (const SeenZombie* z : inRow)
            if (!first || z->x < first->x) first = z;
        const bool alone = first && first->kind != "PoleZombie" &&
                           ((inRow.size() == 1 && (n.power == 0 || n.threat > 2 * n.power)) || first->hitPoints > kPotatoWorthy);
        const bool pressed = n.power == 0 && n.nearest < kLawnFront;
        // Shooters there already: a nut in front holds the crowd where they can shoot it.
        if (n.power > 0 && n.nearest < kLawnFront)
            if (auto m = nutInRow(v, n.row, v.sun)) return m;
        if (auto m = defendRow(v, n.row, v.sun, alone, pressed, &saving)) return m;
        if (auto m = shovelDeadWeight(v, n.row)) return m;
    }
    // Short of sun for a row in need: save it; but while its zombie is still far off, a sun head
    // pays for itself before it matters (two of them at any rate). Waiting only for cards to cool,
    // the sun goes on building up the lawn.
    if (saving) {
        const int wanted = needs.front().nearest > kSunWhileFarOff ? kSunHeadsPerRow * rows : 2;
        if (sunMakers < wanted)
            if (auto m = makeSun(v, v.sun)) return m;
        return std::nullopt;
    }

    for (int r = 0; r < rows; ++r)
        if (rowThreat(v, r) > 0 && nearestZombieX(v, r) < kLawnFront)
            if (auto m = nutInRow(v, r, v.sun - kReserve)) return m;

    // Sun first, one sun head a row; then a shooter in every row, since a row with nothing in it is
    // lost to the first imp or vaulter; then more sun; then the weakest row, again and again.
    if (sunMakers < rows)
        if (auto m = makeSun(v, v.sun)) return m;
    std::vector<int> order;
    for (int r = 0; r < rows; ++r) order.push_back(r);
    std::stable_sort(order.begin(), order.end(), [&v](int a, int b) { return rowPower(v, a) < rowPower(v, b); });
    for (int r : order)
        if (rowPower(v, r) < 1)
            if (auto m = defendRow(v, r, v.sun - kReserve, false, false)) return m;
    if (sunMakers < kSunHeadsPerRow * rows)
        if (auto m = makeSun(v, v.sun)) return m;
    for (int r : order)
        if (auto m = defendRow(v, r, v.sun - kReserve, false, false)) return m;
    return std::nullopt;
}

}  // namespace app
