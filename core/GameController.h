#pragma once
// The game's central controller. It sits on a node of the first scene beside the record
// holder, survives every scene change, and its tick is the entry of the whole game: first a
// pending top-level state switch (the next state is entered BEFORE the current one is left, so
// the loading screen already shows when the previous screen's root goes off, and the unload
// that Exit starts is what the loading state waits for), then the current state's update.
//
//   0 (before the first tick) -> 1 logo -> 2 loading -> 3 main menu
//   main menu --new game--> loading -> 5 registration --register--> loading -> 4 gameplay
//   main menu --continue--> loading -> gameplay;  gameplay / registration --main menu--> loading -> main menu
//
// Each screen is a UI scene loaded additively; its first root is activated on entry and
// deactivated and unloaded on exit. "UI_Loading" is loaded once and stays: its animations show
// and hide it. The background and character lists are read and indexed once per process, on
// the way from the logo (loading steps -1 to -3); later trips start at -4, -6 or -8.
//
// Also here: the gameplay state's Enter, Exit and Update: the semester script is loaded and the
// first event chosen through the StoryEngine, which this controller owns and forwards to; each
// event is staged on the in-game screen's Stage and shown in its DialogueBox (presentation/),
// and the player's answers come back through StateGameplay_SetAnswer. The stage and dialogue
// operations keep their names here as short forwarders.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StateVisit.h"
#include "platform/Animator.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneOperation.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "record/SaveDataHelper.h"
#include "story/StoryCallbacks.h"
#include "story/StoryEngine.h"
#include "story/VisualAssetIndex.h"

namespace tavik {

class LoadingController;
class InGameMenuController;
class Stage;
class DialogueBox;

// A run the developer start option registers before play: name, gender, the semester to start
// in and the language (tavik --new-run NAME,GENDER[,SEMESTER[,LANGUAGE]]).
struct NewRunRequest {
    std::string name;
    std::string gender; // "COWOK" or "CEWEK"
    int semester = 1;
    std::string language; // empty: the stored one, or else Indonesian
};

class GameController : public Component, public StoryCallbacks {
public:
    // ---- top-level states ----
    static constexpr int STATE_LOGO = 1;
    static constexpr int STATE_LOADING = 2;
    static constexpr int STATE_MAINMENU = 3;
    static constexpr int STATE_GAMEPLAY = 4;
    static constexpr int STATE_REGISTER = 5;
    static constexpr int STATE_TUTORIAL = 6; // reserved: the tutorial runs inside gameplay

    // ---- logo sub-states ----
    static constexpr int STATE_LOGO_STATE_UNDEFINED = -1;
    static constexpr int STATE_LOGO_STATE_INIT = 0;
    static constexpr int STATE_LOGO_STATE_LOAD = 1;
    static constexpr int STATE_LOGO_STATE_WAIT = 2;
    static constexpr int STATE_LOGO_STATE_EXIT = 3;
    static constexpr int STATE_LOGO_STATE_SWITCH = 4;
    static constexpr int STATE_LOGO_STATE_SWITCH_WAIT = 5;

    // ---- loading steps ----
    static constexpr int LOADING_STATE_CACHE_INIT = -1;
    static constexpr int LOADING_STATE_CACHE_WAIT = -2;
    static constexpr int LOADING_STATE_CACHE_PARSE = -3;
    static constexpr int LOADING_STATE_LOAD_MAIN_MENU = -4;
    static constexpr int LOADING_STATE_WAIT_MAIN_MENU = -5;
    static constexpr int LOADING_STATE_LOAD_GAMEPLAY = -6;
    static constexpr int LOADING_STATE_WAIT_GAMEPLAY = -7;
    static constexpr int LOADING_STATE_LOAD_PENDAFTARAN = -8;
    static constexpr int LOADING_STATE_WAIT_PENDAFTARAN = -9;
    static constexpr int LOADING_STATE_END = 0;
    static constexpr int LOADING_HANDLE_MAX = 30;

    // ---- gameplay sub-states ----
    static constexpr int STATE_GAMEPLAY_READY = 0;
    static constexpr int STATE_GAMEPLAY_LOAD_SEMESTER = 1;
    static constexpr int STATE_GAMEPLAY_WAIT_SEMESTER = 2;
    static constexpr int STATE_GAMEPLAY_PARSE_SEMESTER = 3;
    static constexpr int STATE_GAMEPLAY_WAITSYNC = 4;
    static constexpr int STATE_GAMEPLAY_LOAD_SCENE = 5;
    static constexpr int STATE_GAMEPLAY_WAIT_SCENE = 6;
    static constexpr int STATE_GAMEPLAY_PARSE_SCENE = 7;
    static constexpr int STATE_GAMEPLAY_TUTORIAL = 21;
    static constexpr int STATE_GAMEPLAY_TUTORIAL_WAIT = 22;
    static constexpr int STATE_GAMEPLAY_TUTORIAL_END = 23;
    static constexpr int GAMEPLAY_LOADING_CHARA_HANDLE_START = 0;
    static constexpr int GAMEPLAY_LOADING_BG_HANDLE_START = 10;
    static constexpr int GAMEPLAY_LOADING_FACE_HANDLE_START = 20;

