/*
 * Shows the achievements as a paged screen built from nodes in code. Opening it creates the root,
 * hands over the rows and builds every row of every page once; after that, refresh alone writes
 * texts, colours, bars and visibility from rows_ and page_. The two halves are tied together by
 * node names, so a name changed in build must change in refresh as well. The Close button and the
 * back input both end in destroying the root.
 */
#include "services/AchievementsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/AssetLibrary.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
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

constexpr float kRowWidth = 960;
constexpr float kRowHeight = 130;
// The row height of 130 plus a gap of 12.
constexpr float kRowPitch = 142;
constexpr float kListTop = 250;
constexpr float kBarWidth = 400;

constexpr Color kShade{0.04f, 0.04f, 0.07f, 0.92f};
constexpr Color kRowUnlocked{0.18f, 0.42f, 0.28f, 1.0f};
constexpr Color kRowLocked{0.20f, 0.20f, 0.24f, 1.0f};
constexpr Color kTextUnlocked = overlay::TEXT;
constexpr Color kTextLocked{0.62f, 0.62f, 0.66f, 1.0f};
constexpr Color kBarBack{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kBarFill{0.95f, 0.75f, 0.25f, 1.0f};

using overlay::button;
using overlay::child;
using overlay::image;
using overlay::label;
using overlay::rectAt;
using overlay::stretched;

// Pads to two digits, so index 7 gives "Row07" and 100 gives "Row100". The buffer holds any int.
// Both build and refresh must get their row names from here.
std::string rowName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "Row%02d", index);
    return name;
}

} // namespace

Node& AchievementsOverlay::open(World& world, std::vector<AchievementsOverlayRow> rows) {
    // The root starts inactive and is switched on last, so a half-built screen is never active.
    // The rows must be in place before build, which sizes the list by them.
    Node& root = world.createNode({.name = std::string(ROOT_NAME), .active = false});
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    root.markSurvive();
    AchievementsOverlay& overlay = root.addComponent<AchievementsOverlay>();
    overlay.rows_ = std::move(rows);
    overlay.build();
    root.setActive(true);
    return root;
}

void AchievementsOverlay::build() {
    Node& root = node();
    FontPtr font = overlay::screenFont();
    image(child(root, "Shade", stretched()), kShade);
    label(root, "Header", rectAt({0.5f, 1}, {0, -110}, {kRowWidth, 90}), "Achievements", 64, font);
    label(root, "Summary", rectAt({0.5f, 1}, {0, -190}, {kRowWidth, 50}), "", 36, font, kTextLocked);
    float listHeight = ROWS_PER_PAGE * kRowPitch;
    Node& list =
        child(root, "List", rectAt({0.5f, 1}, {0, -kListTop - listHeight / 2}, {kRowWidth, listHeight}));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        // Slot 0 lies at -65, slot 1 at -207, slot 2 at -349. Rows of different pages share the
        // same slots, which works because refresh activates those of one page only.
        float y = -((i % ROWS_PER_PAGE) * kRowPitch + kRowHeight / 2);
        Node& row =
            child(list, rowName(i).c_str(), rectAt({0.5f, 1}, {0, y}, {kRowWidth, kRowHeight}), false);
        image(row, kRowLocked);
        label(row, "Title", rectAt({0, 1}, {24, -16}, {680, 56}, {0, 1}), "", 40, font);
        label(row, "Status", rectAt({1, 1}, {-24, -16}, {220, 56}, {1, 1}), "", 34, font);
        // Decided once, at building time: setRows creates no nodes, so a row that starts without
        // steps has no place to show them later.
        if (rows_[i].totalSteps > 0) {
            label(row, "Steps", rectAt({0, 0}, {24, 14}, {400, 44}, {0, 0}), "", 32, font);
            Node& bar = child(row, "StepsBar", rectAt({1, 0}, {-24, 26}, {kBarWidth, 18}, {1, 0}));
            image(bar, kBarBack);
            // The fill starts with no width and is anchored at the left, so that refresh can grow
            // it to the right.
            image(child(bar, "Fill", rectAt({0, 0.5f}, {0, 0}, {0, 18}, {0, 0.5f})), kBarFill);
        }
    }
    label(root, "Page", rectAt({0.5f, 0}, {0, 110}, {240, 70}), "", 40, font);
    button(root, "Previous", rectAt({0.5f, 0}, {-330, 110}, {240, 110}), "Previous", font)
        .addListener([this] { showPage(page_ - 1); });
    button(root, "Next", rectAt({0.5f, 0}, {330, 110}, {240, 110}), "Next", font).addListener([this] {
        showPage(page_ + 1);
    });
    button(root, "Close", rectAt({1, 1}, {-110, -110}, {180, 90}), "Close", font).addListener([this] {
        close();
    });
    // Has to come before refresh, which returns at once while this is false and would leave the
    // labels blank.
    built_ = true;
    refresh();
}

