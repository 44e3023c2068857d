#pragma once
// The local games service's achievements screen: a canvas over everything that lists every
// achievement with its title, unlocked or locked, and the steps of the counted ones, ten rows a
// page. It is made of the runtime's own nodes and widgets, so any backend draws it and tests
// read it headless. The back key or the close button closes it.
//
//   GamesService_Achievements           Canvas (over every screen), survives scene changes
//     Shade                              Image: dims and blocks the game below
//     Header, Summary                    Label: "Achievements", "3 of 50 unlocked"
//     List/Row00 ... List/Row49          Image; children Title, Status ("Unlocked" / "Locked"),
//                                        and for counted ones Steps ("2 / 5 steps"), StepsBar/Fill
//     Previous, Page, Next, Close        Buttons (with a Label each) and the page Label "1 / 5"
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tavik {

class World;

struct AchievementsOverlayRow {
    std::string id;
    std::string title;
    bool unlocked = false;
    int steps = 0;
    int totalSteps = 0; // 0: not a counted achievement

    bool operator==(const AchievementsOverlayRow&) const = default;
};

class AchievementsOverlay : public Component {
public:
    static constexpr std::string_view ROOT_NAME = "GamesService_Achievements";
    static constexpr int ROWS_PER_PAGE = 10;
    static constexpr int SORT_ORDER = 10000; // above every screen of the game

    // Builds the screen as a new root of the world and returns that root.
    static Node& open(World& world, std::vector<AchievementsOverlayRow> rows);

    // Rewrites the rows (the service calls it when a report lands while the screen is open).
    void setRows(std::vector<AchievementsOverlayRow> rows);
    const std::vector<AchievementsOverlayRow>& rows() const { return rows_; }
    int page() const { return page_; }
    int pageCount() const;
    void showPage(int page);
    void close();

    // The texts a row shows, as the screen writes them.
    static std::string statusText(const AchievementsOverlayRow& row);
    static std::string stepsText(const AchievementsOverlayRow& row);

protected:
    void tick() override;

private:
    void build();
    void refresh();

    std::vector<AchievementsOverlayRow> rows_;
    int page_ = 0;
    bool built_ = false;
};

} // namespace tavik
