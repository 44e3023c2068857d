// The key-value text table: lookups per language, loading errors, and the listeners.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/RootController.h"
#include "localization/LocalizationManager.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"
#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

// Sets up a small scene around the text table and asks it for texts under different record
// languages, asset folders and listener lists. The folder picks the table, which is loaded while
// the manager is being added, so a test chooses it through the fixture's constructor and not
// later. The language is read from the record at each lookup, by way of the root controller on the
// same node. Load failures do not throw: they leave a shorter or empty table and a logged message,
// which the tests read from the capture.
std::filesystem::path data(const char* folder) {
    return std::filesystem::path(TAVIK_TEST_DATA) / folder;
}

// A scene root with the record holder, the root controller that points at it, and the manager.
class TextTable : public ::testing::Test {
protected:
    explicit TextTable(const char* folder = "good") : rt(HeadlessOptions{.assetRoot = data(folder)}) {
        log::setStderr(false);
    }
    ~TextTable() override { log::setStderr(true); }
    void SetUp() override {
        Node& root = rt.world().createNode({.name = "Root"});
        holder = &root.addComponent<SaveDataHelper>();
        auto& controller = root.addComponent<RootController>();
        // The controller is on the node and points at the record before the manager is added,
        // because the manager already holds its table and controller when SetUp returns, with no
        // frame run.
        controller.saveDataHelper = CompRef<SaveDataHelper>::of(*holder);
        manager = &root.addComponent<LocalizationManager>();
    }
    // Writes straight to the record without calling ChangeLanguage; the next GetText has to pick
    // it up by itself.
    void language(const char* id) { holder->CurrentSaveData.Language = id; }

    // Declared before the runtime, so it is built first and destroyed last and can catch whatever
    // the runtime logs in between.
    log::Capture capture{log::Level::Warning};
    HeadlessRuntime rt;
    SaveDataHelper* holder = nullptr;
    LocalizationManager* manager = nullptr;
};

// One GetText call: the language in the record, the key, and the text expected back.
struct Lookup {
    const char* language;
    const char* id;
    const char* text;
};

class TextLookup : public TextTable, public ::testing::WithParamInterface<Lookup> {};

TEST_P(TextLookup, GivesTheTextOfTheRecordsLanguage) {
    language(GetParam().language);
    EXPECT_EQ(manager->GetText(GetParam().id), GetParam().text);
}

// The Indonesian texts here equal their keys, so those rows cannot tell a found text from a
// fallback to the key. The rows that expect an empty string show that a key missing from the table
// does not fall back.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextLookup,
    ::testing::Values(Lookup{"Indonesia", "Keluar", "Keluar"}, Lookup{"English", "Keluar", "Exit"},
                      Lookup{"Korea", "Keluar", "나가기"},
                      // Korean falls back to the key where the row has no Korean text
                      Lookup{"Korea", "Korea", "Korea"}, Lookup{"Korea", "Tanpa Korea", "Tanpa Korea"},
                      // no language yet, or one the table does not know: the key, as the scenes show it
                      Lookup{"", "Pengaturan", "Pengaturan"}, Lookup{"english", "Pengaturan", "Pengaturan"},
                      // a key that is not in the table
                      Lookup{"English", "Tidak Ada", ""}, Lookup{"Indonesia", "", ""}));

TEST_F(TextTable, LoadsEveryRowAndFollowsALanguageChangeAtOnce) {
    // The four rows are Keluar, Korea, Tanpa Korea and Pengaturan, the keys that give a text in
    // the lookups above.
    EXPECT_EQ(manager->localizedDictionary.size(), 4u);
    EXPECT_EQ(manager->controller, manager->node().getComponent<RootController>());
    language("English");
    EXPECT_EQ(manager->GetText("Pengaturan"), "Settings");
    language("Indonesia");
    EXPECT_EQ(manager->GetText("Pengaturan"), "Pengaturan");
    // A good table loads without a warning, so a message with this name in it would mean a row was
    // refused.
    EXPECT_FALSE(capture.contains("Localization"));
}

// Calls the clearing step directly while the manager is still alive, so that GetText can show the
// result: a cleared table answers with an empty string, not with the key.
TEST_F(TextTable, IsClearedWhenTheManagerGoes) {
    manager->RemoveDictionary();
    language("English");
    EXPECT_EQ(manager->GetText("Keluar"), "");
}

