// The kill soak: plays the real game headless (`tavik-story play --report-saves on`) and kills it
// with SIGKILL at chosen moments — while a line types, right after an answer, on a CG, while a
// record is being committed, at the exam alert and the exam sequence, during registration, right
// after a language change, or at a random time — then opens the data folder again and checks:
//   - the store opens and sets nothing aside;
//   - the record is whole: it reads, meets the record's invariants, its "lang" agrees with it, and
//     it is exactly the last record the player saw saved or one handed to the disk after it (so
//     never older than the last answer whose save finished before the kill);
//   - the next play on the folder continues the run the record names and shows its event first
//     (or, for a record with no run in progress, starts a new game).
// Kill k uses seed SEED+k; worker w plays kills w, w+J, ... on a data folder of its own, so a
// run carries on across its kills. A failure keeps a copy of the folder and its trace.
//   tavik_kill_soak --story PATH --assets DIR --work DIR [--kills N] [--seed S] [--jobs J]
// Exit 0 when every check held, 1 when one failed, 2 on a usage or start problem.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devtools/ScreenPlay.h"
#include "menus/MainMenuController.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "record/RecordInvariants.h"
#include "record/SaveData.h"
#include "record/SaveDataHelper.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace tavik;
using Clock = std::chrono::steady_clock;

// A record of a registered run meets the record's invariants; one saved before any run (a
// fresh install, a kill during registration) only needs its shape.
std::optional<std::string> wholeRecordProblem(const SaveData& record) {
    if (record.Name.empty()) return record.invariantProblem();
    const std::vector<std::string> violations = recordInvariantViolations(record);
    if (violations.empty()) return std::nullopt;
    return violations.front();
}

// Where a kill lands: the line that arms it and the wait after it.
enum class Moment { Typing, Answer, Cg, Commit, Exam, Registration, Language, AnyTime, COUNT };
constexpr const char* MOMENT_NAMES[] = {"typing", "answer",       "cg",       "commit",
                                        "exam",   "registration", "language", "anytime"};
constexpr int MOMENTS = static_cast<int>(Moment::COUNT);

// A play that never reaches its moment is killed anyway after this long (no check depends on
// it: a kill at any moment must be survived).
constexpr auto PLAY_LIMIT = std::chrono::seconds(120);
constexpr int FALLBACK_EVENTS = 60;

struct Settings {
    fs::path story, assets, work;
    int kills = 1000;
    std::uint64_t seed = 1;
    int jobs = 2;
};

struct Totals {
    std::mutex mutex;
    int kills = 0, exits = 0, continuesChecked = 0, newGamesChecked = 0, failures = 0;
    int lost = 0, torn = 0, wrongContinue = 0, storeProblems = 0;
    std::array<int, MOMENTS> armed{}, reached{};
};

struct Known {
    std::string saved;               // the hash of the record last reported saved (or found)
    std::vector<std::string> handed; // records handed to the disk after it
    std::optional<SaveData> record;  // what the folder held before this play
};

std::string hashOf(const std::optional<std::string>& text) {
    return ScreenPlay::recordHash(text);
}

// The child's stdout, line by line.
class Child {
public:
    bool start(const std::vector<std::string>& args, const fs::path& errFile) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int rc = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        fd_ = fds[0];
        return rc == 0;
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            reap();
        }
        if (fd_ >= 0) ::close(fd_);
    }
    // The next whole line; none at the end of the output or after `wait`.
    std::optional<std::string> line(std::chrono::milliseconds wait) {
        const auto until = Clock::now() + wait;
        for (;;) {
            if (auto at = buffer_.find('\n'); at != std::string::npos) {
                std::string l = buffer_.substr(0, at);
                buffer_.erase(0, at + 1);
                return l;
            }
            if (eof_) return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n <= 0)
                eof_ = true;
            else
                buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    bool ended() const { return eof_ && buffer_.find('\n') == std::string::npos; }
    void kill() { ::kill(pid_, SIGKILL); }
    int reap() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
    bool eof_ = false;
};

class Worker {
public:
    Worker(const Settings& s, Totals& totals, int index)
        : s_(s), totals_(totals), folder_(s.work / ("w" + std::to_string(index))),
          freshFolder_(s.work / ("w" + std::to_string(index) + "-fresh")), index_(index) {}

