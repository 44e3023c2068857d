/*
 * Plays a picture card inside the game as an advert. SponsorCardAdverts counts the loading time in
 * poll(), opens a SponsorCardScreen in show() and hands out results in a later poll(). The screen
 * counts its own time in tick() and ends through finish(), whether it ran out, was skipped or was
 * destroyed early. The two meet in shared_: the card's callback holds shared_ and not the adverts
 * object, clears cardOpen and queues the result.
 */
#include "services/SponsorCardAdverts.h"

#include <algorithm>
#include <cmath>

#include "localization/ScreenLanguage.h"
#include "platform/AssetLibrary.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/FrameClock.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/OverlayParts.h"

namespace tavik {

namespace {

constexpr Color kShade{0.03f, 0.03f, 0.06f, 0.86f};
constexpr Color kInk{0.24f, 0.16f, 0.13f, 1.0f};
constexpr Color kBarBack{0.96f, 0.80f, 0.68f, 1.0f};
constexpr Color kBarFill{0.91f, 0.45f, 0.36f, 1.0f};
constexpr Color kSkip{1, 1, 1, 1}; // the button picture's own colours
constexpr float kCardWidth = 960, kCardHeight = 1200;
constexpr float kBarWidth = 760;

bool pictureThere() {
    const Services& s = services();
    return s.resources && s.resources->find(SponsorCardScreen::PICTURE, {".png"});
}

} // namespace

SponsorCardScreen::Texts SponsorCardScreen::texts(std::string_view language) {
    // An unknown language reads as English here, unlike the save and share notes, which fall back
    // to Indonesian.
    const ScreenLanguage::Id id = ScreenLanguage::parse(language).value_or(ScreenLanguage::Id::English);
    using L = ScreenLanguage;
    return {L::pick(id, "Remedial class", "Kelas remedial", "보충 수업"),
            L::pick(id, "Sponsored: a short break, then back to school",
                    "Disponsori: istirahat sebentar, lalu kembali ke sekolah", "후원: 잠깐 쉬고 다시 학교로"),
            L::pick(id, "Skip", "Lewati", "건너뛰기")};
}

Node& SponsorCardScreen::open(World& world, const SponsorCardTiming& timing,
                              std::function<void(AdResult)> report) {
    Node& root = world.createNode({.name = std::string(ROOT_NAME), .active = false});
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    root.markSurvive();
    SponsorCardScreen& screen = root.addComponent<SponsorCardScreen>();
    // Timing and report must be in place before build(), which ends with a tick(): without a
    // report that tick returns at once and the countdown stays blank.
    screen.timing_ = timing;
    screen.report_ = std::move(report);
    screen.build();
    root.setActive(true);
    return root;
}

void SponsorCardScreen::build() {
    using namespace overlay;
    Node& root = node();
    const FontPtr font = screenFont();
    const Texts t = texts(ScreenLanguage::stored());
    Node& shade = child(root, "Shade", stretched());
    image(shade, kShade);
    shade.addComponent<Button>(); // the game below takes no tap while the card plays
    Node& card = child(root, "Card", rectAt({0.5f, 0.5f}, {0, 60}, {kCardWidth, kCardHeight}));
    Image& picture = image(card, {1, 1, 1, 1});
    if (services().assets) picture.setSprite(services().assets->sprite(PICTURE));
    auto centred = [](Label& l) { l.setAlignment(TextAlign::Center, TextVAlign::Middle); };
    centred(
        label(card, "Title", rectAt({0.5f, 1}, {0, -104}, {kCardWidth - 120, 110}), t.title, 64, font, kInk));
    centred(label(card, "Caption", rectAt({0.5f, 0}, {0, 150}, {kCardWidth - 120, 90}), t.caption, 36, font,
                  kInk));
    centred(label(card, "Countdown", rectAt({1, 1}, {-76, -64}, {80, 60}), "", 40, font, kInk));
    Node& bar = child(card, "Progress", rectAt({0.5f, 0}, {0, 70}, {kBarWidth, 26}));
    image(bar, kBarBack);
    // Anchor and pivot are at the left edge and the width starts at 0, so the fill grows to the
    // right as tick() widens it.
    image(child(bar, "Fill", rectAt({0, 0.5f}, {0, 0}, {0, 26}, {0, 0.5f})), kBarFill);
    Button& skipButton =
        button(root, "Skip", rectAt({0.5f, 0}, {0, 130}, {440, 130}), t.skip.c_str(), font, kSkip);
    if (services().assets)
        skipButton.node().getComponent<Image>()->setSprite(services().assets->sprite("IMG/UI/BUTTON_SMALL"));
    // button() names its caption "Label" and leaves it in the default white, so alignment and ink
    // colour are set afterwards.
    if (Node* caption = skipButton.node().find("Label")) {
        Label* l = caption->getComponent<Label>();
        centred(*l);
        l->setColor(kInk);
    }
    skipButton.addListener([this] { skip(); });
    // Hidden before the tick() below, which shows it again at once if skipAfterSeconds is 0.
    skipButton.node().setActive(false);
    tick(); // the first frame already shows the countdown
}

void SponsorCardScreen::tick() {
    // finish() empties report_, so a card that has ended no longer counts time or reacts to keys.
    if (!report_) return;
    const Services& s = services();
    if (s.clock) elapsed_ += s.clock->deltaTime;
    // The end is tested before the back key: a press in the frame where the time runs out still
    // counts as Finished.
    if (elapsed_ >= timing_.cardSeconds) {
        finish(AdResult::Finished);
        return;
    }
    Node& root = node();
    Node* skipNode = root.find("Skip");
    const bool skippable = elapsed_ >= timing_.skipAfterSeconds;
    // The tick that shows the button takes this branch and ignores the back key; the key works
    // from the next tick on.
    if (skipNode && skippable && !skipNode->activeSelf()) {
        skipNode->setActive(true);
    } else if (skippable && s.input && s.input->backPressed) {
        skip(); // the back key skips once the skip button is there, and never before
        return;
    }
    const double left = std::max(0.0, timing_.cardSeconds - elapsed_);
    if (Node* n = root.find("Card/Countdown"))
        n->getComponent<Label>()->setText(std::to_string(int(std::ceil(left))));
    if (Node* fill = root.find("Card/Progress/Fill")) {
        RectTransform rect = fill->rect();
        // After 3 of 15 seconds the bar is 760 * 0.2 = 152 wide. A cardSeconds of 0 does not reach
        // this division, because the test for the end has already returned.
        rect.sizeDelta.x = kBarWidth * float(std::clamp(elapsed_ / timing_.cardSeconds, 0.0, 1.0));
        fill->setRect(rect);
    }
}

void SponsorCardScreen::skip() {
    if (elapsed_ >= timing_.skipAfterSeconds) finish(AdResult::Skipped);
}

// Reports at most once per card. report_ is moved out and cleared before the call, so if the
// callback or the destruction of the node leads back here, the second call finds it empty and
// returns.
void SponsorCardScreen::finish(AdResult result) {
    if (!report_) return;
    auto report = std::move(report_);
    report_ = nullptr;
    report(result);
    if (!node().destroyPending()) node().destroy();
}

void SponsorCardScreen::destroyed() {
    finish(AdResult::Failed); // gone before its end (only when nothing was reported yet)
}

void SponsorCardAdverts::initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    initialized_ = true;
    // The picture is looked up once and the answer kept, so while it is missing isReady() stays
    // false until initialize() runs again and finds it.
    pictureThere_ = pictureThere();
    if (!pictureThere_) log::warning("sponsor card: its picture ", SponsorCardScreen::PICTURE, " is missing");
}