// Row i of the new list is written into the nodes of row i, so the order must match the first list
// as well as the count. The page being shown is kept.
void AchievementsOverlay::setRows(std::vector<AchievementsOverlayRow> rows) {
    if (rows.size() != rows_.size()) {
        log::error("achievements screen: ", rows.size(), " rows for a screen of ", rows_.size(), "; ignored");
        return;
    }
    rows_ = std::move(rows);
    refresh();
}

// Rounds up, so one row more than a full page needs a second page. An empty list still counts as
// one page, which keeps the upper bound in showPage from falling below 0.
int AchievementsOverlay::pageCount() const {
    return std::max(1, (static_cast<int>(rows_.size()) + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
}

void AchievementsOverlay::showPage(int page) {
    // The buttons pass page_ - 1 or page_ + 1 without a check and rely on this clamp.
    page_ = std::clamp(page, 0, pageCount() - 1);
    refresh();
}

std::string AchievementsOverlay::statusText(const AchievementsOverlayRow& row) {
    return row.unlocked ? "Unlocked" : "Locked";
}

// The count is shown as it stands, while the bar is limited: 12 of 10 reads "12 / 10 steps" beside
// a full bar.
std::string AchievementsOverlay::stepsText(const AchievementsOverlayRow& row) {
    if (row.totalSteps <= 0) return {};
    return std::to_string(row.steps) + " / " + std::to_string(row.totalSteps) + " steps";
}

void AchievementsOverlay::refresh() {
    if (!built_) return;
    Node& root = node();
    Node* list = root.find("List");
    int unlocked = 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const AchievementsOverlayRow& r = rows_[i];
        // Counted before the page is considered, so the summary covers all rows and not just the
        // visible ones.
        unlocked += r.unlocked ? 1 : 0;
        Node* row = list ? list->find(rowName(i)) : nullptr;
        if (!row) continue;
        row->setActive(i / ROWS_PER_PAGE == page_);
        if (auto* bg = row->getComponent<Image>()) bg->setColor(r.unlocked ? kRowUnlocked : kRowLocked);
        Color text = r.unlocked ? kTextUnlocked : kTextLocked;
        if (Node* n = row->find("Title")) {
            n->getComponent<Label>()->setText(r.title);
            n->getComponent<Label>()->setColor(text);
        }
        if (Node* n = row->find("Status")) {
            n->getComponent<Label>()->setText(statusText(r));
            n->getComponent<Label>()->setColor(text);
        }
        if (Node* n = row->find("Steps")) n->getComponent<Label>()->setText(stepsText(r));
        if (Node* fill = row->find("StepsBar/Fill")) {
            // Dividing as floats keeps the fraction: 3 of 4 steps gives 0.75 and a fill 300 wide,
            // where whole numbers would give 0.
            float fraction =
                r.totalSteps > 0 ? std::clamp(float(r.steps) / float(r.totalSteps), 0.0f, 1.0f) : 0;
            RectTransform rect = fill->rect();
            rect.sizeDelta.x = kBarWidth * fraction;
            fill->setRect(rect);
        }
    }
    if (Node* n = root.find("Summary"))
        n->getComponent<Label>()->setText(std::to_string(unlocked) + " of " + std::to_string(rows_.size()) +
                                          " unlocked");
    if (Node* n = root.find("Page"))
        n->getComponent<Label>()->setText(std::to_string(page_ + 1) + " / " + std::to_string(pageCount()));
    // On a single page both buttons are off, as page_ is then the first and the last.
    if (Node* n = root.find("Previous")) n->getComponent<Button>()->setInteractable(page_ > 0);
    if (Node* n = root.find("Next")) n->getComponent<Button>()->setInteractable(page_ + 1 < pageCount());
}

void AchievementsOverlay::close() {
    // The button and the back input can both ask for this before the node is gone; the test keeps
    // the second request from destroying it again.
    if (!node().destroyPending()) node().destroy();
}

void AchievementsOverlay::tick() {
    // The input service may be absent, in which case only the button closes the screen.
    const Input* input = services().input;
    if (input && input->backPressed) close();
}

} // namespace tavik
