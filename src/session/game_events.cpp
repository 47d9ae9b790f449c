#include "session/game_events.h"

#include <algorithm>

namespace game {

GameEvents::Subscription& GameEvents::Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    reset();
    events_ = other.events_;
    type_ = other.type_;
    id_ = other.id_;
    other.events_ = nullptr;
    return *this;
}

void GameEvents::Subscription::reset() {
    if (events_) events_->unsubscribe(type_, id_);
    events_ = nullptr;
}

int GameEvents::deliver(std::type_index type, const void* event) {
    auto it = handlers_.find(type);
    if (it == handlers_.end()) return 0;
    // Handlers may subscribe or unsubscribe while the event goes round: walk a copy of the ids and
    // call each one only while it is still subscribed.
    std::vector<int> ids;
    for (const Handler& h : it->second) ids.push_back(h.id);
    int reached = 0;
    for (int id : ids) {
        std::vector<Handler>& list = handlers_[type];
        auto h = std::find_if(list.begin(), list.end(), [id](const Handler& x) { return x.id == id; });
        if (h == list.end()) continue;
        std::function<void(const void*)> call = h->call;  // the handler may unsubscribe itself
        call(event);
        ++reached;
    }
    return reached;
}

void GameEvents::unsubscribe(std::type_index type, int id) {
    auto it = handlers_.find(type);
    if (it == handlers_.end()) return;
    std::erase_if(it->second, [id](const Handler& h) { return h.id == id; });
}

}  // namespace game