    void run() {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        known_.saved = hashOf(std::nullopt);
        // A play that ends by itself (a game over with no second chance, a win) is checked like
        // a kill, and the kill is tried again on the next play (a bounded number of times).
        int attempts = 0;
        for (int k = index_; k < s_.kills && attempts < 20 * s_.kills; k += s_.jobs)
            while (!once(s_.seed + static_cast<std::uint64_t>(k), attempts++) && attempts < 20 * s_.kills) {
            }
    }

private:
    void fail(const std::string& what, const std::string& trace) {
        static std::atomic<int> count{0};
        const int n = ++count;
        std::lock_guard lock(totals_.mutex);
        ++totals_.failures;
        std::cerr << "kill soak: FAILED (worker " << index_ << "): " << what << "\n";
        if (n > 5) return;
        const fs::path keep = s_.work / ("failure-" + std::to_string(n));
        std::error_code ec;
        fs::remove_all(keep, ec);
        fs::copy(folder_, keep, fs::copy_options::recursive, ec);
        std::ofstream(keep / "trace.jsonl") << trace;
        std::cerr << "kill soak: the folder and the trace are kept in " << keep.string() << "\n";
    }

    // One play and its kill; false when the play ended before the kill.
    bool once(std::uint64_t seed, int attempt) {
        std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(attempt));
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const Moment moment = static_cast<Moment>(pick(0, MOMENTS - 1));
        const int nth = pick(1, 6);
        const auto delay = std::chrono::microseconds(
            moment == Moment::AnyTime ? pick(0, 1'500'000)
                                      : (moment == Moment::Registration ? pick(0, 300'000) : pick(0, 4000)));
        static constexpr const char* LANGUAGES[] = {"Indonesia", "English", "Korea"};
        const std::string language = LANGUAGES[pick(0, 2)];

        std::vector<std::string> args = {s_.story.string(), "play",
                                         "--assets",        s_.assets.string(),
                                         "--language",      language,
                                         "--gender",        "COWOK",
                                         "--policy",        pick(0, 3) == 0 ? "careful" : "random",
                                         "--seed",          std::to_string(seed),
                                         "--second-chance", pick(0, 1) ? "always" : "never",
                                         "--data-dir",      folder_.string(),
                                         "--report-saves",  "on"};
        if (moment == Moment::Language || pick(0, 9) == 0) {
            args.push_back("--switch-language");
            args.push_back(LANGUAGES[pick(0, 2)]);
        }
        {
            std::lock_guard lock(totals_.mutex);
            ++totals_.armed[static_cast<int>(moment)];
        }

        // A run in progress never shows the registration form: that kill lands on a fresh
        // install of its own (the first-run language panel, the form, the first save), and the
        // run's folder waits for the next kill.
        const bool fresh =
            moment == Moment::Registration && known_.record && MainMenuController::resumable(*known_.record);
        if (fresh) {
            std::swap(folder_, freshFolder_);
            std::swap(known_, freshKnown_);
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            known_ = Known{hashOf(std::nullopt), {}, std::nullopt};
            for (auto& a : args)
                if (a == freshFolder_.string()) a = folder_.string();
        }
        struct SwapBack {
            Worker& w;
            bool on;
            ~SwapBack() {
                if (!on) return;
                std::swap(w.folder_, w.freshFolder_);
                std::swap(w.known_, w.freshKnown_);
            }
        } swapBack{*this, fresh};

        Child child;
        if (!child.start(args, s_.work / ("w" + std::to_string(index_) + ".stderr"))) {
            fail("cannot start " + s_.story.string(), "");
            return true;
        }
        std::string trace;
        for (const auto& a : args)
            trace += a + " ";
        trace += "\n# the folder held " + known_.saved + "\n";
        const auto started = Clock::now();
        int seen = 0, events = 0;
        bool armed = false, continueChecked = false, firstEvent = true;
        std::optional<Clock::time_point> killAt;
        const bool resumable = known_.record && MainMenuController::resumable(*known_.record);
        while (true) {
            auto wait = std::chrono::milliseconds(50);
            if (killAt) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - Clock::now());
                if (left.count() <= 0) break;
                wait = std::min(wait, left);
            }
            if (Clock::now() - started > PLAY_LIMIT) break;
            auto text = child.line(wait);
            if (!text) {
                if (child.ended()) {
                    const int status = child.reap();
                    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                        fail("the play ended with status " + std::to_string(status), trace);
                        check(trace, false);
                        return true;
                    }
                    {
                        // An orderly end: everything it saved is on the disk.
                        std::lock_guard lock(totals_.mutex);
                        ++totals_.exits;
                    }
                    check(trace, false);
                    return false;
                }
                continue;
            }
            trace += *text + "\n";
            json::Value line = json::Value::parse(*text, nullptr, false);
            if (!line.is_object()) continue;
            noteSaves(line);
            if (auto m = line.find("menu"); m != line.end()) {
                // Continuing shows the record's run; a record with none starts a new game.
                const bool continued = *m == "continue";
                std::lock_guard lock(totals_.mutex);
                if (continued != resumable) {
                    ++totals_.wrongContinue;
                    ++totals_.failures;
                    std::cerr << "kill soak: FAILED: the main menu chose " << m->dump()
                              << " for a record that " << (resumable ? "has" : "has no")
                              << " run in progress\n";
                }
                if (continued)
                    continueChecked = true;
                else
                    ++totals_.newGamesChecked;
            }
            if (auto e = line.find("event"); e != line.end() && !line.contains("menu") && firstEvent) {
                firstEvent = false;
                if (continueChecked && known_.record && !known_.record->CurrentEventID.empty()) {
                    std::lock_guard lock(totals_.mutex);
                    ++totals_.continuesChecked;
                    if (!e->is_string() || *e != known_.record->CurrentEventID) {
                        ++totals_.wrongContinue;
                        ++totals_.failures;
                        std::cerr << "kill soak: FAILED: continuing showed " << e->dump()
                                  << ", the record names " << known_.record->CurrentEventID << "\n";
                    }
                }
            }
            if (line.contains("event") && !line.contains("menu")) ++events;
            // A moment the play does not reach soon is given up for a kill at a later event.
            if (!armed && (arms(moment, line, seen, nth) || events > FALLBACK_EVENTS)) {
                const bool reached = events <= FALLBACK_EVENTS;
                armed = true;
                killAt = Clock::now() + delay;
                std::lock_guard lock(totals_.mutex);
                if (reached) ++totals_.reached[static_cast<int>(moment)];
            }
        }
        child.kill();
        child.reap();
        // Lines that were written before the kill are still in the pipe: read them to its end,
        // so the saves they report count.
        while (auto text = child.line(std::chrono::seconds(5))) {
            trace += *text + "\n";
            json::Value line = json::Value::parse(*text, nullptr, false);
            if (line.is_object()) noteSaves(line);
        }
        {
            std::lock_guard lock(totals_.mutex);
            ++totals_.kills;
        }
        check(trace, true);
        return true;
    }

    void noteSaves(const json::Value& line) {
        if (auto h = line.find("handing"); h != line.end() && h->is_string()) known_.handed.push_back(*h);
        if (auto h = line.find("saved"); h != line.end() && h->is_string()) {
            // The saved record is the one handed last: nothing before it may come back.
            known_.saved = *h;
            known_.handed.clear();
        }
    }

    static bool arms(Moment moment, const json::Value& line, int& seen, int nth) {
        auto has = [&](const char* key) { return line.contains(key); };
        switch (moment) {
        case Moment::Typing:
            return has("event") && !has("menu") && ++seen == nth;
        case Moment::Answer:
            return has("answer") && ++seen == nth;
        case Moment::Cg:
            return has("cg");
        case Moment::Commit:
            return has("handing") && ++seen == nth;
        case Moment::Exam:
            return has("alert") || has("exam") || has("gameover");
        case Moment::Registration:
            return has("menu") && line["menu"] == "new";
        case Moment::Language:
            return has("language") || (has("menu") && line["menu"] == "continue");
        case Moment::AnyTime:
        case Moment::COUNT:
            return has("menu");
        }
        return false;
    }

    // Opens the folder as the game does and checks what it holds; keeps it for the next play.
    bool check(const std::string& trace, bool killed) {
        std::set<std::string> before;
        for (const auto& f : fs::directory_iterator(folder_))
            before.insert(f.path().filename().string());
        std::optional<std::string> text, lang;
        {
            SqlitePreferenceStore store(folder_ / "prefs.db");
            text = store.get(SaveDataHelper::SaveDataName);
            lang = store.get(SaveDataHelper::LANGUAGE_KEY);
        }
        for (const auto& f : fs::directory_iterator(folder_)) {
            const std::string name = f.path().filename().string();
            if (name != "prefs.db" && name != "prefs.db-wal" && name != "prefs.db-shm") {
                std::lock_guard lock(totals_.mutex);
                ++totals_.storeProblems;
                fail("the store set " + name + " aside", trace);
                fs::remove_all(f.path());
            }
        }
        const std::string found = hashOf(text);
        const bool known = found == known_.saved || std::find(known_.handed.begin(), known_.handed.end(),
                                                              found) != known_.handed.end();
        if (!known) {
            {
                std::lock_guard lock(totals_.mutex);
                ++totals_.lost;
            }
            fail(std::string(killed ? "after a kill" : "after an orderly end") + " the folder holds record " +
                     found + ", neither the last saved " + known_.saved + " nor one handed after it",
                 trace);
        }
        known_.saved = found;
        known_.handed.clear();
        known_.record.reset();
        if (!text) return true;
        std::string why;
        auto record = SaveData::fromJson(*text, &why);
        std::optional<std::string> problem = record ? wholeRecordProblem(*record) : "unreadable: " + why;
        if (!problem && lang != record->Language) problem = "\"lang\" disagrees with the record's language";
        if (problem) {
            {
                std::lock_guard lock(totals_.mutex);
                ++totals_.torn;
            }
            fail("the record is not whole: " + *problem, trace);
            return true;
        }
        known_.record = std::move(record);
        return true;
    }

    const Settings& s_;
    Totals& totals_;
    fs::path folder_, freshFolder_;
    int index_;
    Known known_, freshKnown_;
};

} // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--story")
            s.story = value;
        else if (name == "--assets")
            s.assets = value;
        else if (name == "--work")
            s.work = value;
        else if (name == "--kills")
            s.kills = std::atoi(value.c_str());
        else if (name == "--seed")
            s.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (name == "--jobs")
            s.jobs = std::atoi(value.c_str());
        else {
            std::cerr << "kill soak: unknown option " << name << "\n";
            return 2;
        }
    }
    if (argc % 2 == 0 || s.story.empty() || s.assets.empty() || s.work.empty() || s.kills < 1 || s.jobs < 1) {
        std::cerr << "usage: tavik_kill_soak --story PATH --assets DIR --work DIR [--kills N] [--seed S] "
                     "[--jobs J]\n";
        return 2;
    }
    log::setLevel(log::Level::Warning);
    std::error_code ec;
    fs::create_directories(s.work, ec);
    const auto started = Clock::now();
    Totals totals;
    std::vector<std::thread> threads;
    for (int w = 0; w < s.jobs; ++w)
        threads.emplace_back([&, w] { Worker(s, totals, w).run(); });
    for (auto& t : threads)
        t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

    json::Ordered report = json::Ordered::object();
    report["kills"] = totals.kills;
    report["orderly_ends"] = totals.exits;
    report["lost"] = totals.lost;
    report["torn"] = totals.torn;
    report["store_problems"] = totals.storeProblems;
    report["continues_checked"] = totals.continuesChecked;
    report["new_games_checked"] = totals.newGamesChecked;
    report["wrong_continues"] = totals.wrongContinue;
    json::Ordered moments = json::Ordered::object();
    for (int m = 0; m < MOMENTS; ++m)
        moments[MOMENT_NAMES[m]] = json::Ordered{{"armed", totals.armed[m]}, {"reached", totals.reached[m]}};
    report["moments"] = moments;
    report["seconds"] = std::round(seconds * 10) / 10;
    report["failures"] = totals.failures;
    std::cout << report.dump() << "\n";
    return totals.failures == 0 ? 0 : 1;
}