    // ---- the UI scenes and their animation states ----
    static constexpr std::string_view UI_LOGO = "UI_Logo";
    static constexpr std::string_view UI_LOADING = "UI_Loading";
    static constexpr std::string_view UI_MAINMENU = "UI_MainMenu";
    static constexpr std::string_view UI_REGISTER = "UI_Register";
    static constexpr std::string_view UI_INGAMEMENU = "UI_InGameMenu";
    static constexpr std::string_view LOADING_SHOW = "Base.UI_Loading_Show";
    static constexpr std::string_view LOADING_HIDE = "Base.UI_Loading_Hide";

    using Slots = std::array<std::optional<std::string>, LOADING_HANDLE_MAX>;

    GameController();
    ~GameController() override;

    // Scene field: "_genderImage" (element 0 the "COWOK" portrait, 1 the "CEWEK" one).
    static void describe(TypeBuilder<GameController>& t);

    // The registered controller of the running world, or null.
    static GameController* Instance();

    SaveDataHelper* SaveData() const { return _saveData; }
    const std::vector<SpritePtr>& GenderImage() const { return _genderImage; }

    // ---- operations the screens call ----
    void StateLogo_SwitchScene();
    void StateMainMenu_NewGame();
    void StateMainMenu_LoadGame();
    void StateRegister_Register(const std::string& playerName, const std::string& schoolName, int gender,
                                int birthmonth);
    void stateRegister_Update(const std::string& playerName, const std::string& schoolName, int gender,
                              int birthmonth);
    void StateGameplay_LoadMainMenu();
    void StateLoading_SetState(int loadingState) { stateLoading_currentState = loadingState; }
    void StateManager_SetNextState(int nextState) { stateManager_nextState = nextState; }
    void StateManager_Init();

    // ---- the state machine (public for the tests and the diagnostics) ----
    void StateManager_SwitchState();
    void StateManager_Update();
    void StateLogo_Update();
    void StateLogo_Exit();
    void StateLoading_Enter();
    void StateLoading_Exit();
    void StateLoading_Update();
    void StateLoading_SetLoadingAnim();
    void StateLoading_LoadBackgroundList();
    void StateLoading_LoadCharacterList();
    void StateLoading_ParseBackgroundList(std::string_view www);
    void StateLoading_ParseCharacterList(std::string_view www);
    void StateMainMenu_Enter();
    void StateMainMenu_Exit();
    void StateRegister_Enter();
    void StateRegister_Exit();

    // ---- gameplay ----
    void StateGameplay_Enter();
    void StateGameplay_Exit();
    void StateGameplay_Update();
    void LoadToNextSemester() { stateGameplay_state = STATE_GAMEPLAY_LOAD_SEMESTER; }
    void endTutorial() { stateGameplay_state = STATE_GAMEPLAY_TUTORIAL_END; }
    void StateGameplay_ClearLoadingHandle();
    bool StateGameplay_LoadingDone() const;
    // num 0 the first answer, 1 the second, -1 a tap on the tap-to-continue area.
    void StateGameplay_SetAnswer(int num);
    void lanjutAnswer();
    void finishTextAnimating();
    void preloadNextSemester();

    // ---- the stage (presentation/Stage), forwarded ----
    void StateGameplay_LoadBGM();
    void StateGameplay_LoadCharacter();
    void StateGameplay_LoadFace();
    void StateGameplay_LoadBackground();
    void StateGameplay_ShowCharacter();
    void StateGameplay_LoadCG(const std::optional<std::string>& cgName);
    void openGalleryCG(const std::optional<std::string>& cgName);
    void clearCG();
    void waitToClearCG(float t);
    void hideCharater();
    void removeMeshRendererAll(bool temp);
    void waitToDo(std::function<void()> callback, float timer);

    // ---- the dialogue box (presentation/DialogueBox), forwarded ----
    void Gameplay_clearAnswer();
    void Gameplay_SetAnswer();
    const std::string& tempText() const;

    // The in-game screen's parts while it is up (null otherwise).
    Stage* stage() const;
    DialogueBox* dialogue() const;

    // The developer start: registers the run when the main menu first opens, then plays.
    static void requestNewRun(NewRunRequest request) { pendingNewRun_ = std::move(request); }
    // A developer's story seed for the next game that starts (a replay of a logged "story seed N"),
    // instead of one drawn from the game's random source.
    static void requestStorySeed(std::uint64_t seed) { pendingStorySeed_ = seed; }

