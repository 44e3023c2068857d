/*
 * Plays many numbered runs through ScreenPlay and reduces their results to one Report, which is
 * printed as JSON or a table and can be drawn as an SVG. run() checks the assets, then simulate()
 * either plays in this process or forks workers that send each result back as a line of JSON over
 * a pipe. toLine and fromLine are the two ends of that pipe format and have to change together.
 * Results are stored by run number and go through add() only once all are in, so the order in
 * which workers deliver them does not matter. The printers and the chart only read the finished
 * Report.
 */
#include "devtools/ScreenSim.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "platform/Json.h"
#include "platform/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavik {

namespace fs = std::filesystem;

namespace {

// Swallows the play's trace: the simulation keeps only the results.
class NullBuffer : public std::streambuf {
protected:
    // Both overrides report success: overflow hands the character back instead of EOF, and xsputn
    // claims all n characters. A smaller answer would put the trace stream into a failed state.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The seed depends on the run number and not on the process that plays it: with seed 1, run 3
// plays with seed 4 whether one worker or eight share the runs.
ScreenPlayOptions playOptions(const ScreenSimOptions& o, int run) {
    ScreenPlayOptions p;
    p.assets = o.assets;
    p.language = o.language;
    p.gender = o.gender;
    p.seed = o.seed + static_cast<std::uint64_t>(run);
    p.policy = o.policy;
    p.romance = o.romance;
    p.secondChance = o.secondChance;
    return p;
}

// A nonzero code overwrites whatever end the play had recorded with "stuck" or "failed", while the
// other fields stay as the play left them. The reason goes to err under the run's number, as the
// result itself has no place for it.
ScreenPlayResult playOne(const ScreenSimOptions& o, int run, std::ostream& err) {
    NullBuffer nothing;
    std::ostream trace(&nothing);
    ScreenPlayResult result;
    std::ostringstream why;
    if (const int code = ScreenPlay::run(playOptions(o, run), trace, why, &result); code != 0) {
        result.end = code == ScreenPlay::EXIT_STUCK ? "stuck" : "failed";
        err << "tavik-story sim: run " << run << ": " << why.str();
    }
    return result;
}

// Indent -1 keeps the value on one line, which the pipe format needs because a newline ends a
// record; newlines inside strings come out escaped. The replace handler puts a substitution
// character where text is not valid UTF-8, where the default handler would throw.
std::string dumped(const json::Ordered& value) {
    return value.dump(-1, ' ', false, json::Ordered::error_handler_t::replace);
}

// Each worker plays the runs k with k % jobs == index and writes one line per run to `fd`.
[[noreturn]] void worker(const ScreenSimOptions& o, int index, int fd) {
    log::setStderr(false);
    // With 4 jobs, worker 1 plays runs 1, 5, 9 and so on. jobs has to be at least 1 or the loop
    // would not advance; simulate passes a copy holding the clamped count. What playOne writes to
    // err stays in this process, so the parent learns of a bad run only through its "end" value.
    for (int run = index; run < o.runs; run += o.jobs) {
        std::ostringstream err;
        const std::string line = ScreenSim::toLine(run, playOne(o, run, err)) + "\n";
        std::size_t done = 0;
        // A pipe may accept only part of a line, so the loop resumes at the first unsent byte. If
        // a write fails the worker quits, and the parent reports its unsent runs as having no
        // result.
        while (done < line.size()) {
            const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
            if (n <= 0) ::_exit(1);
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
#if defined(__SANITIZE_ADDRESS__)
    // A worker leaves without running the exit handlers, so it looks for leaks itself, as a
    // sanitizer build's normal exit would.
    if (__lsan_do_recoverable_leak_check() != 0) ::_exit(1);
#endif
    ::_exit(0);
}

} // namespace

// The achievement count is not sent, because fromLine derives it from the list. Each game over
// travels as an array whose positions are fixed: cause, semester, day, exam.
std::string ScreenSim::toLine(int run, const ScreenPlayResult& r) {
    json::Ordered gameOvers = json::Ordered::array();
    for (const auto& g : r.gameOvers)
        gameOvers.push_back(json::Ordered::array({g.cause, g.semester, g.day, g.exam}));
    json::Ordered line{{"run", run},
                       {"end", r.end},
                       {"win", r.win},
                       {"gameovers", gameOvers},
                       {"second_chances", r.secondChances},
                       {"events", r.events},
                       {"event_ids", r.eventIds},
                       {"semester", r.semester},
                       {"day", r.day},
                       {"cgs", r.cgs},
                       {"achievements", r.achievementList},
                       {"invariants", r.invariantViolations}};
    return dumped(line);
}

// Parsing runs without exceptions and yields a discarded value for bad text, while a missing key
// or wrong type throws and is caught below. After a false return, run and r may be partly filled
// and must be dropped.
bool ScreenSim::fromLine(const std::string& text, int& run, ScreenPlayResult& r) {
    json::Value v = json::Value::parse(text, nullptr, false);
    if (v.is_discarded() || !v.is_object()) return false;
    try {
        run = v.at("run").get<int>();
        r.end = v.at("end").get<std::string>();
        r.win = v.at("win").get<std::string>();
        // Game overs are appended, not replaced, so the caller has to pass a fresh result for each
        // line.
        for (const auto& g : v.at("gameovers"))
            r.gameOvers.push_back(
                {g.at(0).get<std::string>(), g.at(1).get<int>(), g.at(2).get<int>(), g.at(3).get<bool>()});
        r.secondChances = v.at("second_chances").get<int>();
        r.events = v.at("events").get<int>();
        r.eventIds = v.at("event_ids").get<std::vector<std::string>>();
        r.semester = v.at("semester").get<int>();
        r.day = v.at("day").get<int>();
        r.cgs = v.at("cgs").get<std::vector<int>>();
        r.achievementList = v.at("achievements").get<std::string>();
        r.invariantViolations = v.at("invariants").get<std::vector<std::string>>();
        // Each '1' marks a reached slot, so "0110" gives 2.
        r.achievements =
            static_cast<int>(std::count(r.achievementList.begin(), r.achievementList.end(), '1'));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Folds one result into the totals. The run number used in the examples is simply the count of
// results added before, so callers have to add results in run order, starting with run 0 on an
// empty report.
void ScreenSim::add(Report& report, const ScreenPlayResult& r) {
    const int run = report.runs++;
    if (!r.invariantViolations.empty()) ++report.runsBreakingInvariants;
    for (const auto& reason : r.invariantViolations) {
        ++report.invariantViolations;
        // Only the stored examples are capped; the counters above go on past the limit.
        if (report.invariantExamples.size() < Report::INVARIANT_EXAMPLES)
            report.invariantExamples.push_back("run " + std::to_string(run) + ": " + reason);
    }
    // A win is counted under its own name. An empty name or an empty end falls under "failed", so
    // the counts in ends always add up to the number of runs.
    const std::string end = r.end == "win" ? r.win : r.end;
    ++report.ends[end.empty() ? std::string("failed") : end];
    report.secondChances += r.secondChances;
    report.events += r.events;
    // A failed exam belongs to the semester it closes, on its last day.
    auto semesterOf = [](const ScreenPlayResult::GameOver& g) {
        return g.exam ? g.semester - 1 : g.semester;
    };
    // Goes with semesterOf: a failed exam recorded in semester 3 counts as semester 2, day 60, and
    // its own day value is ignored.
    auto dayOf = [](const ScreenPlayResult::GameOver& g) { return g.exam ? DAYS : g.day; };
    for (std::size_t i = 0; i < r.gameOvers.size(); ++i) {
        const auto& g = r.gameOvers[i];
        // Only the last game over of a run that ended in "gameover" is final. Every earlier one
        // was followed by more play, so it goes to undone; a run with two game overs that then
        // wins puts both there.
        const bool last = i + 1 == r.gameOvers.size() && r.end == "gameover";
        ++(last ? report.gameOvers : report.undone)[semesterOf(g)][g.exam ? g.cause + " (exam)" : g.cause];
    }
    // The prefix must stand at position 0: "7:x" is an ending event, while "3:7:x" belongs to
    // semester 3.
    for (const auto& id : r.eventIds)
        (id.rfind("7:", 0) == 0 ? report.endingEventsReached : report.eventsReached).insert(id);
    report.cgsReached.insert(r.cgs.begin(), r.cgs.end());
    // Slots are positions in the list, counted from 0. Taking the longest list seen keeps a run
    // with a short or empty list from shrinking the total.
    report.achievementSlots = std::max(report.achievementSlots, static_cast<int>(r.achievementList.size()));
    for (std::size_t i = 0; i < r.achievementList.size(); ++i)
        if (r.achievementList[i] == '1') report.achievementsReached.insert(static_cast<int>(i));
    // Alive at the start of a day: every run, up to the day its final game over came (a run
    // that stopped for another reason counts as alive up to where it stopped).
    const bool died = r.end == "gameover" && !r.gameOvers.empty();
    // A win gets semester 7, past the last one, so all 360 days count as survived. A run that died
    // on day 10 of semester 3 counts for all of semesters 1 and 2 and for days 1 to 10 of semester
    // 3.
    const int endSemester = died ? semesterOf(r.gameOvers.back()) : (r.end == "win" ? 7 : r.semester);
    const int endDay = died ? dayOf(r.gameOvers.back()) : (r.end == "win" ? DAYS : r.day);
    for (int s = 1; s <= 6; ++s) {
        auto& days = report.survival[s];
        // The first call creates 60 zeroed days; later calls find the size already right and leave
        // the counts alone. This happens for all six semesters, even those the run did not reach.
        days.resize(DAYS, 0);
        for (int d = 1; d <= DAYS; ++d)
            if (s < endSemester || (s == endSemester && d <= endDay)) ++days[static_cast<std::size_t>(d - 1)];
    }
}

// Reads files such as TXT/English/COWOK_SEMESTER_1.json. One that is missing, malformed or without
// a "data" array adds nothing, and rows without a text EventID are skipped.
int ScreenSim::countScriptEvents(const fs::path& assets, const std::string& language,
                                 const std::string& gender) {
    int count = 0;
    for (int s = 1; s <= 6; ++s) {
        std::ifstream in(assets / "TXT" / language / (gender + "_SEMESTER_" + std::to_string(s) + ".json"));
        if (!in) continue;
        json::Value v = json::Value::parse(in, nullptr, false);
        if (v.is_discarded() || !v.contains("data") || !v["data"].is_array()) continue;
        // A fresh set per semester counts an id once however many rows share it, but again when
        // another semester uses it. That matches eventsReached, whose entries carry the semester
        // in front.
        std::set<std::string> ids;
        for (const auto& row : v["data"])
            if (row.contains("EventID") && row["EventID"].is_string())
                ids.insert(row["EventID"].get<std::string>());
        count += static_cast<int>(ids.size());
    }
    return count;
}

// results has one place per run, so a worker's line lands in its slot whenever it arrives. A
// negative run count is treated as zero.
ScreenSim::Report ScreenSim::simulate(const ScreenSimOptions& o, std::ostream& err) {
    std::vector<ScreenPlayResult> results(static_cast<std::size_t>(std::max(o.runs, 0)));
    // No more workers than runs: 8 jobs for 3 runs become 3, and 0 jobs become 1. The inner max
    // keeps the upper bound from dropping below 1, as clamp requires.
    const int jobs = std::clamp(o.jobs, 1, std::max(o.runs, 1));
    if (jobs == 1) {
        for (int run = 0; run < o.runs; ++run)
            results[static_cast<std::size_t>(run)] = playOne(o, run, err);
    } else {
        ScreenSimOptions shared = o;
        shared.jobs = jobs;
        std::vector<int> fds;
        std::vector<pid_t> children;
        // Empties the buffer before forking, so no child starts with a copy of text still waiting
        // to be written.
        err.flush();
        // The parent closes its copy of each write end before the next fork. Otherwise the parent
        // or a later worker would hold the pipe open, and the read loop would not see its end when
        // the worker exits.
        for (int i = 0; i < jobs; ++i) {
            int pipeFds[2];
            // If a pipe or a fork fails, the workers already started carry on. The shares of those
            // that did not start are reported below as runs without a result.
            if (::pipe(pipeFds) != 0) break;
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(pipeFds[0]);
                // Drops the read ends inherited from earlier workers, which only the parent should
                // hold.
                for (int fd : fds)
                    ::close(fd);
                // worker does not return, so a child cannot fall through into the parent's code.
                worker(shared, i, pipeFds[1]);
            }
            ::close(pipeFds[1]);
            if (pid < 0) {
                ::close(pipeFds[0]);
                break;
            }
            fds.push_back(pipeFds[0]);
            children.push_back(pid);
        }
        // Holds, for each worker, the bytes received after its last complete line.
        std::vector<std::string> pending(fds.size());
        std::vector<bool> seen(results.size(), false);
        std::size_t open = fds.size();
        std::vector<bool> closed(fds.size(), false);
        // All pipes are drained together, so no worker stays blocked on a full pipe while the
        // parent waits for another. The poll list is rebuilt each time from the pipes still open,
        // as a closed descriptor in it would make poll return at once.
        while (open > 0) {
            std::vector<pollfd> polls;
            for (std::size_t i = 0; i < fds.size(); ++i)
                if (!closed[i]) polls.push_back({fds[i], POLLIN, 0});
            if (::poll(polls.data(), polls.size(), -1) < 0) break;
            for (const pollfd& p : polls) {
                // A hang-up has to lead to a read too: remaining data comes out first, and then
                // the read of 0 bytes marks the pipe as finished.
                if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
                // polls leaves out closed pipes, so its positions differ from those in fds and the
                // worker is found by descriptor.
                const std::size_t i =
                    static_cast<std::size_t>(std::find(fds.begin(), fds.end(), p.fd) - fds.begin());
                char buffer[65536];
                const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
                if (n <= 0) {
                    closed[i] = true;
                    --open;
                    ::close(p.fd);
                    continue;
                }
                pending[i].append(buffer, static_cast<std::size_t>(n));
                // A read may end inside a line or bring several. "A\nB\nC" yields two lines and
                // keeps C for the next read; a piece still unfinished when the pipe ends is
                // dropped, and its run stays unseen.
                for (std::size_t nl; (nl = pending[i].find('\n')) != std::string::npos;) {
                    int run = -1;
                    ScreenPlayResult r;
                    // The run number is checked against the range before it is used as an index. A
                    // line that fails leaves its run unseen.
                    if (fromLine(pending[i].substr(0, nl), run, r) && run >= 0 &&
                        static_cast<std::size_t>(run) < results.size()) {
                        results[static_cast<std::size_t>(run)] = std::move(r);
                        seen[static_cast<std::size_t>(run)] = true;
                    }
                    pending[i].erase(0, nl + 1);
                }
            }
        }
        // Reaps the workers after their pipes are read, since a worker blocked on a full pipe
        // could not exit. Exit codes are ignored; what counts is whether each run's line arrived.
        for (pid_t pid : children)
            ::waitpid(pid, nullptr, 0);
        for (std::size_t run = 0; run < results.size(); ++run)
            if (!seen[run]) {
                err << "tavik-story sim: run " << run << " sent no result (its worker stopped)\n";
                results[run].end = "failed";
            }
    }
    Report report;
    report.eventsInScripts = countScriptEvents(o.assets, o.language, o.gender);
    // Index order is run order, which add relies on for its numbering.
    for (const auto& r : results)
        add(report, r);
    return report;
}

// Semesters become text because JSON object keys must be strings. The events per run keep their
// fraction here, while printTable divides whole numbers: 7 events in 2 runs give 3.5 here and 3
// there.
void ScreenSim::printJson(const ScreenSimOptions& o, const Report& r, std::ostream& out) {
    json::Ordered gameOvers = json::Ordered::object(), undone = json::Ordered::object(),
                  survival = json::Ordered::object();
    for (const auto& [s, causes] : r.gameOvers)
        gameOvers[std::to_string(s)] = causes;
    for (const auto& [s, causes] : r.undone)
        undone[std::to_string(s)] = causes;
    for (const auto& [s, days] : r.survival)
        survival[std::to_string(s)] = days;
    json::Ordered report{{"runs", r.runs},
                         {"policy", ScreenPlay::policyName(o.policy, o.romance)},
                         {"language", o.language},
                         {"gender", o.gender},
                         {"seed", o.seed},
                         {"second_chance", o.secondChance ? "always" : "never"},
                         {"ends", r.ends},
                         {"gameovers", gameOvers},
                         {"undone_gameovers", undone},
                         {"second_chances", r.secondChances},
                         {"survival", survival},
                         {"events_per_run", r.runs ? static_cast<double>(r.events) / r.runs : 0.0},
                         {"events_reached", r.eventsReached.size()},
                         {"events_in_scripts", r.eventsInScripts},
                         {"ending_events_reached", r.endingEventsReached.size()},
                         {"cgs_reached", r.cgsReached.size()},
                         {"achievements_reached", r.achievementsReached.size()},
                         {"achievement_slots", r.achievementSlots},
                         {"invariant_violations", r.invariantViolations},
                         {"runs_breaking_invariants", r.runsBreakingInvariants},
                         {"invariant_examples", r.invariantExamples}};
    out << dumped(report) << "\n";
}

void ScreenSim::printTable(const ScreenSimOptions& o, const Report& r, std::ostream& out) {
    // A whole of zero gives "0.0%" instead of a division by zero; 1 of 3 gives "33.3%".
    auto pct = [&](double part, double whole) {
        char b[32];
        std::snprintf(b, sizeof b, "%.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
        return std::string(b);
    };
    out << r.runs << " runs through the screens, policy " << ScreenPlay::policyName(o.policy, o.romance)
        << ", " << o.language << ", " << o.gender << ", seed " << o.seed << ", second chance "
        << (o.secondChance ? "always" : "never") << "\n";
    out << "semester  started  failed  why\n";
    for (int s = 1; s <= 6; ++s) {
        const auto& days = r.survival.at(s);
        // Adds up final game overs only; those a second chance undid are listed further down,
        // after "undid:".
        int failed = 0;
        std::string why;
        if (auto it = r.gameOvers.find(s); it != r.gameOvers.end())
            for (const auto& [cause, count] : it->second) {
                failed += count;
                why += (why.empty() ? "" : ", ") + cause + " " + std::to_string(count);
            }
        char line[64];
        // The widths 8, 7 and 6 line up with the header words. The runs that started a semester
        // are those alive on its first day.
        std::snprintf(line, sizeof line, "%8d  %7d  %6d  ", s, days.front(), failed);
        out << line << why << "\n";
    }
    out << "ends:";
    for (const auto& [end, count] : r.ends)
        out << " " << end << " " << count << " (" << pct(count, r.runs) << ")";
    out << "\nsecond chances used: " << r.secondChances;
    if (!r.undone.empty()) {
        out << " (undid:";
        for (const auto& [s, causes] : r.undone)
            for (const auto& [cause, count] : causes)
                out << " S" << s << " " << cause << " " << count;
        out << ")";
    }
    out << "\nevents per run: " << (r.runs ? r.events / r.runs : 0)
        << "; events reached: " << r.eventsReached.size() << " of " << r.eventsInScripts << " ("
        << pct(static_cast<double>(r.eventsReached.size()), r.eventsInScripts) << "), ending events "
        << r.endingEventsReached.size() << "\n";
    out << "gallery CGs reached: " << r.cgsReached.size()
        << " of 16; achievement slots reached: " << r.achievementsReached.size() << " of "
        << r.achievementSlots << "\n";
    out << "record invariants broken: " << r.invariantViolations << " in " << r.runsBreakingInvariants
        << " runs\n";
    for (const auto& example : r.invariantExamples)
        out << "  " << example << "\n";
}

// The plot spans x 60 to 660 and y 40 to 340, and the ending bars use the space to its right.
// SVG's y grows downward, so a higher share means a smaller y.
std::string ScreenSim::chartSvg(const ScreenSimOptions& o, const Report& r) {
    // Left: the share of runs alive at the start of each of the 360 days; right: the endings.
    const int w = 960, h = 420, left = 60, top = 40, plotW = 600, plotH = 300;
    std::ostringstream s;
    s << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << w << R"(" height=")" << h
      << R"(" viewBox="0 0 )" << w << " " << h << R"(" font-family="sans-serif" font-size="13">)"
      << "\n";
    s << R"(<rect width="100%" height="100%" fill="#FFF4E2"/>)"
      << "\n";
    s << R"(<text x=")" << left << R"(" y="24" font-size="16" fill="#4A302B">)" << r.runs << " runs, "
      << ScreenPlay::policyName(o.policy, o.romance) << ", " << o.gender << ", " << o.language
      << R"(: runs alive by day</text>)"
      << "\n";
    s << R"(<rect x=")" << left << R"(" y=")" << top << R"(" width=")" << plotW << R"(" height=")" << plotH
      << R"(" fill="white" stroke="#4A302B"/>)"
      << "\n";
    for (int sem = 1; sem <= 6; ++sem) {
        // Dividing by 6.0 avoids integer division. Semester 2 starts at x 160, exactly where the
        // curve below places its first day.
        const double x = left + plotW * (sem - 1) / 6.0;
        s << R"(<line x1=")" << x << R"(" y1=")" << top << R"(" x2=")" << x << R"(" y2=")" << top + plotH
          << R"(" stroke="#E8D8C0"/>)"
          << R"(<text x=")" << x + 4 << R"(" y=")" << top + plotH + 16 << R"(" fill="#4A302B">S)" << sem
          << "</text>\n";
    }
    s << R"(<polyline fill="none" stroke="#3E9C96" stroke-width="2.5" points=")";
    for (int sem = 1; sem <= 6; ++sem) {
        const auto it = r.survival.find(sem);
        for (int d = 1; d <= DAYS; ++d) {
            // A semester absent from the report is drawn as nobody alive, so the line still has
            // all 360 points.
            const int alive = it == r.survival.end() ? 0 : it->second[static_cast<std::size_t>(d - 1)];
            const double x = left + plotW * ((sem - 1) * DAYS + d - 1) / (6.0 * DAYS);
            // With half of the runs alive, y is 40 + 300 * 0.5 = 190.
            const double y = top + plotH * (1.0 - (r.runs ? static_cast<double>(alive) / r.runs : 0.0));
            s << x << "," << y << " ";
        }
    }
    s << R"("/>)"
      << "\n";
    s << R"(<text x=")" << left - 8 << R"(" y=")" << top + 5
      << R"(" text-anchor="end" fill="#4A302B">100%</text>)"
      << R"(<text x=")" << left - 8 << R"(" y=")" << top + plotH
      << R"(" text-anchor="end" fill="#4A302B">0%</text>)"
      << "\n";
    const int barsX = left + plotW + 60;
    int row = 0;
    for (const auto& [end, count] : r.ends) {
        const double y = top + 10 + row * 34;
        // A full bar is 120 wide, so 25 of 100 runs give 30. The count is written 6 units past the
        // bar's end and moves with it.
        const double bw = r.runs ? 120.0 * count / r.runs : 0.0;
        s << R"(<text x=")" << barsX << R"(" y=")" << y + 14 << R"(" fill="#4A302B">)" << end << "</text>"
          << R"(<rect x=")" << barsX + 80 << R"(" y=")" << y << R"(" width=")" << bw
          << R"(" height="20" fill=")" << (end == "gameover" ? "#F2785E" : "#6FB58A") << R"("/>)"
          << R"(<text x=")" << barsX + 86 + bw << R"(" y=")" << y + 14 << R"(" fill="#4A302B">)" << count
          << "</text>\n";
        ++row;
    }
    s << "</svg>\n";
    return s.str();
}

