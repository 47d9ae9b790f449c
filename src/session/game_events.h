// GameEvents: what the lower parts of the game (zombies, the lawn, the waves) tell the parts above
// them (the wave controller, the level) without calling up into them. Delivery is synchronous, in
// the order of subscription, at the point where the event is raised: whatever a handler does happens
// in the same frame and at the same moment as the call the event stands for.
// A Subscription ends with its owner (a component keeps it as a member); a handler removed while an
// event is being delivered is not called after its removal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Card;

// A zombie counted by the wave controller has died (once per zombie).
struct ZombieDied {};
// A zombie has reached the line behind the last mower: the level is lost.
struct ZombieReachedHouse {};
// The schedule is over and nothing counted is alive: the level is won.
struct WavesCleared {};
// A zombie calls others onto the lawn, as the wave controller sends them in.
struct SummonZombies {
    int number = 0;
    std::string name;  // the wave controller's name for the kind
};
// A seed card was pressed: it becomes the card in hand.
struct CardPicked {
    Card* card = nullptr;
};
// The caption "StartPlant" has been shown: the fight's interface comes up (its music, the pause
// button, the seed cards, the zombies' panel) from the objects the caption names.
struct FightInterfaceDue {
    engine::GameObject* uiManagement = nullptr;
    engine::GameObject* cardGroup = nullptr;
    engine::GameObject* pauseButton = nullptr;
};
// The card selection panel has slid away: the fight begins.
struct SelectionPanelAway {};
// Something the player tried is refused; the level shows `text` as a caution.
struct CautionAsked {
    std::string text;
};

class GameEvents {
public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { reset(); }
        void reset();

    private:
        friend class GameEvents;
        Subscription(GameEvents* events, std::type_index type, int id) : events_(events), type_(type), id_(id) {}
        GameEvents* events_ = nullptr;
        std::type_index type_ = typeid(void);
        int id_ = 0;
    };

    template <class E>
    [[nodiscard]] Subscription subscribe(std::function<void(const E&)> handler) {
        const int id = ++lastId_;
        handlers_[typeid(E)].push_back({id, [h = std::move(handler)](const void* e) { h(*static_cast<const E*>(e)); }});
        return Subscription(this, typeid(E), id);
    }

    // Delivers `event` to every handler subscribed to its type; the number of handlers reached.
    template <class E>
    int raise(const E& event) {
        return deliver(typeid(E), &event);
    }

private:
    struct Handler {
        int id;
        std::function<void(const void*)> call;
    };
    int deliver(std::type_index type, const void* event);
    void unsubscribe(std::type_index type, int id);

    std::unordered_map<std::type_index, std::vector<Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace game