class Counter : public LocalizationManagerListener {
public:
    void OnLanguageChanged() override { ++calls; }
    int calls = 0;
};

// The list holds twice, once, twice, so the first change gives 2 and 1 calls. One removal leaves a
// single entry of each, and the second change brings them to 3 and 2. The third change finds the
// list empty and the counts stay.
TEST_F(TextTable, AListenerRegisteredTwiceIsToldTwiceAndRemovedOnceAtATime) {
    Counter twice, once;
    manager->AddListener(&twice);
    manager->AddListener(&once);
    manager->AddListener(&twice);
    manager->ChangeLanguage();
    EXPECT_EQ(twice.calls, 2);
    EXPECT_EQ(once.calls, 1);
    manager->RemoveListener(&twice);
    manager->ChangeLanguage();
    EXPECT_EQ(twice.calls, 3) << "one registration is left";
    manager->RemoveListener(&twice);
    manager->RemoveListener(&once);
    manager->RemoveListener(&once); // not there any more: nothing happens
    manager->ChangeLanguage();
    EXPECT_EQ(twice.calls, 3);
    EXPECT_EQ(once.calls, 2) << "told at the second change only, not after its removal";
}

// A listener that takes another off the list while they are being told.
class Remover : public LocalizationManagerListener {
public:
    LocalizationManager* manager = nullptr;
    LocalizationManagerListener* victim = nullptr;
    void OnLanguageChanged() override { manager->RemoveListener(victim); }
};

// Listeners are told in the order they were added. The remover comes first and takes the counter
// off before its turn, so the loop that tells them has to cope with the list shrinking under it.
TEST_F(TextTable, AListenerRemovedWhileOthersAreToldIsNotTold) {
    Counter later;
    Remover remover;
    remover.manager = manager;
    remover.victim = &later;
    manager->AddListener(&remover);
    manager->AddListener(&later);
    manager->ChangeLanguage();
    EXPECT_EQ(later.calls, 0);
    EXPECT_EQ(manager->listenerList.size(), 1u);
}

class DuplicateTable : public TextTable {
protected:
    DuplicateTable() : TextTable("duplicate") {}
};

// The table holds Keluar and Suara when Keluar comes again, so the repeat is the third row, which
// agrees with the 3 in the message. Bahasa comes later and is never reached.
TEST_F(DuplicateTable, ARepeatedKeyStopsTheLoadAtThatRow) {
    EXPECT_EQ(manager->localizedDictionary.size(), 2u) << "the rows before it stay";
    language("English");
    EXPECT_EQ(manager->GetText("Keluar"), "Exit") << "the first row of the key is kept";
    EXPECT_EQ(manager->GetText("Suara"), "Sound");
    EXPECT_EQ(manager->GetText("Bahasa"), "") << "rows after it are not loaded";
    EXPECT_TRUE(capture.contains("Localization:3:"));
    EXPECT_TRUE(capture.contains("\"Keluar\" is there twice"));
}

class BrokenTable : public TextTable {
protected:
    BrokenTable() : TextTable("broken") {}
};

// A failure of the whole table is logged with 0, where a repeated key is logged with its row.
TEST_F(BrokenTable, TextThatDoesNotParseLeavesTheTableEmpty) {
    EXPECT_TRUE(manager->localizedDictionary.empty());
    language("English");
    EXPECT_EQ(manager->GetText("Keluar"), "");
    EXPECT_TRUE(capture.contains("Localization:0: the text table cannot be read"));
}

class MissingTable : public TextTable {
protected:
    MissingTable() : TextTable("no-such-folder") {}
};

TEST_F(MissingTable, AMissingTableIsAnErrorAndAnEmptyTable) {
    EXPECT_TRUE(manager->localizedDictionary.empty());
    EXPECT_TRUE(capture.contains("Localization:0: the text table is missing"));
}

// Built without the fixture, which would add a root controller.
TEST(TextTableAlone, AManagerWithoutARootControllerReadsNoLanguage) {
    log::setStderr(false);
    {
        HeadlessRuntime rt({.assetRoot = data("good")});
        Node& root = rt.world().createNode({.name = "Root"});
        auto& manager = root.addComponent<LocalizationManager>();
        EXPECT_EQ(manager.currentLanguage(), "");
        // With no language the key itself comes back, but only because Keluar is in the table.
        EXPECT_EQ(manager.GetText("Keluar"), "Keluar");
    }
    log::setStderr(true);
}

} // namespace
} // namespace tavik
