#include "devtools/ScreenPlay.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <thread>
#include <unistd.h>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "menus/MainMenuController.h"
#include "platform/Animator.h"
#include "platform/InputField.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/RandomSource.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/headless/HeadlessRuntime.h"
#include "presentation/ContentErrorPanel.h"
#include "presentation/DialogueBox.h"
#include "presentation/InGameMenuController.h"
#include "record/GAME_OVER.h"
#include "record/RecordInvariants.h"
#include "record/SaveDataHelper.h"
#include "services/checkConnectionClass.h"
#include "story/CarefulPolicy.h"
#include "story/RomancePolicy.h"

namespace tavik {

namespace fs = std::filesystem;

namespace {

constexpr const char* MENU = "UI_MainMenu/Canvas/Panels/";
constexpr const char* PLAY = "UI_InGameMenu/InGameMenu/";
constexpr const char* BOX = "UI_InGameMenu/InGameMenu/InGamePanel/DialogBox/";
constexpr const char* TUTORIAL = "UI_InGameMenu/InGameMenu/PanelTutorial/";
constexpr const char* RESULT = "UI_InGameMenu/InGameMenu/GameOverPanel";
constexpr const char* SEQUENCE = "UI_InGameMenu/InGameMenu/NextSemester";
constexpr double MENU_FADE_SECONDS = 1.6;

std::string dumped(const json::Ordered& value) {
    return value.dump(-1, ' ', false, json::Ordered::error_handler_t::replace);
}

json::Ordered textOrNull(const std::optional<std::string>& text) {
    return text ? json::Ordered(*text) : json::Ordered(nullptr);
}

// A data folder of its own for a fresh play, removed when the play ends.
class ScratchFolder {
public:
    ScratchFolder() {
        static int count = 0;
        path_ = fs::temp_directory_path() /
                ("tavik-play-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The kill soak's view of the disk: wraps the game's store and, at every frame's end, says which
// record has reached the disk (once the store has no commit left in flight) and which one it is
// about to hand over. Each line is flushed before the store moves on, so a soak that kills the
// process knows every record the file may hold.
class AnnouncingStore final : public PreferenceStore {
public:
    AnnouncingStore(std::unique_ptr<PreferenceStore> inner, std::ostream& out)
        : inner_(std::move(inner)), out_(out), durable_(dynamic_cast<SqlitePreferenceStore*>(inner_.get())) {
        handed_ = ScreenPlay::recordHash(inner_->get(SaveDataHelper::SaveDataName));
        saved_ = handed_; // what the file held when it was opened
    }
    std::optional<std::string> get(std::string_view key) const override { return inner_->get(key); }
    void set(std::string_view key, std::string_view value) override { inner_->set(key, value); }
    void deleteAll() override { inner_->deleteAll(); }
    void endFrame() override {
        noteSaved();
        noteHanding();
        inner_->endFrame();
    }
    void flush() override {
        noteHanding();
        inner_->flush();
        noteSaved();
    }
    // Waits, as a frame of the real game would, for the writer to commit what it was handed (a
    // disk that does not take it within a few seconds is left to go on), then says so.
    void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (durable_ && durable_->hasUncommittedChanges() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        noteSaved();
    }

private:
    void noteHanding() {
        std::string now = ScreenPlay::recordHash(inner_->get(SaveDataHelper::SaveDataName));
        if (now == handed_) return;
        handed_ = now;
        out_ << dumped(json::Ordered{{"handing", now}}) << std::endl;
    }
    void noteSaved() {
        if (saved_ == handed_ || (durable_ && durable_->hasUncommittedChanges())) return;
        saved_ = handed_;
        out_ << dumped(json::Ordered{{"saved", saved_}}) << std::endl;
    }

    std::unique_ptr<PreferenceStore> inner_;
    std::ostream& out_;
    SqlitePreferenceStore* durable_;
    std::string handed_, saved_;
};

class Player {
public:
    Player(const ScreenPlayOptions& options, std::ostream& out, std::ostream& err, ScreenPlayResult& result)
        : o_(options), out_(out), err_(err), result_(result), random_(options.seed),
          romance_(options.romance) {}

    int run(const fs::path& dataDir) {
        prefs_ = openPreferenceStore(dataDir);
        if (o_.reportSaves) {
            auto announcing = std::make_unique<AnnouncingStore>(std::move(prefs_), out_);
            announcing_ = announcing.get();
            prefs_ = std::move(announcing);
        }
        rt_ = std::make_unique<HeadlessRuntime>(HeadlessOptions{
            .assetRoot = o_.assets, .dataDir = dataDir, .seed = o_.seed, .prefs = prefs_.get()});
        if (o_.storySeed) GameController::requestStorySeed(*o_.storySeed);
        if (o_.gender == "CEWEK") {
            err_ << "tavik-story play: the registration form refuses the female gender, as the game does; "
                    "the run starts through the developer start\n";
            GameController::requestNewRun({o_.name, o_.gender, 1, o_.language});
            developerStart_ = true;
        }
        if (!bootGame(*rt_)) {
            err_ << "tavik-story play: the game cannot start from " << o_.assets.string() << "\n";
            return ScreenPlay::EXIT_FAILED;
        }
        game_ = GameController::Instance();
        if (!game_) {
            err_ << "tavik-story play: the game has no GameController\n";
            return ScreenPlay::EXIT_FAILED;
        }
        if (!toPlay()) return stuck();
        return play();
    }

private:
    // ---- the screens before play ----

    bool toPlay() {
        if (!until([&] {
                return state() == GameController::STATE_MAINMENU || state() == GameController::STATE_GAMEPLAY;
            }))
            return false;
        if (developerStart_) // the main menu takes it up on its first frame
            return until([&] { return state() == GameController::STATE_GAMEPLAY; }) && loaded();
        if (!loaded()) return false;
        if (MainMenuController::resumable(record())) {
            if (!until([&] { return shown(std::string(MENU) + "panelMainMenu"); }, true)) return false;
            if (!switchLanguage()) return false;
            if (o_.reportSaves)
                print(json::Ordered{{"menu", "continue"}, {"event", record().CurrentEventID}});
            if (!tapWhenShown(std::string(MENU) + "panelMainMenu/Continue")) return false;
            if (!tapWhenShown(std::string(MENU) + "panelStatus/Card/Go")) return false;
        } else {
            if (shown(std::string(MENU) + "panelLanguage") &&
                !tapWhenShown(std::string(MENU) + "panelLanguage/Panel/" + o_.language))
                return false;
            // The first menu of a start plays its scroll to the end; later ones skip it on a tap.
            if (!until([&] { return shown(std::string(MENU) + "panelMainMenu"); }, true)) return false;
            if (!switchLanguage()) return false;
            if (o_.reportSaves) print(json::Ordered{{"menu", "new"}});
            if (!tapWhenShown(std::string(MENU) + "panelMainMenu/NewGame")) return false;
            if (!until([&] { return state() == GameController::STATE_REGISTER; }) || !loaded()) return false;
            tap("Root/Form/NameInput");
            if (auto* field = node("Root/Form/NameInput")->getComponent<InputField>()) field->insert(o_.name);
            tap("Root/Form/Male");
            tap("Root/Form/Submit");
        }
        return until([&] { return state() == GameController::STATE_GAMEPLAY; }) && loaded();
    }

    // The settings panel's language buttons, then its back button; the record saves at once.
    bool switchLanguage() {
        if (!o_.switchLanguage) return true;
        const std::string panel = std::string(MENU) + "panelSetting/Panel/";
        if (!tapWhenShown(std::string(MENU) + "panelMainMenu/Settings")) return false;
        if (!tapWhenShown(panel + *o_.switchLanguage)) return false;
        if (o_.reportSaves) print(json::Ordered{{"language", *o_.switchLanguage}});
        return tapWhenShown(panel + "Back") &&
               until([&] { return shown(std::string(MENU) + "panelMainMenu"); }, true);
    }

    // The loading screen is gone: taps reach the screen under it.
    bool loaded() {
        return until([&] { return !game_->loadingRoot() || !game_->loadingRoot()->activeInHierarchy(); });
    }

    // ---- play ----

    int play() {
        progress();
        while (true) {
            rt_->runFrames(1);
            notePending();
            if (seconds() - lastProgress_ > ScreenPlay::STUCK_SECONDS) return stuck();
            if (ContentErrorPanel* error = ContentErrorPanel::find(rt_->world())) {
                // a script or screen that cannot load: the game says why and waits for the player
                err_ << "tavik-story play: " << error->message() << "\n";
                return ScreenPlay::EXIT_FAILED;
            }
            if (shown(RESULT)) {
                if (auto end = result()) return finish(*end);
                continue;
            }
            watchSequence();
            if (shown(std::string(PLAY) + "PanelRate")) {
                // the rate prompt of every third start: closed without an answer, so the
                // record (and the next play) stays as the story left it; it may open over the
                // tutorial, whose buttons it covers
                tap(std::string(PLAY) + "PanelRate/Panel/Close");
                continue;
            }
            if (shown(std::string(PLAY) + "PanelTutorial")) {
                readTutorial();
                continue;
            }
            if (shown(std::string(PLAY) + "PanelAlertUjian")) {
                if (!alertShown_) print(json::Ordered{{"alert", "exam"}});
                alertShown_ = true;
                tap(std::string(PLAY) + "PanelAlertUjian/Panel/Button");
                continue;
            }
            alertShown_ = false;
            if (auto end = story()) return finish(*end);
        }
    }

    // One step of the story: report a newly presented event, pick its answer, press until taken.
    std::optional<std::string> story() {
        SemesterItem& ev = game_->gameplay_activeEvent();
        const bool ready = game_->stateGameplay_state == GameController::STATE_GAMEPLAY_READY && !ev.Answered;
        if (!ready || !presented()) return std::nullopt;
        if (game_->stagedEvent != reported_) {
            reported_ = game_->stagedEvent;
            checkRecord();
            if (events_ == o_.maxEvents) return "limit";
            ++events_;
            result_.events = events_;
            result_.eventIds.push_back(std::to_string(record().Semester) + ":" + ev.EventID.value_or(""));
            printEvent(ev);
            auto choice = choose(ev);
            if (!choice) return "answers";
            choice_ = *choice;
            pending_ = ev.isNarration() || SemesterItem::hasText(ev.CG) ? 0 : *choice;
            pendingStaged_ = game_->stagedEvent;
        }
        if (!pending_) return std::nullopt;
        // A tap on the answer (or the continue area) finishes a typing line first, then takes it.
        if (shown(std::string(BOX) + "CgButton"))
            tap(std::string(BOX) + "CgButton");
        else if (shown(std::string(BOX) + "TextButton"))
            tap(std::string(BOX) + "TextButton");
        else if (shown(std::string(BOX) + "Answer" + std::to_string(choice_ + 1)))
            tap(std::string(BOX) + "Answer" + std::to_string(choice_ + 1));
        return std::nullopt;
    }

    // The press that moves the story on was taken: the event is answered or another one staged.
    void notePending() {
        if (!pending_) return;
        const SemesterItem& ev = game_->gameplay_activeEvent();
        if (game_->stagedEvent == pendingStaged_ && !ev.Answered &&
            game_->stateGameplay_state == GameController::STATE_GAMEPLAY_READY)
            return;
        print(json::Ordered{{"answer", *pending_}});
        pending_.reset();
        // The soak's player waits for the answer's save, so the soak knows it must survive.
        if (announcing_) announcing_->settle();
        checkRecord();
    }

    bool presented() {
        DialogueBox* box = game_->dialogue();
        return box && (box->typing() || shown(std::string(BOX) + "Answer1") ||
                       shown(std::string(BOX) + "TextButton") || shown(std::string(BOX) + "CgButton"));
    }

    std::optional<int> choose(const SemesterItem& ev) {
        if (o_.answers) {
            if (given_ >= o_.answers->size()) return std::nullopt;
            return (*o_.answers)[given_++];
        }
        switch (o_.policy) {
        case PlayPolicy::First:
            return 0;
        case PlayPolicy::Random:
            return random_.range(0, 2);
        case PlayPolicy::Careful:
            return CarefulPolicy::answer(record(), ev);
        case PlayPolicy::Romance:
            return romance_.answer(record(), ev, game_->story().gameplay_semesterData.data);
        }
        return 0;
    }

    void printEvent(const SemesterItem& ev) {
        const SaveData& d = record();
        json::Ordered answers = json::Ordered::array();
        for (const auto* text : {&ev.Answer_1, &ev.Answer_2})
            answers.push_back(*text && **text != SemesterItem::NO_ANSWER
                                  ? json::Ordered(DialogueBox::fillPlaceholders(**text, d))
                                  : json::Ordered(nullptr));
        json::Ordered line = json::Ordered::object();
        line["event"] = textOrNull(ev.EventID);
        line["semester"] = d.Semester;
        line["day"] = d.Day;
        line["stats"] = json::Ordered::array({d.stat(EStatusType::Kes), d.stat(EStatusType::Mod),
                                              d.stat(EStatusType::Aka), d.stat(EStatusType::Soc),
                                              d.stat(EStatusType::Mon)});
        line["speaker"] =
            SemesterItem::hasText(ev.DisplayName) ? textOrNull(ev.DisplayName) : json::Ordered(nullptr);
        line["answers"] = std::move(answers);
        if (o_.reportSaves && SemesterItem::hasText(ev.CG)) line["cg"] = true;
        print(line);
    }

    void readTutorial() {
        for (const char* button :
             {"BigPanel/StartButton", "BigPanel2/NextButton", "BigPanel/NextButton", "BigPanel/DoneButton"})
            if (shown(std::string(TUTORIAL) + button)) {
                // A page that moves on is progress; one that ignores its button is a stuck play.
                if (button != tutorialButton_) progress();
                tutorialButton_ = button;
                tap(std::string(TUTORIAL) + button);
                return;
            }
    }

    // The exam's decision, once per sequence: the animation state it goes to after the exam.
    void watchSequence() {
        Node* n = node(SEQUENCE);
        if (!n || !n->activeInHierarchy()) {
            examReported_ = examFailed_ = false;
            return;
        }
        progress(); // the sequence plays by itself
        if (examReported_) return;
        Animator* a = n->getComponent<Animator>();
        const std::string_view s = a ? a->currentState() : std::string_view();
        const bool pass = s == "ujianPass" || s == "ujianPassEnding";
        if (!pass && s != "ujianFailed") return;
        examReported_ = true;
        examFailed_ = !pass;
        print(json::Ordered{{"exam", pass ? "pass" : "fail"}, {"semester", record().Semester - 1}});
    }

    // The result screen: a win ends the play; a game over takes the second chance or ends it.
    std::optional<std::string> result() {
        InGameMenuController* menu = game_->ui_controller.get();
        Animator* a = menu ? menu->animator() : nullptr;
        const std::string state(a ? a->currentState() : std::string_view());
        const std::string win = "UI_InGameMenu_win";
        if (state.rfind(win, 0) == 0) {
            result_.win = state.substr(win.size());
            print(json::Ordered{{"win", result_.win}});
            return "win";
        }
        if (!resultReported_) {
            resultReported_ = true;
            const SaveData& d = record();
            std::string cause(gameOverName(d.GameOverState));
            if (cause.empty()) cause = std::to_string(d.GameOverState);
            result_.gameOvers.push_back({cause, d.Semester, d.Day, examFailed_});
            print(json::Ordered{{"gameover", cause}, {"semester", d.Semester}, {"day", d.Day}});
            if (!o_.secondChance) return "gameover";
            // The player is online: the advert panel's connectivity check gets its page.
            if (checkConnectionClass* check = checkConnectionClass::Instance())
                rt_->http().setResponse(check->httpAddress(), {});
            tap(std::string(RESULT) + "/Panel/SecondChance");
            const bool advert = shown(std::string(PLAY) + "PanelAds");
            const std::string watch = std::string(PLAY) + "PanelAds/Panel/Watch";
            // The panel checks the connection and waits for an advert before it offers one.
            if (advert && until([&] { return shown(watch); }, false, 12)) tap(watch);
            // The advert plays, then the run comes back; a chance that gives nothing ends it.
            if (!until([&] { return !shown(RESULT); }, false, 30)) return "gameover";
            print(json::Ordered{{"second_chance", advert ? "advert" : "instant"}});
            ++result_.secondChances;
            resultReported_ = false;
        }
        return std::nullopt;
    }

    int finish(const std::string& end) {
        if (pending_) print(json::Ordered{{"answer", *pending_}});
        checkRecord();
        print(json::Ordered{{"end", end}});
        const SaveData& d = record();
        result_.end = end;
        result_.semester = d.Semester;
        result_.day = d.Day;
        // The gallery masks: CG k of a character is unlocked when bit k-1 is set, the last
        // character of its mask standing for CG 1.
        const std::string* masks[] = {&d.mitaEvent, &d.rikaEvent, &d.agnesEvent, &d.lenaEvent};
        for (int c = 0; c < 4; ++c)
            for (int k = 1; k <= 4; ++k)
                if (masks[c]->size() == 4 && (*masks[c])[static_cast<std::size_t>(4 - k)] == '1')
                    result_.cgs.push_back(c * 4 + k - 1);
        result_.achievementList = d.achievementList;
        result_.achievements =
            static_cast<int>(std::count(d.achievementList.begin(), d.achievementList.end(), '1'));
        return 0;
    }

    // The record's invariants, on the live record and on the stored one; each reason once a play.
    void checkRecord() {
        const SaveDataHelper* holder = game_->SaveData();
        if (!holder) return;
        auto note = [&](const std::string& which, const std::vector<std::string>& reasons) {
            for (const std::string& reason : reasons) {
                const std::string what = which + ": " + reason;
                if (!violations_.insert(what).second) continue;
                const std::string where = result_.eventIds.empty() ? "start" : result_.eventIds.back();
                result_.invariantViolations.push_back(what + " (at " + where + ")");
                print(json::Ordered{{"invariant", what}, {"at", where}});
            }
        };
        note("live", recordInvariantViolations(holder->CurrentSaveData, holder->RequirementData));
        if (!prefs_) return;
        const auto stored = prefs_->get(SaveDataHelper::SaveDataName);
        if (!stored) return note("stored", {"no record in the preference store"});
        std::string why;
        const auto read = SaveData::fromJson(*stored, &why);
        if (!read) return note("stored", {"the record does not read back: " + why});
        note("stored", recordInvariantViolations(*read, holder->RequirementData));
    }

    int stuck() {
        err_ << "tavik-story play: no progress for " << ScreenPlay::STUCK_SECONDS
             << " s of game time in state " << state() << ", sub-state "
             << (game_ ? game_->stateGameplay_state : -1) << "\n";
        return ScreenPlay::EXIT_STUCK;
    }

    // ---- the player's hands and eyes ----

    Node* node(const std::string& path) const { return rt_->world().find(path); }
    bool shown(const std::string& path) const {
        Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    void tap(const std::string& path) {
        Node* n = node(path);
        if (!n) return;
        const RectF r = n->canvasRect();
        rt_->press({r.x + r.width / 2, r.y + r.height / 2});
        rt_->runFrames(1);
    }
    // The main menu swaps its panels under a fade: a tap waits for the fade to end.
    bool tapWhenShown(const std::string& path) {
        if (!until([&] { return shown(path); }, true)) return false;
        rt_->runSeconds(MENU_FADE_SECONDS);
        tap(path);
        progress();
        return true;
    }
    // Runs frames until the condition holds; false after STUCK_SECONDS (or `limit` seconds).
    bool until(const std::function<bool()>& condition, bool skipScroll = false,
               double limit = ScreenPlay::STUCK_SECONDS) {
        const double start = seconds();
        while (!condition()) {
            if (seconds() - start > limit) return false;
            rt_->runFrames(1);
            // A later menu skips its scroll on a tap, as a player would; the first one ignores it.
            if (skipScroll && !game_->justOpen && (++skipTaps_ % 30) == 0 && node("UI_MainMenu/Canvas/Veil"))
                tap("UI_MainMenu/Canvas/Veil");
        }
        progress();
        return true;
    }

    double seconds() const { return rt_->clock().time; }
    void progress() { lastProgress_ = seconds(); }
    int state() const { return game_ ? game_->stateManager_currentState : -1; }
    SaveData& record() { return game_->SaveData()->CurrentSaveData; }

    void print(const json::Ordered& line) {
        out_ << dumped(line) << "\n";
        if (o_.reportSaves) out_.flush(); // a soak that kills the play still reads every line
        progress();
    }

    const ScreenPlayOptions& o_;
    std::ostream& out_;
    std::ostream& err_;
    ScreenPlayResult& result_;
    RandomSource random_;
    RomancePolicy romance_;
    std::unique_ptr<PreferenceStore> prefs_;
    AnnouncingStore* announcing_ = nullptr; // prefs_ when the saves are reported
    std::unique_ptr<HeadlessRuntime> rt_;
    GameController* game_ = nullptr;
    double lastProgress_ = 0;
    std::uint64_t reported_ = 0, pendingStaged_ = 0;
    std::optional<int> pending_;
    int choice_ = 0;
    int events_ = 0;
    std::size_t given_ = 0;
    int skipTaps_ = 0;
    std::set<std::string> violations_;
    std::string_view tutorialButton_; // the tutorial button pressed last
    bool developerStart_ = false;
    bool alertShown_ = false, examReported_ = false, examFailed_ = false, resultReported_ = false;
};

} // namespace

std::string ScreenPlay::recordHash(const std::optional<std::string>& text) {
    if (!text) return "-";
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : *text)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

std::optional<ScreenPlay::PolicyChoice> ScreenPlay::parsePolicy(std::string_view text) {
    if (text == "first") return PolicyChoice{PlayPolicy::First, {}};
    if (text == "random") return PolicyChoice{PlayPolicy::Random, {}};
    if (text == "careful") return PolicyChoice{PlayPolicy::Careful, {}};
    constexpr std::string_view ROMANCE = "romance:";
    if (text.starts_with(ROMANCE) && text.size() > ROMANCE.size()) {
        const std::string_view person = text.substr(ROMANCE.size());
        // A flag's name: letters only, so that no name can reach into another field.
        if (std::all_of(person.begin(), person.end(),
                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
            return PolicyChoice{PlayPolicy::Romance, std::string(person)};
    }
    return std::nullopt;
}

std::string ScreenPlay::policyName(PlayPolicy policy, const std::string& person) {
    switch (policy) {
    case PlayPolicy::First:
        return "first";
    case PlayPolicy::Random:
        return "random";
    case PlayPolicy::Careful:
        return "careful";
    case PlayPolicy::Romance:
        return "romance:" + person;
    }
    return "first";
}

int ScreenPlay::run(const ScreenPlayOptions& options, std::ostream& out, std::ostream& err,
                    ScreenPlayResult* result) {
    ScreenPlayResult ignored;
    ScreenPlayResult& r = result ? *result : ignored;
    r = ScreenPlayResult{};
    std::error_code ec;
    if (!fs::is_regular_file(options.assets / "Scenes" / "Boot.json", ec)) {
        err << "tavik-story play: no game assets at " << options.assets.string() << "\n";
        return EXIT_FAILED;
    }
    std::optional<ScratchFolder> scratch;
    fs::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        scratch.emplace();
        dataDir = scratch->path();
    } else {
        fs::create_directories(dataDir, ec);
    }
    Player player(options, out, err, r);
    return player.run(dataDir);
}

} // namespace tavik
