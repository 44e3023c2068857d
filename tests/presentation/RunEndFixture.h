#pragma once
// The fixture of the run-end tests: a male player in a semester whose script (and the next
// one's) the test writes, played to a game over, and the readers of the result screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "presentation/GameOverController.h"
#include "record/GAME_OVER.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik::testing {

constexpr const char* RESULT = "InGameMenu/GameOverPanel";
constexpr const char* CARD = "InGameMenu/GameOverPanel/Panel/";
constexpr LocalDateTime TODAY{2026, 12, 24, 9, 0, 0};

class RunEnd : public InGame {
protected:
    // A male player in `semester`, whose script (and the next one's, if given) is ours.
    // `options` gives the rest of the game (its HTTP client, its adverts).
    void play(const std::string& name, int semester, const std::string& first, const std::string& next = "",
              const std::string& language = "English", InGameOptions options = {}) {
        root_ = scriptedAssets(name);
        writeScript(root_, language + "/COWOK_SEMESTER_" + std::to_string(semester), first);
        if (!next.empty()) {
            const std::string after = semester < StoryEngine::LAST_SEMESTER
                                          ? "COWOK_SEMESTER_" + std::to_string(semester + 1)
                                          : "COWOK_JOMBLO_ENDING";
            writeScript(root_, language + "/" + after, next);
        }
        options.assets = root_;
        options.language = language;
        options.semester = semester;
        start(options);
        rt->device().setNow(TODAY);
        ASSERT_TRUE(untilPresented());
    }
    // Semester 2 of a script whose first answer sends money out of its band.
    static std::string gameOverScript() {
        return storytest::script({storytest::row({{"EventID", "1.000000"},
                                                  {"NextEventID", "2.000000"},
                                                  {"Question", "Buy it all?"},
                                                  {"MON_1", -60}}),
                                  storytest::row({{"EventID", "2.000000"}, {"Question", "Later"}})});
    }
    void playToGameOver(const std::string& name, const std::string& language = "English",
                        InGameOptions options = {}) {
        play(name, 2, gameOverScript(), "", language, options);
        tapAnswer(0);
        ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    }
    // The last day of a semester, with academics `academics`: its answer ends the semester.
    void endSemesterWith(int academics) {
        record().Day = 60;
        record().Stats[2] = academics;
        tapAnswer(0);
    }
    std::string text(const std::string& path) const { return at(path)->getComponent<Label>()->text(); }
    std::string sprite(const std::string& path) const {
        const SpritePtr& s = at(path)->getComponent<Image>()->sprite();
        return s && s->texture ? s->texture->path : std::string();
    }
    bool interactable(const std::string& path) const {
        return at(path)->getComponent<Button>()->interactable();
    }
    const GameOverData& resultRow(GAME_OVER cause) const {
        for (const GameOverData& r : menu->gameOverController()->_gameOverDatas)
            if (r.Condition == cause) return r;
        throw std::runtime_error("no row");
    }
    const WinData& resultRow(WinType ending) const {
        for (const WinData& r : menu->gameOverController()->_gamewinDatas)
            if (r.Condition == ending) return r;
        throw std::runtime_error("no row");
    }
    std::string shownId() { return game->gameplay_activeEvent().EventID.value_or(""); }
    bool atMainMenu() {
        return rt->runUntil([&] { return game->stateManager_currentState == GameController::STATE_MAINMENU; },
                            600);
    }
    std::filesystem::path root_;
};

} // namespace tavik::testing