// The assets are checked before any run is played. The error-code overload makes an unreadable
// path count as missing instead of throwing.
int ScreenSim::run(const ScreenSimOptions& o, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_regular_file(o.assets / "Scenes" / "Boot.json", ec)) {
        err << "tavik-story sim: no game assets at " << o.assets.string() << "\n";
        return ScreenPlay::EXIT_FAILED;
    }
    const Report report = simulate(o, err);
    if (o.table)
        printTable(o, report, out);
    else
        printJson(o, report, out);
    // The report is already printed by now, so a chart that cannot be written changes the exit
    // code but does not lose the results.
    if (!o.chart.empty()) {
        std::ofstream svg(o.chart);
        svg << chartSvg(o, report);
        // A stream whose file did not open stays failed, so this one test after writing covers
        // that case too.
        if (!svg) {
            err << "tavik-story sim: cannot write the chart " << o.chart.string() << "\n";
            return ScreenPlay::EXIT_FAILED;
        }
    }
    // Failed runs decide the exit code only when every run failed. With 3 of 10 failed, none stuck
    // and no invariant broken, the result is still 0.
    const auto failed = report.ends.find("failed");
    if (failed != report.ends.end() && failed->second == report.runs) return ScreenPlay::EXIT_FAILED;
    // A run that got stuck or broke the record's invariants is a fault of the game.
    return report.ends.count("stuck") || report.invariantViolations ? EXIT_FAULTS : 0;
}

} // namespace tavik
