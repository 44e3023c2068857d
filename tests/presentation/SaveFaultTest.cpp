// The whole game on a disk that fails while the player answers: the run goes on, the player is
// told once that progress cannot be saved (and once that it is saved again), the record in
// memory follows every answer, the file keeps the last good record, and once the disk works the
// next save lands the current one. The disk fails through a VFS (tests/support/FaultVfs.h)
// under the real preference store, in each of the game's languages.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

#include "platform/Label.h"
#include "platform/SqlitePreferenceStore.h"
#include "record/SaveData.h"
#include "services/SaveFailureNote.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"
#include "tests/support/FaultVfs.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using storytest::row;
using storytest::script;
using testing::FaultVfs;
using testing::InGame;
using testing::InGameOptions;
using testing::scriptedAssets;
using testing::writeScript;
using Note = SaveFailureNote::Note;

// The stored record as the file holds it, read past the fault with the system's own VFS.
std::optional<std::string> recordOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'tavik'", -1, &stmt, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                std::size_t(sqlite3_column_bytes(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return value;
}

class SaveFaults : public InGame {
protected:
    ~SaveFaults() override {
        rt.reset(); // the game goes before the store it saves to
        store.reset();
    }

    void playing(const std::string& language, bool inTheWay = false) {
        rt.reset();
        store.reset();
        fs::path root = scriptedAssets("savefaults");
        writeScript(
            root, language + "/COWOK_SEMESTER_2",
            script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"Question", "Event 1"}}),
                    row({{"EventID", "2.000000"}, {"NextEventID", "3.000000"}, {"Question", "Event 2"}}),
                    row({{"EventID", "3.000000"}, {"NextEventID", "4.000000"}, {"Question", "Event 3"}}),
                    row({{"EventID", "4.000000"}, {"NextEventID", "5.000000"}, {"Question", "Event 4"}}),
                    row({{"EventID", "5.000000"}, {"NextEventID", "6.000000"}, {"Question", "Event 5"}}),
                    row({{"EventID", "6.000000"}, {"Question", "Event 6"}})}));
        storeFile = fs::path(TAVIK_BINARY_DIR) / "presentation_data" /
                    (testing::testFolderName() + "-store") / "prefs.db";
        fs::remove_all(storeFile.parent_path());
        fs::create_directories(storeFile.parent_path());
        if (inTheWay) fs::create_directories(storeFile); // something that is no store takes its place
        store = std::make_unique<SqlitePreferenceStore>(storeFile);
        start(InGameOptions{.assets = root, .language = language, .semester = 2, .prefs = store.get()});
        ASSERT_TRUE(untilPresented());
        note = SaveFailureNote::find(rt->world());
        ASSERT_NE(note, nullptr);
    }
    // An answer, the next event on screen, and the store's attempt at the answer's save seen.
    void answer() {
        tapAnswer(0);
        ASSERT_TRUE(untilPresented());
        store->flush();
        rt->runFrames(1);
    }
    std::string noteText() {
        Node* n = rt->world().find(std::string(SaveFailureNote::ROOT_NAME) + "/Box/Message");
        Label* l = n ? n->getComponent<Label>() : nullptr;
        return l ? l->text() : "(none)";
    }
    bool noteUp() {
        Node* n = rt->world().find(std::string(SaveFailureNote::ROOT_NAME) + "/Box");
        return n && n->activeInHierarchy();
    }
    // The record the store holds in memory, as the game saved it last.
    SaveData storedRecord() {
        auto text = store->get("tavik");
        EXPECT_TRUE(text);
        auto parsed = text ? SaveData::fromJson(*text) : std::nullopt;
        EXPECT_TRUE(parsed);
        return parsed.value_or(SaveData{});
    }

    FaultVfs vfs; // before the store: it outlives every connection
    std::unique_ptr<SqlitePreferenceStore> store;
    fs::path storeFile;
    SaveFailureNote* note = nullptr;
};

TEST_F(SaveFaults, AFullDiskDuringPlayIsToldOnceTheRunGoesOnAndTheNextSaveLandsItOnceTheDiskWorks) {
    for (const char* language : {"English", "Indonesia", "Korea"}) {
        SCOPED_TRACE(language);
        playing(language);
        const auto lang = ScreenLanguage::parse(language);
        store->flush();
        const std::optional<std::string> good = recordOnDisk(storeFile);
        ASSERT_TRUE(good);
        EXPECT_EQ(good, store->get("tavik"));
        EXPECT_FALSE(noteUp());

        vfs.diskFull = true;
        answer();
        EXPECT_EQ(questionText(), "Event 2") << "the run goes on";
        EXPECT_TRUE(store->writesFailing());
        EXPECT_TRUE(noteUp());
        EXPECT_EQ(note->shown(), Note::CannotSave);
        EXPECT_EQ(noteText(), SaveFailureNote::cannotSaveText(lang));
        EXPECT_EQ(storedRecord().CurrentEventID, record().CurrentEventID);
        EXPECT_EQ(record().CurrentEventID, "2.000000");
        EXPECT_EQ(recordOnDisk(storeFile), good) << "the good record on the disk was written over";

        // More answers while the disk stays full, with the note up and after it closed: it is
        // not shown again, and the record in memory follows.
        answer();
        EXPECT_EQ(questionText(), "Event 3");
        ASSERT_TRUE(rt->runUntil([&] { return !noteUp(); }, int(SaveFailureNote::SHOW_SECONDS * 60) + 60));
        answer();
        EXPECT_EQ(questionText(), "Event 4");
        rt->runSeconds(1.5); // the watcher asks the store every frame
        EXPECT_FALSE(noteUp());
        EXPECT_EQ(note->cannotSaveCount(), 1);
        EXPECT_EQ(storedRecord().CurrentEventID, "4.000000");
        EXPECT_EQ(storedRecord().toJson(), record().toJson());
        EXPECT_EQ(recordOnDisk(storeFile), good);

        // The disk works again: the next save lands the current record, and the player hears so.
        vfs.diskFull = false;
        answer();
        EXPECT_EQ(questionText(), "Event 5");
        EXPECT_FALSE(store->writesFailing());
        auto landed = recordOnDisk(storeFile);
        ASSERT_TRUE(landed);
        EXPECT_EQ(landed, store->get("tavik"));
        EXPECT_EQ(SaveData::fromJson(*landed)->CurrentEventID, "5.000000");
        EXPECT_EQ(note->shown(), Note::SavedAgain);
        EXPECT_EQ(noteText(), SaveFailureNote::savedAgainText(lang));
        EXPECT_EQ(note->cannotSaveCount(), 1);
        EXPECT_EQ(note->savedAgainCount(), 1);
    }
}

