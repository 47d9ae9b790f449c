/*
 * Carries out the confirmation of the card selection and draws longer text as separate lines. On
 * the first press SelectedCardButton starts the camera's pan, then the panel's slide, then covers
 * the picked cards and switches its button off. TextLines works independently: each update
 * compares the Text with the copy it last split and rewrites the child lines when they differ.
 */
#include "cards/select_card.h"

#include "audio/audio_source.h"
#include "cards/card_choose.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "hud/motion_select_card.h"
#include "hud/move_camera.h"
#include "io/log.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace game {

namespace {
// Finds the camera by name on each call. A missing object or component is logged and nothing is
// thrown here, so the confirmation goes on with its other steps.
void panBack(engine::Scene& scene, const char* cameraName) {
    engine::GameObject* camera = scene.find(cameraName);
    auto* pan = camera ? camera->getComponent<moveCamera>() : nullptr;
    if (!pan) return engine::log::error("no moveCamera on \"{}\" to pan back to the lawn", cameraName);
    pan->setEnabled(true);
    pan->moveleft = true;
}
}  // namespace

void SelectedCardButton::describe(engine::TypeBuilder<SelectedCardButton>& t) {
    t.field("seletedCard", &SelectedCardButton::seletedCard)
        .field("CG", &SelectedCardButton::CG)
        .method("SelectedCard", &SelectedCardButton::SelectedCard);
}

void SelectedCardButton::SelectedCard() {
    // This flag, not the button's state, stops a repeat, so it also holds when the object has no
    // Button to switch off.
    if (confirmed_) return;
    confirmed_ = true;
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    engine::Scene& scene = gameObject().scene();
    panBack(scene, "Main Camera");
    auto* slide = seletedCard ? seletedCard->getComponent<MotionSelectCard>() : nullptr;
    if (slide) slide->ElseMove();
    else engine::log::error("SelectedCardButton: no selection panel to slide away");
    CG = engine::Ref<engine::GameObject>(scene.find("Card Group"));
    if (engine::GameObject* group = CG.get())
        for (engine::GameObject* c : group->children())
            if (auto* card = c->getComponent<CardChoose>()) card->setCover(true);
    if (auto* button = getComponent<engine::Button>()) button->setInteractable(false);
}

void SelectCard::describe(engine::TypeBuilder<SelectCard>& t) { t.method("SelectedCard", &SelectCard::SelectedCard); }

void SelectCard::SelectedCard() { panBack(gameObject().scene(), "Camera"); }

void TextLines::describe(engine::TypeBuilder<TextLines>& t) {
    t.field("lineChars", &TextLines::lineChars).field("lineHeight", &TextLines::lineHeight);
}

namespace {
// The length of the UTF-8 sequence starting with byte `c` (1 for a stray continuation byte).
size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    // Bytes from 0xF8 up also land here and give 1, so split() moves forward even on bytes that
    // start no valid sequence.
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

// Expects one whole character as split() cuts it, because many of the marks take several bytes.
bool closingMark(const std::string& ch) {
    static const char* const kMarks[] = {"，", "。", "；", "：", "！", "？", "、", "”", "）", "…", ",", ".", ";", ":", "!", "?", ")"};
    for (const char* m : kMarks)
        if (ch == m) return true;
    return false;
}
}  // namespace

std::vector<std::string> TextLines::split(const std::string& text, int lineChars) {
    std::vector<std::string> lines;
    std::string line;
    int count = 0;
    int most = lineChars > 0 ? lineChars : 1;
    for (size_t i = 0; i < text.size();) {
        // Capped at the bytes left, so a sequence broken off by the end of the text gives a
        // shorter piece and `i` never passes the end.
        size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string ch = text.substr(i, n);
        i += n;
        // A newline closes the line even when it is empty: "a\n\nb" gives "a", "" and "b". One at
        // the very end adds no extra line.
        if (ch == "\n") {
            lines.push_back(std::move(line));
            line.clear();
            count = 0;
            continue;
        }
        // The break is decided before the character is added, so closing marks may push a line
        // over the limit. With a limit of 3, "abc,d" becomes "abc," and "d".
        if (count >= most && !closingMark(ch)) {
            lines.push_back(std::move(line));
            line.clear();
            count = 0;
        }
        line += ch;
        ++count;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void TextLines::update() {
    auto* source = getComponent<engine::Text>();
    // `built_` lets the first pass run even for an empty Text, which would otherwise equal the
    // initial `shown_` and leave text in existing children.
    if (!source || (built_ && source->text == shown_)) return;
    built_ = true;
    shown_ = source->text;
    std::vector<std::string> lines = split(shown_, lineChars);
    engine::Scene& scene = gameObject().scene();
    // Runs to the larger of the two counts: missing children are created, and surplus ones from a
    // longer text are blanked rather than removed.
    for (size_t i = 0; i < std::max(lines.size(), gameObject().childCount()); ++i) {
        engine::GameObject* o = gameObject().child(i);
        if (!o) {
            o = &scene.createObject("Line" + std::to_string(i), &gameObject());
            auto* rect = o->addComponent<engine::RectTransform>();
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0, 1};
            rect->sizeDelta = {0, lineHeight};
            rect->anchoredPosition = {0, -lineHeight * static_cast<float>(i)};
            auto* t = o->addComponent<engine::Text>();
            // The style is copied at creation only; a reused line keeps what it has.
            t->fontSize = source->fontSize;
            t->color = source->color;
            t->alignment = source->alignment;
        }
        if (auto* t = o->getComponent<engine::Text>()) t->setText(i < lines.size() ? lines[i] : std::string());
    }
}

}  // namespace game
