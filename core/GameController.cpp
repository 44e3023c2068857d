/*
 * Runs the game as a state machine that is stepped once a frame: logo, loading, main menu,
 * registration and gameplay. Going from one screen to another passes through the loading state:
 * the caller sets the loading step and asks for that state, and the loading step then loads the
 * scene and asks for the screen's own state. Gameplay has a step machine of its own that loads a
 * semester's script, stages an event, presents it and waits for an answer. The record, the story
 * engine and the scene operation in flight are shared by these parts, and delayed calls are tied
 * to one visit to gameplay.
 */
#include "core/GameController.h"

#include <utility>

#include "core/LoadingController.h"
#include "localization/ScreenLanguage.h"
#include "platform/AssetLibrary.h"
#include "platform/Device.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/SceneFields.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "presentation/ContentErrorPanel.h"
#include "presentation/ContentErrorTexts.h"
#include "presentation/DialogueBox.h"
#include "presentation/EventNumber.h"
#include "presentation/InGameMenuController.h"
#include "presentation/Stage.h"
#include "record/NameRule.h"
#include "services/mobileStoreSocialController.h"
#include "story/ExamGate.h"

namespace tavik {

// Names the live controller by world serial, node handle and address together, so that Instance()
// can tell a stale entry from a current one.
GameController::Registration GameController::instance_{};

GameController::GameController() = default;
GameController::~GameController() = default;

// The strings are the names by which these members are known outside C++. Renaming a method here
// leaves its string as it was, and changing a string breaks whatever refers to the member by that
// name. StateGameplay_SetAnswer is the one operation of the list that takes an argument, the index
// of the answer.
void GameController::describe(TypeBuilder<GameController>& t) {
    t.field("_genderImage", &GameController::_genderImage);
    t.operation("StateLogo_SwitchScene", &GameController::StateLogo_SwitchScene);
    t.operation("StateMainMenu_NewGame", &GameController::StateMainMenu_NewGame);
    t.operation("StateMainMenu_LoadGame", &GameController::StateMainMenu_LoadGame);
    t.operation("StateGameplay_LoadMainMenu", &GameController::StateGameplay_LoadMainMenu);
    t.operation("endTutorial", &GameController::endTutorial);
    t.operation("LoadToNextSemester", &GameController::LoadToNextSemester);
    t.operation("StateGameplay_SetAnswer", &GameController::StateGameplay_SetAnswer);
    t.operation("lanjutAnswer", &GameController::lanjutAnswer);
}

// Returns the registered controller, or null when there is no world, the world is another one, or
// the node is gone or about to go. Callers have to check the result, even late in a run.
GameController* GameController::Instance() {
    World* world = services().world;
    if (!world || instance_.world != world->serial()) return nullptr;
    Node* n = world->get(instance_.node);
    if (!n || n->destroyPending()) return nullptr;
    // The stored address is compared and not followed, so a component that has already been
    // removed from the node does no harm here.
    for (auto& c : n->components())
        if (c.get() == instance_.component) return instance_.component;
    return nullptr;
}

// Serves the log lines of a state switch; a number without a name gives "unknown" rather than
// failing.
std::string_view GameController::stateName(int state) {
    switch (state) {
    case 0:
        return "start";
    case STATE_LOGO:
        return "logo";
    case STATE_LOADING:
        return "loading";
    case STATE_MAINMENU:
        return "main menu";
    case STATE_GAMEPLAY:
        return "gameplay";
    case STATE_REGISTER:
        return "registration";
    case STATE_TUTORIAL:
        return "tutorial";
    }
    return "unknown";
}

// ---- creation and the frame tick ----

void GameController::created() {
    justOpen = true;
    // A second controller leaves before it registers, so the first keeps its entry, its record and
    // its story. The second has no record or story engine when its node goes, so nothing may be
    // added above this test that relies on them.
    if (GameController* registered = Instance(); registered && registered != this) {
        log::warning("a second GameController on \"", node().path(), "\" removes itself");
        node().destroy();
        return;
    }
    instance_ = Registration{world().serial(), nodeHandle(), this};
    // The record holder has to sit on this same node. From here on _saveData is used without a
    // null check, which the fallback below makes possible.
    _saveData = getComponent<SaveDataHelper>();
    if (!_saveData) {
        // A scene error, but the game must still have a record to play with.
        log::error("GameController on \"", node().path(),
                   "\" has no SaveDataHelper beside it; using a fresh one");
        _saveData = &node().addComponent<SaveDataHelper>();
    }
    // The achievements facade gets the record of the registered controller; destroyed() takes it
    // back with null.
    mobileStoreSocialController::attach(_saveData);
    if (Device* device = services().device) device->setScreenSleepNever(true);
    // The state machine unloads the scenes it has finished with, so the node that drives it has to
    // outlast them.
    node().markSurvive();
    // The story draws from a source of its own, seeded once from the game's: whatever else
    // the screens draw, the story's draws are those of `tavik-story walk --seed <story seed>`.
    if (RandomSource* random = services().random)
        storySeed_ = (static_cast<std::uint64_t>(random->next()) << 32) | random->next();
    // A seed asked for beforehand replaces the drawn one and is used up by the exchange, so it
    // counts for one controller. The game's source has been drawn from by then in either case, so
    // the draws that other code makes afterwards do not depend on whether a seed was given.
    if (pendingStorySeed_) storySeed_ = *std::exchange(pendingStorySeed_, std::nullopt);
    storyRandom_.seed(storySeed_);
    log::info("story seed ", storySeed_);
    // Comes last because the engine is handed the record and the story's random source, which must
    // be found and seeded first.
    story_ = std::make_unique<StoryEngine>(*_saveData, storyRandom_, *this);
}

void GameController::destroyed() {
    // Instance() gives null once the node is marked for destruction, so the plain address test
    // covers that case. A duplicate that removed itself passes neither test, and so leaves the
    // first controller's entry and facade alone.
    if (Instance() == this || instance_.component == this) {
        mobileStoreSocialController::attach(nullptr);
        instance_ = Registration{};
    }
}

void GameController::beforeFirstTick() {
    StateManager_Init();
}

void GameController::StateManager_Init() {
    // Current and next differ from the start, so the first tick makes the switch to the logo and
    // already runs the logo's first step.
    stateManager_currentState = 0;
    stateManager_nextState = STATE_LOGO;
}

// The switch comes before the update, so a newly entered state gets its first update in the same
// tick. A state asked for during the update is entered on the next tick.
void GameController::tick() {
    StateManager_SwitchState();
    StateManager_Update();
}

void GameController::StateManager_SwitchState() {
    // Asking for the state that is already current does nothing: its Enter does not run again. The
    // way back from a failed screen load relies on this.
    if (stateManager_currentState == stateManager_nextState) return;
    // Both numbers are copied first, so a request written while Enter or Exit runs cannot change
    // the switch that is under way.
    const int from = stateManager_currentState;
    const int to = stateManager_nextState;
    const FrameClock* clock = services().clock;
    log::info("game state: ", stateName(from), " -> ", stateName(to), " (frame ", clock ? clock->frame : 0,
              ")");
    StateEnter(to); // the next screen first: it already shows while the previous one goes off
    StateExit(from);
    // The state whose Enter ran; a request made by Enter or Exit is taken up next tick.
    stateManager_currentState = to;
}

void GameController::StateEnter(int state) {
    switch (state) {
    case STATE_LOADING:
        log::debug("enter loading");
        StateLoading_Enter();
        break;
    case STATE_MAINMENU:
        log::debug("enter main menu");
        StateMainMenu_Enter();
        break;
    case STATE_GAMEPLAY:
        log::debug("enter gameplay");
        StateGameplay_Enter();
        break;
    case STATE_REGISTER:
        log::debug("enter registration");
        StateRegister_Enter();
        break;
    default:
        break; // the start and the logo have no entry
    }
}

void GameController::StateExit(int state) {
    switch (state) {
    case STATE_LOGO:
        log::debug("exit logo");
        StateLogo_Exit();
        break;
    case STATE_LOADING:
        log::debug("exit loading");
        StateLoading_Exit();
        break;
    case STATE_MAINMENU:
        log::debug("exit main menu");
        StateMainMenu_Exit();
        break;
    case STATE_GAMEPLAY:
        log::debug("exit gameplay");
        StateGameplay_Exit();
        break;
    case STATE_REGISTER:
        log::debug("exit registration");
        StateRegister_Exit();
        break;
    default:
        break; // the start has no exit
    }
}

void GameController::StateManager_Update() {
    switch (stateManager_currentState) {
    case STATE_LOGO:
        StateLogo_Update();
        break;
    case STATE_LOADING:
        StateLoading_Update();
        break;
    case STATE_GAMEPLAY:
        StateGameplay_Update();
        break;
    case STATE_MAINMENU:
        // A developer's start is looked for on each tick spent in the main menu, so a request made
        // earlier waits until that menu is reached.
        startPendingNewRun(); // otherwise the main menu is driven by its screen
        break;
    default:
        break; // registration is driven by its screen
    }
}

// ---- scenes ----

SceneOp GameController::loadScene(std::string_view name) {
    log::info("scene load: ", name);
    // The load only begins here. The caller keeps the operation and asks done() on later ticks
    // before it takes the root.
    return services().scenes->loadAsync(name);
}

SceneOp GameController::unloadScene(std::string_view name) {
    log::info("scene unload: ", name);
    return services().scenes->unloadAsync(name);
}

// To be called once the operation is done. A null operation is not an error here: the scene is
// then judged by whether it has a root. On null the reason is already in the log, and the caller
// chooses how to go on.
Node* GameController::takeRoot(const SceneOp& op, std::string_view name) {
    if (op && !op->ok()) {
        log::error("scene ", name, " did not load: ", op->error());
        return nullptr;
    }
    Node* root = services().scenes->firstRoot(name);
    if (!root) {
        log::error("scene ", name, " has no root node");
        return nullptr;
    }
    log::info("scene loaded: ", name);
    return root;
}

// ---- logo ----

void GameController::StateLogo_SwitchScene() {
    // Ends the wait of the logo. It only sets the step; the load of the loading screen starts at
    // the next logo update.
    stateLogo_state = STATE_LOGO_STATE_SWITCH;
}

// Takes at most one step a tick: start the logo scene, wait for it and show it, wait for the
// switch, load the loading scene, then ask for the loading state.
void GameController::StateLogo_Update() {
    switch (stateLogo_state) {
    case STATE_LOGO_STATE_INIT:
        stateLogo_asyncOp = loadScene(UI_LOGO);
        stateLogo_state = STATE_LOGO_STATE_LOAD;
        break;
    case STATE_LOGO_STATE_LOAD:
        if (stateLogo_asyncOp && stateLogo_asyncOp->done()) {
            Node* root = takeRoot(stateLogo_asyncOp, UI_LOGO);
            if (root) {
                // Kept as a handle and not as a pointer, since the node goes when its scene is
                // unloaded.
                logoRoot_ = root->handle();
                root->setActive(true);
                stateLogo_state = STATE_LOGO_STATE_WAIT;
            } else {
                // Without its animation nothing would ever end the logo: go on at once.
                stateLogo_state = STATE_LOGO_STATE_SWITCH;
            }
        }
        break;
    case STATE_LOGO_STATE_SWITCH:
        stateLogo_asyncOp = loadScene(UI_LOADING);
        stateLogo_state = STATE_LOGO_STATE_SWITCH_WAIT;
        break;
    case STATE_LOGO_STATE_SWITCH_WAIT:
        if (stateLogo_asyncOp && stateLogo_asyncOp->done()) {
            // Not switched on here: the loading state's Enter shows it. Without it the flow
            // goes on with no loading screen.
            Node* root = takeRoot(stateLogo_asyncOp, UI_LOADING);
            loadingRoot_ = root ? root->handle() : NodeHandle{};
            // The step is set together with the request, as the loading state does whatever step
            // it finds. This one starts the whole chain with the picture lists; later visits to
            // the loading state start at one of the LOAD steps and keep the lists already parsed.
            stateLoading_currentState = LOADING_STATE_CACHE_INIT;
            stateManager_nextState = STATE_LOADING;
            stateLogo_state = STATE_LOGO_STATE_EXIT;
        }
        break;
    default:
        break; // 2 waits for StateLogo_SwitchScene, 3 is done
    }
}

void GameController::StateLogo_Exit() {
    if (Node* root = logoRoot()) root->setActive(false);
    // The unload goes into the loading state's slot, so the loading steps hold until the logo
    // scene is gone.
    stateLoading_asyncOp = unloadScene(UI_LOGO);
}

// ---- loading ----

void GameController::StateLoading_Enter() {
    // Without a loading root both references are emptied, so the later Exit has no animation to
    // play. The steps in StateLoading_Update still run, just unseen.
    Node* root = loadingRoot();
    if (!root) {
        log::warning("there is no loading screen to show");
        stateLoading_controller = {};
        stateLoading_animator = {};
        return;
    }
    root->setActive(true);
    LoadingController* controller = root->getComponent<LoadingController>();
    stateLoading_controller =
        controller ? CompRef<LoadingController>::of(*controller) : CompRef<LoadingController>{};
    Animator* animator = root->getComponent<Animator>();
    stateLoading_animator = animator ? CompRef<Animator>::of(*animator) : CompRef<Animator>{};
    // The picture is chosen before the show animation starts, so the player does not see the
    // choice change.
    StateLoading_SetLoadingAnim();
    if (animator) animator->play(LOADING_SHOW);
}

void GameController::StateLoading_SetLoadingAnim() {
    LoadingController* controller = stateLoading_controller.get();
    if (!controller) return;
    const auto& nodes = controller->loading_animation;
    if (nodes.empty()) return;
    RandomSource* random = services().random;
    int chosen = random ? random->range(0, static_cast<int>(nodes.size())) : 0;
    // Turns one node on and the others off. With three nodes and 1 chosen, nodes 0 and 2 go off
    // and node 1 on. Without a random source the choice is 0, the first node.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (Node* n = world().get(nodes[i])) n->setActive(static_cast<int>(i) == chosen);
}

void GameController::StateLoading_Exit() {
    stateLoading_currentState = LOADING_STATE_END;
    // The texts of the lists were needed only for parsing; the parsed lists live on in
    // pictureLists.
    loading_Handle.fill(std::nullopt);
    // The loading root stays on and its scene stays loaded; the hide animation takes it away.
    if (Animator* animator = stateLoading_animator.get()) animator->play(LOADING_HIDE);
}

void GameController::StateLoading_LoadBackgroundList() {
    // Slot 0 is for the backgrounds and slot 1 for the characters, and the parse step relies on
    // the same numbers. An empty slot means that the list could not be read.
    loading_Handle[0] = services().resources->loadText(pictureLists.BACKGROUND_LIST_PATH);
}

void GameController::StateLoading_LoadCharacterList() {
    loading_Handle[1] = services().resources->loadText(pictureLists.CHARACTER_LIST_PATH);
}

void GameController::StateLoading_ParseBackgroundList(std::string_view www) {
    pictureLists.StateLoading_ParseBackgroundList(www);
}

void GameController::StateLoading_ParseCharacterList(std::string_view www) {
    // The parser gets a way to look up a texture rather than the library itself. With no library
    // it receives an empty texture for any path.
    pictureLists.StateLoading_ParseCharacterList(www, [](const std::string& path) {
        AssetLibrary* assets = services().assets;
        return assets ? assets->texture(path) : TexturePtr{};
    });
}

void GameController::StateLoading_Update() {
    // One gate for all the steps. An unload left by the previous screen must finish before the
    // next scene starts loading, and a load must finish before its WAIT step runs, which is why
    // the WAIT steps do not ask done() themselves.
    if (stateLoading_asyncOp && !stateLoading_asyncOp->done()) return;
    // A finished unload stays in the slot until a load replaces it, which takes several ticks
    // while the picture lists are read. Remembering the operation keeps the log to one line for
    // each unload.
    if (stateLoading_asyncOp && stateLoading_asyncOp->isUnload() && stateLoading_asyncOp != reportedUnload_) {
        reportedUnload_ = stateLoading_asyncOp;
        log::info("scene unloaded: ", stateLoading_asyncOp->scene());
    }
    switch (stateLoading_currentState) {
    case LOADING_STATE_CACHE_INIT:
        ++pictureListReads;
        log::info("reading the picture lists");
        StateLoading_LoadBackgroundList();
        StateLoading_LoadCharacterList();
        stateLoading_currentState = LOADING_STATE_CACHE_WAIT;
        break;
    case LOADING_STATE_CACHE_WAIT:
        // Nothing is awaited here, since the texts were read in the step before; the step passes
        // one tick.
        stateLoading_currentState = LOADING_STATE_CACHE_PARSE;
        break;
    case LOADING_STATE_CACHE_PARSE:
        // A missing list was reported when it was read; the stage then finds no pictures.
        if (loading_Handle[0]) StateLoading_ParseBackgroundList(*loading_Handle[0]);
        if (loading_Handle[1]) StateLoading_ParseCharacterList(*loading_Handle[1]);
        log::info("picture lists: ", pictureLists.dictionary_Background.size(), " backgrounds, ",
                  pictureLists.dictionary_Character.size(), " characters");
        stateLoading_currentState = LOADING_STATE_LOAD_MAIN_MENU;
        break;
    case LOADING_STATE_LOAD_MAIN_MENU:
        stateLoading_asyncOp = loadScene(UI_MAINMENU);
        stateLoading_currentState = LOADING_STATE_WAIT_MAIN_MENU;
        break;
    case LOADING_STATE_LOAD_GAMEPLAY:
        stateLoading_asyncOp = loadScene(UI_INGAMEMENU);
        stateLoading_currentState = LOADING_STATE_WAIT_GAMEPLAY;
        break;
    case LOADING_STATE_LOAD_PENDAFTARAN:
        stateLoading_asyncOp = loadScene(UI_REGISTER);
        stateLoading_currentState = LOADING_STATE_WAIT_PENDAFTARAN;
        break;
    case LOADING_STATE_WAIT_MAIN_MENU:
    case LOADING_STATE_WAIT_GAMEPLAY:
    case LOADING_STATE_WAIT_PENDAFTARAN: {
        // The three waits share their code. The step is copied because the field is set to END
        // below, while the choice of screen still depends on it.
        const int step = stateLoading_currentState;
        std::string_view scene = step == LOADING_STATE_WAIT_MAIN_MENU  ? UI_MAINMENU
                                 : step == LOADING_STATE_WAIT_GAMEPLAY ? UI_INGAMEMENU
                                                                       : UI_REGISTER;
        Node* root = takeRoot(stateLoading_asyncOp, scene);
        // Set before the failure is handled, so that a scene without a root brings up one error
        // panel and not a new one each tick.
        stateLoading_currentState = LOADING_STATE_END;
        if (!root) {
            if (step == LOADING_STATE_WAIT_MAIN_MENU) {
                // Without its main menu the game has nowhere to go: say so and let the player quit.
                const std::string reason = stateLoading_asyncOp && !stateLoading_asyncOp->ok()
                                               ? stateLoading_asyncOp->error()
                                               : "it has no root node";
                const auto lang = ContentErrorTexts::language(_saveData->CurrentSaveData.Language);
                // The English text is kept and logged, while the panel below speaks the language
                // of the record.
                fatalError_ = ContentErrorTexts::cannotStart(ContentErrorTexts::Id::English, scene, reason);
                log::error(fatalError_);
                ContentErrorPanel::show(world(), ContentErrorTexts::cannotStart(lang, scene, reason),
                                        ContentErrorTexts::quit(lang), [] {
                                            if (Device* device = services().device) device->quit();
                                        });
                break;
            }
            // Registration or play cannot open: say why over the loading screen, and go back to
            // the main menu rather than leave the player in front of a loading screen for ever.
            const std::string reason = stateLoading_asyncOp && !stateLoading_asyncOp->ok()
                                           ? stateLoading_asyncOp->error()
                                           : "it has no root node";
            // The failed operation counts as done, so the gate above stays open for the retry. The
            // button sets the step to load the main menu; the loading state is still current, so
            // no switch happens and the loading screen stays up while the steps go on.
            const auto lang = ContentErrorTexts::language(_saveData->CurrentSaveData.Language);
            log::error("the game cannot go on without ", scene, ": ",
                       ContentErrorTexts::screenCannotOpen(ContentErrorTexts::Id::English, scene, reason));
            ContentErrorPanel::show(world(), ContentErrorTexts::screenCannotOpen(lang, scene, reason),
                                    ContentErrorTexts::mainMenu(lang),
                                    [game = CompRef<GameController>::of(*this)] {
                                        // The panel can outlive the controller, so the callback
                                        // holds a checked reference instead of this.
                                        if (GameController* g = game.get()) g->StateGameplay_LoadMainMenu();
                                    });
            break;
        }
        if (step == LOADING_STATE_WAIT_MAIN_MENU) {
            // The root has to be stored before the next tick, when the state's Enter looks it up
            // to show the screen.
            mainMenuRoot_ = root->handle();
            stateManager_nextState = STATE_MAINMENU;
        } else if (step == LOADING_STATE_WAIT_GAMEPLAY) {
            inGameRoot_ = root->handle();
            stateManager_nextState = STATE_GAMEPLAY;
        } else {
            registerRoot_ = root->handle();
            stateManager_nextState = STATE_REGISTER;
        }
        break;
    }
    default:
        break; // 0 and anything outside -9..0: idle until another step is set
    }
}

// ---- main menu and registration ----

void GameController::StateMainMenu_Enter() {
    Node* root = mainMenuRoot();
    if (!root) return;
    root->setActive(true);
    Animator* animator = root->getComponent<Animator>();
    stateMainMenu_animator = animator ? CompRef<Animator>::of(*animator) : CompRef<Animator>{};
}

// Starts a run without the registration screen, from a request left by developer code. Returns
// false when there is none.
bool GameController::startPendingNewRun() {
    if (!pendingNewRun_) return false;
    NewRunRequest run = std::move(*pendingNewRun_);
    // Cleared before the work starts, so a request makes one run and is not repeated when the main
    // menu comes back.
    pendingNewRun_.reset();
    log::info("developer start: a new run for ", run.gender, " in semester ", run.semester);
    SaveDataHelper& record = *_saveData;
    // The first language that is not empty wins: the request's, the record's, the stored one, then
    // Indonesian. It is read before the defaults are applied and written back after them, so that
    // resetting the record cannot lose it.
    std::string language = !run.language.empty() ? run.language : record.CurrentSaveData.Language;
    if (language.empty()) language = ScreenLanguage::stored();
    if (language.empty()) language = std::string(ScreenLanguage::INDONESIA);
    record.DefaultStat();
    record.DefaultInfo();
    record.CurrentSaveData.Language = language;
    record.CurrentSaveData.languageDone = true; // the start named it: the menu need not ask
    record.CurrentSaveData.Semester = run.semester;
    // Comes after the semester and the language are set, because it also makes the backup and
    // saves the record. The gender becomes 1 for "COWOK" and 0 for anything else, and the birth
    // month is fixed at 1.
    writeIdentity(NameRule::clean(run.name), "SMA Tavik", run.gender == "COWOK" ? 1 : 0, 1);
    stateLoading_currentState = LOADING_STATE_LOAD_GAMEPLAY;
    stateManager_nextState = STATE_LOADING;
    return true;
}

void GameController::StateMainMenu_Exit() {
    if (Node* root = mainMenuRoot()) root->setActive(false);
    // The gameplay or registration scene waits behind this unload, as the loading gate checks this
    // slot.
    stateLoading_asyncOp = unloadScene(UI_MAINMENU);
}

void GameController::StateRegister_Enter() {
    if (Node* root = registerRoot()) root->setActive(true);
}

void GameController::StateRegister_Exit() {
    if (Node* root = registerRoot()) root->setActive(false);
    stateLoading_asyncOp = unloadScene(UI_REGISTER);
}

void GameController::StateMainMenu_NewGame() {
    SaveDataHelper& record = *_saveData;
    record.CurrentSaveData.addCountOpen();
    record.DefaultStat();
    record.DefaultInfo();
    // The fresh record is backed up and stored before registration opens. Registration then writes
    // the identity into it and does both again.
    record.CreateBackUp();
    record.Save();
    stateLoading_currentState = LOADING_STATE_LOAD_PENDAFTARAN;
    stateManager_nextState = STATE_LOADING;
}

void GameController::StateMainMenu_LoadGame() {
    SaveDataHelper& record = *_saveData;
    record.CurrentSaveData.addCountOpen();
    record.Save(); // the raised open count is stored before the record is read back
    record.DefaultStat();
    record.DefaultInfo();
    record.Load();
    // The backup is taken after Load, so it holds the run that was read back and not the defaults
    // applied just before it.
    record.CreateBackUp();
    stateLoading_currentState = LOADING_STATE_LOAD_GAMEPLAY;
    stateManager_nextState = STATE_LOADING;
    lastCharacterName = "loadgame"; // matches no character: the first one shown is a new speaker
}

void GameController::writeIdentity(const std::string& playerName, const std::string& schoolName, int gender,
                                   int birthmonth) {
    // The tavik:: is needed: this class has a method called SaveData, which would hide the type
    // inside the class.
    tavik::SaveData& d = _saveData->CurrentSaveData;
    d.Name = playerName;
    d.SchoolName = schoolName;
    // The month is stored as text without padding, so 7 becomes "7". For the gender, 1 gives
    // "COWOK" and any other number "CEWEK".
    d.birthmonth = std::to_string(birthmonth);
    d.Gender = gender == 1 ? "COWOK" : "CEWEK";
    _saveData->CreateBackUp();
    _saveData->Save();
}

void GameController::StateRegister_Register(const std::string& playerName, const std::string& schoolName,
                                            int gender, int birthmonth) {
    writeIdentity(playerName, schoolName, gender, birthmonth);
    stateLoading_currentState = LOADING_STATE_LOAD_GAMEPLAY;
    stateManager_nextState = STATE_LOADING;
}

// Writes the same identity as StateRegister_Register but asks for no other state, so the player
// stays on the current screen.
void GameController::stateRegister_Update(const std::string& playerName, const std::string& schoolName,
                                          int gender, int birthmonth) {
    writeIdentity(playerName, schoolName, gender, birthmonth);
}

// Serves gameplay as well as the error panels. From gameplay it causes a real switch to the
// loading state; from a failed load that state is already current and just picks up the new step.
void GameController::StateGameplay_LoadMainMenu() {
    stateLoading_currentState = LOADING_STATE_LOAD_MAIN_MENU;
    stateManager_nextState = STATE_LOADING;
}

// ---- gameplay ----

void GameController::reportAchievement(const std::string& key) {
    if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
        facade->checkAchievement(key);
    else
        log::warning("achievement key \"", key, "\" dropped: no achievements facade");
}

void GameController::StateGameplay_Enter() {
    tavik::SaveData& d = _saveData->CurrentSaveData;
    // A clean slate: nothing a visit left behind (a preload that fired late, a fade cut off by
    // the root going off, a character or CG of the last screen) carries into this one.
    gameplayVisit_.begin();
    // A preload of an earlier visit may have set this and never been presented. Left true, it
    // would make the first event of this visit appear without its answers.
    justPreload = false;
    flagTempToColor = true;
    cachedTrigger = "Reset";
    // An empty string and not an empty optional. StateGameplay_StageEvent takes it as a CG before
    // this event, so a first event without a CG loads its background at once instead of after 0.1
    // seconds.
    testLastCG = std::string();
    if (lastCharacterName != "loadgame") lastCharacterName.clear(); // the new stage is empty
    // Has to come before the load step below, which picks the script by the record.
    if (d.cheatSemester > 0) d.Semester = d.cheatSemester;          // the developer's semester start
    reportAchievement("new/" + std::to_string(d.countEndGame));
    Node* root = inGameRoot();
    if (root) root->setActive(true);
    // Each part may be missing. Its reference is then empty and the methods that use it do
    // nothing, so the story can run on without being shown.
    InGameMenuController* menu = root ? root->getComponentInChildren<InGameMenuController>() : nullptr;
    Stage* stage = root ? root->getComponentInChildren<Stage>() : nullptr;
    DialogueBox* box = menu ? menu->dialogue() : nullptr;
    if (!menu || !stage || !box)
        log::error("the in-game screen lacks its ",
                   !menu    ? "InGameMenuController"
                   : !stage ? "Stage"
                            : "DialogueBox",
                   ": events are chosen but not shown");
    ui_controller = menu ? CompRef<InGameMenuController>::of(*menu) : CompRef<InGameMenuController>{};
    stage_ = stage ? CompRef<Stage>::of(*stage) : CompRef<Stage>{};
    dialogue_ = box ? CompRef<DialogueBox>::of(*box) : CompRef<DialogueBox>{};
    stateGameplay_state = STATE_GAMEPLAY_LOAD_SEMESTER;
    StateGameplay_ClearLoadingHandle();
    // The rate prompt: on the third start of play, once a day, until the player has rated.
    Device* device = services().device;
    // A count of 2 is matched exactly, so a later start with a higher count does not ask. The date
    // test keeps the prompt away on the day it was last opened.
    if (d.countOpen == 2 && !d.rateDone && device && device->shortDate() != d.lastOpenRate && menu)
        menu->SetPanelRate(true);
}

void GameController::StateGameplay_Exit() {
    gameplayVisit_.end(); // the delayed calls of this visit do nothing from here on
    if (Node* root = inGameRoot()) root->setActive(false);
    stateLoading_asyncOp = unloadScene(UI_INGAMEMENU);
}

std::optional<std::string> GameController::StateGameplay_LoadSemesterScript() {
    return story_->StateGameplay_LoadSemesterScript(*services().resources);
}

void GameController::StateGameplay_Update() {
    tavik::SaveData& d = _saveData->CurrentSaveData;
    switch (stateGameplay_state) {
    case STATE_GAMEPLAY_LOAD_SEMESTER:
        // Slot 0 keeps the script's text across several ticks, and through the whole tutorial if
        // there is one, until the parse step uses it.
        gameplay_loadingHandle[0] = StateGameplay_LoadSemesterScript();
        if (!gameplay_loadingHandle[0]) {
            stopOnScriptError();
            break;
        }
        // Semester 1 with no current event means a run that has not begun, so the tutorial comes
        // before the first event. A run loaded later has an event and goes straight on.
        if (d.Semester == 1 && d.CurrentEventID.empty())
            stateGameplay_state = STATE_GAMEPLAY_TUTORIAL;
        else
            stateGameplay_state = STATE_GAMEPLAY_WAIT_SEMESTER;
        break;
    case STATE_GAMEPLAY_WAIT_SEMESTER:
        stateGameplay_state = STATE_GAMEPLAY_PARSE_SEMESTER;
        break;
    case STATE_GAMEPLAY_PARSE_SEMESTER: {
        // A copy, so that the slot can be cleared while the text is still at hand.
        const std::string text = gameplay_loadingHandle[0].value_or(std::string());
        // Text that is no script (an empty file among them) stops the step as a missing one
        // does, rather than ending the semester that could not be read.
        if (!StateGameplay_ParseSemesterScript(text)) {
            StateGameplay_ClearLoadingHandle();
            stopOnScriptError();
            break;
        }
        // Needed for more than memory: StateGameplay_LoadingDone takes a slot with text in it as
        // still loading, so a script left here would hold the wait step for ever.
        StateGameplay_ClearLoadingHandle();
        Gameplay_GetInitialEvent();
        log::info("gameplay: semester ", d.Semester, ", day ", d.Day, ", event ",
                  gameplay_activeEvent().EventID.value_or("(none)"));
        stateGameplay_state = STATE_GAMEPLAY_LOAD_SCENE;
        break;
    }
    case STATE_GAMEPLAY_LOAD_SCENE:
        // Staging, waiting and presenting take a tick each, so an event is presented two ticks
        // after it was staged.
        StateGameplay_StageEvent();
        stateGameplay_state = STATE_GAMEPLAY_WAIT_SCENE;
        break;
    case STATE_GAMEPLAY_WAIT_SCENE:
        if (StateGameplay_LoadingDone()) stateGameplay_state = STATE_GAMEPLAY_PARSE_SCENE;
        break;
    case STATE_GAMEPLAY_PARSE_SCENE:
        StateGameplay_PresentEvent();
        // Answers are accepted from here on, as StateGameplay_SetAnswer ignores taps in the other
        // steps.
        stateGameplay_state = STATE_GAMEPLAY_READY;
        break;
    case STATE_GAMEPLAY_TUTORIAL:
        // The tutorial panel opens; its continue control calls endTutorial().
        if (InGameMenuController* menu = ui_controller.get()) menu->SetStatPanelTutorial(true);
        stateGameplay_state = STATE_GAMEPLAY_TUTORIAL_WAIT;
        break;
    case STATE_GAMEPLAY_TUTORIAL_END:
        stateGameplay_state = STATE_GAMEPLAY_WAIT_SEMESTER; // the script is still in slot 0
        break;
    default:
        break; // 0 ready, 4 never entered, 22 waits for endTutorial
    }
}

void GameController::stopOnScriptError() {
    // The step stops here with the record as it was; the player can only go back.
    stateGameplay_state = STATE_GAMEPLAY_READY;
    const auto lang = ContentErrorTexts::language(_saveData->CurrentSaveData.Language);
    ContentErrorPanel::show(
        world(), ContentErrorTexts::storyCannotLoad(lang, story_->scriptPath(), story_->scriptLoadError()),
        ContentErrorTexts::mainMenu(lang), [game = CompRef<GameController>::of(*this)] {
            if (GameController* g = game.get()) g->StateGameplay_LoadMainMenu();
        });
}

void GameController::StateGameplay_ClearLoadingHandle() {
    gameplay_loadingHandle.fill(std::nullopt);
}

// An empty slot counts as done, and so does one holding an empty text. Only text that nobody has
// cleared yet keeps the wait going.
bool GameController::StateGameplay_LoadingDone() const {
    for (const auto& slot : gameplay_loadingHandle)
        if (slot && !slot->empty()) return false;
    return true;
}

void GameController::GameOver() {
    log::info("game over (", _saveData->CurrentSaveData.GameOverState, ")");
    if (InGameMenuController* menu = ui_controller.get()) menu->GameOver();
}

// ---- staging and presenting an event ----

void GameController::delayedForThisEvent(double seconds, void (GameController::*step)()) {
    // Ties a delayed step to the event on stage when it was asked for. If event 7 asks for a step
    // in 0.5 seconds and a quick tap stages event 8 first, 7 no longer equals 8 and the step is
    // dropped, so it cannot draw or answer for the wrong event. Leaving gameplay drops it too,
    // through the visit.
    const std::uint64_t event = stagedEvent;
    gameplayVisit_.later(*this, seconds, [this, event, step] {
        if (event == stagedEvent) (this->*step)();
    });
}

void GameController::StateGameplay_StageEvent() {
    // Raised before anything else, so the delayed steps asked for below carry the new number and
    // those of the previous event fall away.
    ++stagedEvent;
    if (services().assets) services().assets->releaseUnused();
    StateGameplay_LoadBGM();
    StateGameplay_LoadCharacter();
    StateGameplay_LoadFace();
    const std::optional<std::string> cg = gameplay_activeEvent().CG;
    // The background waits 0.1 seconds when this event has a CG or the previous one had none. It
    // loads at once only when a CG gives way to an event without one.
    if (cg || !testLastCG)
        delayedForThisEvent(0.1, &GameController::StateGameplay_LoadBackground);
    else
        StateGameplay_LoadBackground();
    // The character appears after the background has had its turn at 0 or 0.1 seconds.
    delayedForThisEvent(0.5, &GameController::StateGameplay_ShowCharacter);
    // Loading the CG also saves the record, so this must be called for events without a CG as
    // well.
    StateGameplay_LoadCG(cg);
    // Updated last, since the choice of the background's delay above needs the previous event's
    // value.
    testLastCG = cg;
}

void GameController::StateGameplay_PresentEvent() {
    // The answers of the previous event go first, even when this one is only prepared.
    Gameplay_clearAnswer();
    if (justPreload) {
        justPreload = false; // prepared behind the semester card: shown when play resumes
        return;
    }
    const auto& cg = gameplay_activeEvent().CG;
    // A CG shows its text at once, with no character to wait for.
    if (cg && !cg->empty()) {
        Gameplay_SetAnswer();
    } else {
        Stage* stage = stage_.get();
        LayerRenderer* first = stage && !stage->_chara.empty() ? stage->_chara[0].get() : nullptr;
        // A first character layer at full opacity is already on screen, so the text follows after
        // 0.25 seconds. Otherwise it waits 0.75, which lets the character step, due 0.5 seconds
        // after staging, run first. With no stage the longer wait applies.
        const bool opaque = first && first->materialColor("_Color").a == 1.0f;
        delayedForThisEvent(opaque ? 0.25 : 0.75, &GameController::Gameplay_SetAnswer);
    }
    StateGameplay_ClearLoadingHandle();
}

// ---- answers ----

void GameController::StateGameplay_SetAnswer(int num) {
    SemesterItem& ev = gameplay_activeEvent();
    // A tap counts only while the event is ready and not yet answered, which keeps a double tap
    // from skipping an event.
    if (stateGameplay_state != STATE_GAMEPLAY_READY || ev.Answered) return;
    tavik::SaveData& d = _saveData->CurrentSaveData;
    // The key is made of the semester, the event's number and the answer counted from 1: in
    // semester 2 an index of 0 gives a key that starts with 2/ and ends with /1.
    reportAchievement(std::to_string(d.Semester) + "/" + eventNumber(ev.EventID) + "/" +
                      std::to_string(num + 1));
    DialogueBox* box = dialogue_.get();
    Button* textButton = box ? box->textButton.get() : nullptr;
    const bool textButtonActive = textButton && textButton->node().activeInHierarchy();
    const bool narration = ev.isNarration();
    // There are three cases. Narration whose text is complete is continued by the tap as answer 0.
    // While text is still running, or the text button is up for another kind of event, the tap
    // only completes the text. In what remains, the tap is a real choice and num stands.
    if (textButtonActive && narration && !ev.stillAnimating) {
        textButton->node().setActive(false); // the line is complete: the tap continues it
        num = 0;
    } else if (ev.stillAnimating || textButtonActive) {
        finishTextAnimating();
        return;
    }
    // Set before the next event is fetched, so another tap in the meantime is turned away above.
    ev.Answered = true;
    if (d.Day == 52)
        if (InGameMenuController* menu = ui_controller.get()) menu->SetPanelAlertUjian(true);
    if (d.Day < 60) {
        // Fetching the next event can end the semester through NextSemester(), which raises the
        // counter. If it went from 3 to 4, the step is left at ready until the delayed preload
        // sets it; staging now would show an event of the finished semester.
        const std::uint64_t semesters = semestersEnded;
        // An event with a CG goes on with answer 0, whatever index was tapped.
        Gameplay_GetNextEvent(ev.CG ? 0 : num);
        // A script that is used up ends the semester from inside: nothing is left to stage.
        if (semesters == semestersEnded) stateGameplay_state = STATE_GAMEPLAY_LOAD_SCENE;
    } else {
        NextSemester(); // the last day's answer ends the semester; its changes are not applied
    }
}

void GameController::lanjutAnswer() {
    // Takes back the mark so that the guard in StateGameplay_SetAnswer lets this call through.
    gameplay_activeEvent().Answered = false;
    StateGameplay_SetAnswer(0);
}

// With no dialogue box there is nothing to complete, but the flag must still drop, or each further
// tap would end up here again.
void GameController::finishTextAnimating() {
    if (DialogueBox* box = dialogue_.get())
        box->finishTextAnimating(*this);
    else
        gameplay_activeEvent().stillAnimating = false;
}

// ---- semesters ----

void GameController::NextSemester() {
    // Raised before the early return below, so StateGameplay_SetAnswer notices the end of the
    // ending script as well as that of a semester.
    ++semestersEnded;
    tavik::SaveData& d = _saveData->CurrentSaveData;
    InGameMenuController* menu = ui_controller.get();
    // A semester past the last one means that the ending was playing. The run is won here, with no
    // exam, no new semester and no save from this method.
    if (d.Semester > StoryEngine::LAST_SEMESTER) {
        log::info("the ending script has ended");
        if (DialogueBox* box = dialogue_.get())
            if (ParticleEffect* particle = box->lenaParticle.get()) {
                particle->stop();
                particle->node().setActive(false);
            }
        if (menu) menu->GameWin();
        return;
    }
    // The exam is decided here and stored with the new semester, before its card shows it.
    ExamGate::decide(*_saveData);
    // Changes the record that d refers to, so from this line on d.Semester is the new semester.
    _saveData->NewSemester();
    log::info("semester ended: the record moves to semester ", d.Semester);
    // The delay lets the card cover the stage before it is emptied. The call belongs to the visit,
    // so going back to the menu within that second cancels it.
    gameplayVisit_.later(*this, 1.0, [this] { preloadNextSemester(); });
    if (menu) {
        // Judged by the new number: up to the last semester the card of the next one is shown,
        // past it the ending.
        if (d.Semester <= StoryEngine::LAST_SEMESTER)
            menu->ShowNextSemester();
        else
            menu->ShowEnding();
    }
    // The record is stored once the semester has moved on, so a player who quits at the card comes
    // back in the new semester.
    _saveData->Save();
}

void GameController::preloadNextSemester() {
    // Lets the steps load the script and stage the first event behind the card, while
    // StateGameplay_PresentEvent holds back its text and answers.
    justPreload = true;
    // The stage is emptied below, so the next character has to count as a new speaker.
    lastCharacterName.clear();
    if (Stage* stage = stage_.get()) {
        stage->removeMeshRendererAll(stage->_chara);
        stage->removeMeshRendererAll(stage->_charaTemp);
    }
    stateGameplay_state = STATE_GAMEPLAY_LOAD_SEMESTER;
}

// ---- stage and dialogue forwarders ----

void GameController::StateGameplay_LoadBGM() {
    // This and the methods below pass the call to the stage or the dialogue box if it is still
    // there, and do nothing otherwise. That lets the steps above call them without checks of their
    // own.
    if (Stage* s = stage_.get()) s->StateGameplay_LoadBGM(*this);
}
void GameController::StateGameplay_LoadCharacter() {
    if (Stage* s = stage_.get()) s->StateGameplay_LoadCharacter(*this);
}
void GameController::StateGameplay_LoadFace() {
    if (Stage* s = stage_.get()) s->StateGameplay_LoadFace(*this);
}
// Kept without parameters, like StateGameplay_ShowCharacter and Gameplay_SetAnswer, because
// delayedForThisEvent takes a pointer to such a method.
void GameController::StateGameplay_LoadBackground() {
    if (Stage* s = stage_.get()) s->StateGameplay_LoadBackground(*this);
}
void GameController::StateGameplay_ShowCharacter() {
    if (Stage* s = stage_.get()) s->StateGameplay_ShowCharacter(*this);
}
void GameController::StateGameplay_LoadCG(const std::optional<std::string>& cgName) {
    if (Stage* s = stage_.get())
        s->StateGameplay_LoadCG(*this, cgName);
    else
        _saveData->Save(); // every CG load saves, with or without a screen
}
void GameController::openGalleryCG(const std::optional<std::string>& cgName) {
    // Unlike StateGameplay_LoadCG, this does not save the record when there is no stage.
    if (Stage* s = stage_.get()) s->openGalleryCG(*this, cgName);
}
void GameController::clearCG() {
    // The marker is written into the active event itself, so code that reads the event's CG
    // afterwards finds "Clear" there and not the picture's name.
    gameplay_activeEvent().CG = "Clear";
    StateGameplay_LoadCG(gameplay_activeEvent().CG);
}
void GameController::waitToClearCG(float t) {
    // Bound to the visit and not to the event, so it clears the CG of whichever event is active
    // when the time is up.
    gameplayVisit_.later(*this, t, [this] { clearCG(); });
}
void GameController::hideCharater() {
    if (Stage* s = stage_.get()) s->hideCharater();
}
void GameController::removeMeshRendererAll(bool temp) {
    if (Stage* s = stage_.get()) s->removeMeshRendererAll(temp ? s->_charaTemp : s->_chara);
}
void GameController::waitToDo(std::function<void()> callback, float timer) {
    // Gives other classes a delayed call that ends with the visit, so a callback of theirs does
    // not run after gameplay has been left.
    gameplayVisit_.later(*this, timer, std::move(callback));
}
void GameController::Gameplay_clearAnswer() {
    if (DialogueBox* box = dialogue_.get()) box->Gameplay_clearAnswer();
}
void GameController::Gameplay_SetAnswer() {
    if (DialogueBox* box = dialogue_.get()) box->Gameplay_SetAnswer(*this);
}
// Null before gameplay is first entered and once the in-game scene is gone, so ask again for each
// use rather than keep the pointer.
Stage* GameController::stage() const {
    return stage_.get();
}
DialogueBox* GameController::dialogue() const {
    return dialogue_.get();
}
const std::string& GameController::tempText() const {
    // Static, so that the reference returned without a box stays valid. With a box it refers to
    // the box's own text and lasts no longer than the box does.
    static const std::string none;
    DialogueBox* box = dialogue_.get();
    return box ? box->tempText : none;
}

} // namespace tavik