// A store that cannot be used from the start (a folder where its file should be): the first
// save of the run tells the player, once, and play goes on in memory.
TEST_F(SaveFaults, AStoreThatCannotBeUsedFromTheStartIsToldAtTheFirstSaveOnce) {
    playing("Korea", /*inTheWay=*/true);
    store->flush();
    rt->runFrames(1);
    EXPECT_EQ(note->shown(), Note::CannotSave);
    EXPECT_EQ(noteText(), SaveFailureNote::cannotSaveText(ScreenLanguage::Id::Korea));
    answer();
    answer();
    EXPECT_EQ(questionText(), "Event 3");
    EXPECT_EQ(storedRecord().CurrentEventID, "3.000000");
    EXPECT_EQ(note->cannotSaveCount(), 1);
    EXPECT_TRUE(fs::is_directory(storeFile)) << "what was in the way was left as it is";
}

// The store file deleted while the player answers: the next save (or the store's own watch)
// writes the whole record anew, the player is told once that the saves were at risk and are
// saved again, and a new session continues from it.
TEST_F(SaveFaults, TheStoreFileDeletedDuringPlayIsWrittenAnewAndTheRunContinuesFromIt) {
    playing("English");
    answer();
    fs::remove(storeFile);
    answer();
    EXPECT_EQ(questionText(), "Event 3");
    auto landed = recordOnDisk(storeFile);
    ASSERT_TRUE(landed);
    EXPECT_EQ(SaveData::fromJson(*landed)->CurrentEventID, "3.000000");
    EXPECT_EQ(note->cannotSaveCount(), 0);
    rt->runFrames(1);
    EXPECT_EQ(note->shown(), Note::WasAtRisk);
    EXPECT_EQ(note->wasAtRiskCount(), 1);

    rt.reset();
    store = std::make_unique<SqlitePreferenceStore>(storeFile);
    options_.prefs = store.get();
    continueSavedRun();
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(questionText(), "Event 3");
}

// The journal deleted while it holds answers not yet in the file (the file took no writes for a
// moment): the next answer's save writes the whole record again into a fresh journal, the
// player is told once, in their language, that the saves were at risk and are saved again, and
// after a kill the next session continues from the last answer.
TEST_F(SaveFaults, AJournalDeletedDuringPlayIsToldOnceAndTheLastAnswerSurvivesAKill) {
    for (const char* language : {"English", "Indonesia", "Korea"}) {
        SCOPED_TRACE(language);
        playing(language);
        const fs::path journal = fs::path(storeFile.string() + "-wal");
        answer();
        vfs.fileWritesFail = true;
        answer(); // reaches the journal only
        EXPECT_FALSE(store->writesFailing());
        ASSERT_TRUE(fs::remove(journal));
        vfs.fileWritesFail = false;
        EXPECT_FALSE(noteUp());
        answer();
        EXPECT_EQ(questionText(), "Event 4");
        EXPECT_TRUE(fs::exists(journal)) << "the save went into the deleted journal";
        EXPECT_TRUE(noteUp());
        EXPECT_EQ(note->shown(), Note::WasAtRisk);
        const std::string opening = std::string(language) == "English" ? "Your saved progress went missing"
                                    : std::string(language) == "Indonesia"
                                        ? "Progres tersimpanmu sempat hilang"
                                        : "플레이하는 동안 저장된 진행 상황이";
        EXPECT_EQ(noteText().rfind(opening, 0), 0u) << noteText();
        answer();
        rt->runSeconds(1.5);
        EXPECT_EQ(note->wasAtRiskCount(), 1);
        EXPECT_EQ(note->cannotSaveCount(), 0);
        EXPECT_EQ(note->savedAgainCount(), 0) << "one note, not two";

        // What the disk holds while the game runs is what a session after a kill finds.
        auto landed = recordOnDisk(storeFile);
        ASSERT_TRUE(landed);
        EXPECT_EQ(SaveData::fromJson(*landed)->CurrentEventID, "5.000000");
    }
}

} // namespace
} // namespace tavik