// The placement plays no part: one card, with one loading time, serves them all.
bool SponsorCardAdverts::isReady(const std::string& /*placement*/) const {
    return initialized_ && pictureThere_ && !shared_->cardOpen && loaded_ >= timing_.loadSeconds;
}

void SponsorCardAdverts::show(const std::string& placement, std::function<void(AdResult)> done) {
    World* world = services().world;
    if (!isReady(placement) || !world) {
        // A failure is queued like any other result, so done runs from poll() and not inside
        // show().
        shared_->results.push_back({AdResult::Failed, std::move(done)});
        return;
    }
    // Set before open(), because a card with no time to play can report from the tick() inside
    // build(); setting the flag afterwards would undo the callback's false and block later cards.
    shared_->cardOpen = true;
    loaded_ = 0; // the card is used up: the next one loads again
    SponsorCardScreen::open(*world, timing_, [shared = shared_, done = std::move(done)](AdResult result) {
        shared->cardOpen = false;
        shared->results.push_back({result, done});
    });
}

void SponsorCardAdverts::poll(double dt) {
    // Loading stands still while a card is open and starts from 0 for the next one.
    if (initialized_ && !shared_->cardOpen) loaded_ += dt;
    std::vector<Result> results;
    // The queue is swapped out before the callbacks run, since one of them may call show() and add
    // a result; that one waits for the next poll() and does not disturb this loop.
    results.swap(shared_->results);
    for (Result& r : results)
        if (r.done) r.done(r.result);
}

} // namespace tavik