    // ---- the story engine, forwarded ----
    StoryEngine& story() { return *story_; }
    // The seed of the story's own random source: `tavik-story walk --seed` with it draws the same.
    std::uint64_t storySeed() const { return storySeed_; }
    SemesterItem& gameplay_activeEvent() { return story_->gameplay_activeEvent; }
    std::optional<std::string> StateGameplay_LoadSemesterScript();
    bool StateGameplay_ParseSemesterScript(std::string_view www) {
        return story_->StateGameplay_ParseSemesterScript(www);
    }
    void Gameplay_GetInitialEvent() { story_->Gameplay_GetInitialEvent(); }
    void Gameplay_GetNextEvent(int answerIndex) { story_->Gameplay_GetNextEvent(answerIndex); }
    std::optional<std::vector<SemesterItem>> FindNextEvent(std::string_view eventId) {
        return story_->FindNextEvent(eventId);
    }

    // What the story engine asks of the game: the result screen, and the semester's end.
    void GameOver() override;
    void NextSemester() override;

    // Why the game cannot go on at all (its main menu did not load), shown on a panel whose
    // button quits; empty while it can. The app then exits with an error.
    const std::string& fatalError() const { return fatalError_; }

    // Names of the top-level states for the log ("logo", "main menu").
    static std::string_view stateName(int state);

    // Roots of the loaded screens (null when not loaded or gone).
    Node* logoRoot() const { return world().get(logoRoot_); }
    Node* loadingRoot() const { return world().get(loadingRoot_); }
    Node* mainMenuRoot() const { return world().get(mainMenuRoot_); }
    Node* registerRoot() const { return world().get(registerRoot_); }
    Node* inGameRoot() const { return world().get(inGameRoot_); }

    // ---- fields (the other parts read them) ----
    bool justOpen = false;
    int stateLoading_currentState = LOADING_STATE_END;
    Slots loading_Handle{};
    CompRef<LoadingController> stateLoading_controller;
    CompRef<Animator> stateLoading_animator;
    SceneOp stateLoading_asyncOp;
    int stateLogo_state = STATE_LOGO_STATE_INIT;
    SceneOp stateLogo_asyncOp;
    CompRef<Animator> stateMainMenu_animator;
    int stateManager_currentState = 0;
    int stateManager_nextState = 0;

    int stateGameplay_state = STATE_GAMEPLAY_READY;
    Slots gameplay_loadingHandle{};
    bool justPreload = false;
    std::optional<std::string> testLastCG = std::string();
    std::string lastCharacterName;
    std::string cachedTrigger = "Reset";
    bool flagTempToColor = true;
    CompRef<InGameMenuController> ui_controller;
    // Counts the events staged; a delayed staging or presenting step of an event that another
    // event has replaced since does nothing.
    std::uint64_t stagedEvent = 0;
    std::uint64_t semestersEnded = 0; // counts the semester ends, to see one happen inside a step

    // dictionary_Background, dictionary_Character and dictionary_CharacterTexture.
    VisualAssetIndex<TexturePtr> pictureLists;
    // How often the picture lists were read in this process (the log says so too).
    int pictureListReads = 0;

protected:
    void created() override;
    void beforeFirstTick() override;
    void tick() override;
    void destroyed() override;

private:
    // The error panel over a semester script that cannot be loaded or read; the record stays.
    void stopOnScriptError();
    void StateEnter(int state);
    void StateExit(int state);
    SceneOp loadScene(std::string_view name);
    SceneOp unloadScene(std::string_view name);
    // The first root of a scene whose load op is done; null (and logged) when it failed.
    Node* takeRoot(const SceneOp& op, std::string_view name);
    void writeIdentity(const std::string& playerName, const std::string& schoolName, int gender,
                       int birthmonth);
    void reportAchievement(const std::string& key);
    void StateGameplay_StageEvent();
    void StateGameplay_PresentEvent();
    // A delayed call that runs only if no other event has been staged meanwhile.
    void delayedForThisEvent(double seconds, void (GameController::*step)());
    bool startPendingNewRun();

    SaveDataHelper* _saveData = nullptr;
    std::vector<SpritePtr> _genderImage;
    std::uint64_t storySeed_ = 1;
    RandomSource storyRandom_;
    std::unique_ptr<StoryEngine> story_;
    CompRef<Stage> stage_;
    CompRef<DialogueBox> dialogue_;
    static inline std::optional<NewRunRequest> pendingNewRun_;
    static inline std::optional<std::uint64_t> pendingStorySeed_;
    SceneOp reportedUnload_;   // the last unload whose end the log has said
    StateVisit gameplayVisit_; // the gameplay state's delayed calls belong to its visit
    std::string fatalError_;
    NodeHandle logoRoot_{}, loadingRoot_{}, mainMenuRoot_{}, registerRoot_{}, inGameRoot_{};

    struct Registration {
        std::uint64_t world = 0;
        NodeHandle node{};
        GameController* component = nullptr;
    };
    static Registration instance_;
};

} // namespace tavik
