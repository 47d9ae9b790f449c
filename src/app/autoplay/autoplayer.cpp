#include "app/autoplay/autoplayer.h"

#include "app/autoplay/injected_input.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "menu/level_button.h"
#include "ui/button.h"

namespace app {

namespace {

constexpr int kAfterMove = 6;        // frames between a move and the next look: a tenth of a second
constexpr int kAfterNothing = 12;    // frames to wait when there is nothing worth doing
constexpr int kMenuPause = 20;       // frames between the menu's presses, as a hand moves
constexpr int kCardSlots = 12;
constexpr double kShovelBlame = 2;   // seconds within which a root gone from a shovelled cell was the shovel's
constexpr int kMenuTries = 30;       // looks at the menu before giving up on a button that never shows
constexpr int kRefusedRepeats = 2;   // the same move, nothing changed, this many times: it was refused
constexpr int kAfterRefusal = 120;   // frames to wait then: two seconds

engine::Button* shownButton(engine::GameObject* o) {
    auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && o->activeInHierarchy() && b->interactable ? b : nullptr;
}

}  // namespace

// Widgets are laid out by the frame: the first press waits until the menu has been shown.
Autoplayer::Autoplayer(engine::Engine& engine, InjectedInput& input, int level)
    : engine_(engine), input_(input), level_(level), waitFrames_(kMenuPause) {}

void Autoplayer::pressAll(const Move& m) {
    if (talkative_) engine::log::info("autoplay: {:.1f} s: {}", engine_.time().time(), m.what);
    for (const engine::Vec2& p : m.presses) input_.click(p);
    if (!m.key.empty()) input_.hold(m.key, m.holdFrames);
}

void Autoplayer::beforeStep() {
    if (score_.ended || !input_.idle()) return;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (engine_.sceneName() == "Menu") return inMenu();
    LawnView v = look(engine_);
    keepScore(v);
    if (score_.ended) return;
    if (v.phase == SeenPhase::CardSelection) return inSelection(*v.selection);
    if (v.phase == SeenPhase::Fight) return inFight(v);
}

// The mode button of the level's list, then the level's own button.
void Autoplayer::inMenu() {
    waitFrames_ = kMenuPause;
    if (++menuStep_ > kMenuTries) {
        score_.ended = true;
        score_.stuck = "the menu offers no playable button for level " + std::to_string(level_);
        return;
    }
    engine::Scene& scene = engine_.scene();
    game::level* target = nullptr;
    scene.forEachObject([&](engine::GameObject& o) {
        auto* b = o.getComponent<game::level>();
        if (b && !target && b->levelName == level_ && !o.destroyRequested() && b->playable() && b->b && shownButton(&b->b->gameObject()))
            target = b;
    });
    if (target) return input_.click(screenPointOf(engine_, target->b->gameObject()));
    const std::string list = game::generateLevel::listOf(level_);
    const char* mode = list == game::generateLevel::kAdventure ? "Adventure" : list == game::generateLevel::kMini ? "MiniGame" : "Challenge";
    engine::GameObject* o = scene.find(mode);
    if (shownButton(o)) input_.click(screenPointOf(engine_, *o));
}

void Autoplayer::inSelection(const SeenSelection& s) {
    waitFrames_ = kAfterMove;
    std::vector<const SeenCard*> picks = Strategy::picks(s, kCardSlots - s.picked);
    if (!picks.empty()) {
        if (talkative_) engine::log::info("autoplay: pick {}", picks.front()->name);
        return input_.click(picks.front()->at);
    }
    if (confirmed_) return;
    confirmed_ = true;
    input_.click(s.confirm);
}

void Autoplayer::inFight(const LawnView& v) {
    std::optional<Move> m = strategy_.next(v);
    if (!m) {
        waitFrames_ = kAfterNothing;
        return;
    }
    // The same move again with nothing changed: the game refused it (a caution said why). A player
    // stops pressing and looks again a little later.
    // Keys are always taken in (the turret turns again as its target walks on).
    if (m->key.empty() && m->what == lastMove_ && v.sun == sunAtLastMove_ && ++repeats_ >= kRefusedRepeats) {
        repeats_ = 0;
        waitFrames_ = kAfterRefusal;
        return;
    }
    if (m->what != lastMove_ || v.sun != sunAtLastMove_) repeats_ = 0;
    lastMove_ = m->what;
    sunAtLastMove_ = v.sun;
    if (m->what.rfind("shovel", 0) == 0)
        for (const SeenCell& c : v.cells)
            if (m->presses.size() == 2 && c.quarters[1].x == m->presses[1].x && c.quarters[1].y == m->presses[1].y)
                shovelled_[{c.row, c.col}] = v.time;
    pressAll(*m);
    waitFrames_ = kAfterMove;
}

// The lawn row by row, as the log's last word on a lost level.
void Autoplayer::tellLawn(const LawnView& v) const {
    for (int row = static_cast<int>(v.rowHeights.size()) - 1; row >= 0; --row) {
        std::string line;
        for (const SeenCell& c : v.cells) {
            if (c.row != row) continue;
            std::string what = c.empty() ? "." : c.root;
            for (const SeenSocket& s : c.sockets) what += s.head ? "+" + s.head->name : "+_";
            line += what + " ";
        }
        for (const SeenZombie* z : v.zombiesIn(row)) line += "| " + z->kind + " at " + std::to_string(z->x).substr(0, 4) + " ";
        engine::log::info("autoplay: row {}: {}", row, line);
    }
}

void Autoplayer::keepScore(const LawnView& v) {
    if (v.phase == SeenPhase::Won || v.phase == SeenPhase::Lost) {
        if (talkative_ && v.phase == SeenPhase::Lost) tellLawn(v);
        score_.ended = true;
        score_.won = v.phase == SeenPhase::Won;
        score_.endTime = v.time;
    }
    if (v.phase != SeenPhase::Fight && !score_.ended) return;
    if (mowersAtStart_ < 0) mowersAtStart_ = v.idleMowers;
    if (talkative_ && mowersAtStart_ - v.idleMowers > score_.mowersSpent) {
        engine::log::info("autoplay: {:.1f} s: a mower runs", v.time);
        tellLawn(v);
    }
    score_.mowersSpent = std::max(score_.mowersSpent, mowersAtStart_ - v.idleMowers);
    if (lastSun_ >= 0 && v.sun > lastSun_) score_.sunEarned += v.sun - lastSun_;
    lastSun_ = v.sun;
    for (const SeenCell& c : v.cells) {
        std::string& before = roots_[{c.row, c.col}];
        if (!before.empty() && c.empty()) {
            auto shovel = shovelled_.find({c.row, c.col});
            if (shovel == shovelled_.end() || v.time - shovel->second > kShovelBlame) ++score_.plantsLost;
        }
        before = c.root;
    }
}

}  // namespace app
