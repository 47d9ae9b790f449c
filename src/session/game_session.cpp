/*
 * Fetches the session from the engine's own attachments, not a global.
 */
#include "session/game_session.h"

#include "engine.h"

namespace game {

GameSession& gameSession(engine::Engine& engine) { return engine.attachments().get<GameSession>(); }

}  // namespace game
