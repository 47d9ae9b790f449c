/*
 * Takes the level interface from the level's name through the choice of cards to the start of the
 * fight, and builds the seed cards. initUI schedules SelectCardInit, which opens the card phase
 * and keeps the panel in selectPanel_; startFight later acts through that panel or, without one,
 * begins the fight itself. Cards from fixed names and from picked copies both go through
 * createCard, where cardsFree_ reaches the new ones.
 */
#include "level_play/ui_management.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/card_choose.h"
#include "cards/select_card.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "hud/motion_panel.h"
#include "hud/move_camera.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "ui/text.h"

namespace game {

namespace {

std::vector<PlantInfo> readPlantInfos(engine::Engine& e) {
    std::vector<std::string> problems;
    std::vector<PlantInfo> infos = loadPlantData(e.resources(), problems);
    for (const auto& p : problems) engine::log::error("UIManagement: {}", p);
    return infos;
}

// A null reference and a panel without the component end in the same log line, and the caller
// carries on.
void startPanel(const engine::Ref<engine::GameObject>& panel, const char* which) {
    auto* motion = panel ? panel->getComponent<MotionPanel>() : nullptr;
    if (motion) motion->startMove();
    else engine::log::error("UIManagement: the {} panel has no MotionPanel", which);
}

}  // namespace

void UIManagement::describe(engine::TypeBuilder<UIManagement>& t) {
    t.field("topMotionPanel", &UIManagement::topMotionPanel)
        .field("bottomMotionPanel", &UIManagement::bottomMotionPanel)
        .field("seedBank", &UIManagement::seedBank)
        .field("cardGroup", &UIManagement::cardGroup)
        .field("levelNameText", &UIManagement::levelNameText)
        .method("initUI", &UIManagement::initUI)
        .method("SelectCardInit", &UIManagement::SelectCardInit)
        .method("appearZombie", &UIManagement::appearZombie)
        .method("startFight", &UIManagement::startFight)
        .method("makeCardsFree", &UIManagement::makeCardsFree);
}

void UIManagement::awake() { plantInfos = readPlantInfos(engine()); }

// Answers while it is active, as a lookup of "UI Management" among the active objects would find it.
void UIManagement::onEnable() {
    // The handler assigns what plantInfos holds when asked, so after makeCardsFree the answer has
    // zero costs. It captures this, which is why onDisable drops the subscription.
    plantDataAsked_ = gameSession(engine()).events.subscribe<LevelPlantDataAsked>(
        [this](const LevelPlantDataAsked& ask) { *ask.into = plantInfos; });
}

void UIManagement::onDisable() { plantDataAsked_.reset(); }

void UIManagement::initUI() {
    if (levelNameText) levelNameText->setText(gameSession(engine()).levelData.levelName);
    else engine::log::error("UIManagement: no level name text");
    // Scheduled by the name that describe registers, so the two strings have to change together.
    invoke("SelectCardInit", kCardPhaseDelay);
}

void UIManagement::SelectCardInit() {
    if (cardGroup) cardGroup->setActive(true);
    // Set before the panel is loaded: the phase counts as open even when the template is missing
    // and selectPanel_ stays null.
    cardPhaseOpen_ = true;
    startPanel(topMotionPanel, "top");
    engine::GameObject* canvas = gameObject().scene().find("TopCanvas");
    if (!canvas) engine::log::error("UIManagement: no \"TopCanvas\" for the card selection panel");
    std::string error;
    auto panelTemplate = engine().resources().loadTemplate(kSelectCardPath, &error);
    if (!panelTemplate) return engine::log::error("UIManagement: no card selection panel ({})", error);
    selectPanel_ = engine().instantiate(*panelTemplate, {3.3f, -5, 0}, {}, canvas);
    if (selectPanel_) selectPanel_->sendMessage("startMove");
}

void UIManagement::appearZombie() { startPanel(bottomMotionPanel, "bottom"); }

void UIManagement::startFight() {
    if (confirmed_) return;
    confirmed_ = true;
    if (selectPanel_) {
        // Returning here keeps the fallback below from beginning the fight a second time.
        if (auto* confirm = selectPanel_->getComponentInChildren<SelectedCardButton>(true)) return confirm->SelectedCard();
        engine::log::error("UIManagement: the card selection panel has no confirm button; the fight begins at once");
    }
    engine::Scene& scene = gameObject().scene();
    engine::GameObject* manager = scene.find("Game Management");
    auto* gm = manager ? manager->getComponent<GameManagement>() : nullptr;
    // Checked before the camera is touched, so without a manager no pan starts. A missing camera
    // or pan, by contrast, does not hold up awakeAll.
    if (!gm) return engine::log::error("UIManagement: no \"Game Management\" to begin the fight");
    if (engine::GameObject* camera = scene.find("Main Camera"))
        if (auto* pan = camera->getComponent<moveCamera>()) {
            pan->setEnabled(true);
            pan->moveleft = true;
        }
    gm->awakeAll();
}

Card* UIManagement::createCard(engine::GameObject& group, const PlantInfo& info) {
    engine::GameObject* o = engine().instantiate(kCardPath, {}, {}, &group);
    Card* card = o ? o->getComponent<Card>() : nullptr;
    if (!card) {
        engine::log::error("UIManagement: the card template \"{}\" gives no Card", kCardPath);
        if (o) engine().scene().destroy(o);
        return nullptr;
    }
    card->init(info);
    // Comes after init so that the zero cost and cooling are written last.
    if (cardsFree_) applyFreeRule(*card);
    return card;
}

std::vector<engine::Ref<Card>> UIManagement::fixedCards(engine::GameObject& group, const std::vector<std::string>& names) {
    // Counting down keeps the remaining indices valid even if a child leaves the list at once;
    // three children are visited as 2, 1, 0, and an empty group skips the body.
    for (size_t i = group.childCount(); i-- > 0;) engine().scene().destroy(group.child(i));
    // Read afresh, so a level's changes to the shared records do not leak into the fixed set.
    std::vector<PlantInfo> infos = readPlantInfos(engine());
    // The records just read carry the file's costs again, so the free rule has to be put on them
    // too.
    if (cardsFree_)
        for (auto& info : infos) info.needSun = 0, info.cooling = 0;
    std::vector<engine::Ref<Card>> cards;
    for (const std::string& name : names) {
        // The first record with exactly this name is taken. Three names with one unknown give two
        // cards in list order, and a repeated name gives a card each time.
        auto it = std::find_if(infos.begin(), infos.end(), [&](const PlantInfo& p) { return p.name == name; });
        if (it == infos.end()) {
            engine::log::error("UIManagement: the fixed card \"{}\" has no plant record; no card for it", name);
            continue;
        }
        if (Card* c = createCard(group, *it)) cards.emplace_back(c);
    }
    return cards;
}

void UIManagement::applyFreeRule(Card& card) const {
    card.cardInfo.needSun = 0;
    card.coolingTime = 0;
    if (card.sunText) card.sunText->setText("0");
    card.updateSunEnough(true);
}

// The flag covers cards made later by createCard, the records cover whoever asks for plant data
// afterwards, and the loop covers cards already in the group. Without a card group the first two
// still take effect.
void UIManagement::makeCardsFree() {
    cardsFree_ = true;
    // Cards built later from these records are free as well.
    for (auto& info : plantInfos) info.needSun = 0, info.cooling = 0;
    if (!cardGroup) return;
    for (engine::GameObject* child : cardGroup->children())
        if (auto* card = child->getComponent<Card>()) applyFreeRule(*card);
}

}  // namespace game

namespace game {

// A picked copy is a child carrying the selection screen's CardChoose; other children stay.
std::vector<engine::Ref<Card>> UIManagement::cardsFromPicks(engine::GameObject& group) {
    // Picks and their records are gathered first because createCard adds children to the very
    // group being walked.
    std::vector<engine::GameObject*> picks;
    std::vector<PlantInfo> infos;
    for (engine::GameObject* child : group.children()) {
        // A copy already marked for destruction can still be listed, and would otherwise yield a
        // second card.
        if (child->destroyRequested()) continue;
        if (auto* pick = child->getComponent<CardChoose>()) {
            picks.push_back(child);
            infos.push_back(pick->cardInfo);
        }
    }
    std::vector<engine::Ref<Card>> cards;
    for (size_t i = 0; i < picks.size(); ++i) {
        // infos[i] belongs to picks[i]. The pick goes even when no card could be made, so the
        // result may be shorter than the picks.
        if (Card* card = createCard(group, infos[i])) cards.emplace_back(card);
        engine().scene().destroy(picks[i]);
    }
    return cards;
}

}  // namespace game
