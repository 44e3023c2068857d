// The record holder's work behind one answer: a stat change with its listener, the save of a
// typical record into the store, and the load at start.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

// A run in its fourth semester, with as many flags and event ids as a long semester leaves.
SaveData typicalRecord() {
    SaveData d;
    d.Name = "Budi Santoso";
    d.Gender = "COWOK";
    d.birthmonth = "7";
    d.SchoolName = "SMA 3 Tavik";
    d.CurrentEventID = "S4_E41";
    d.Stats = {61, 44, 78, 35, 52};
    d.Day = 41;
    d.Semester = 4;
    d.Language = "Indonesia";
    d.FlagName = {"Mita", "Interest", "Sohib", "Lena", "Rika", "Agnes", "Kanca", "Guru"};
    d.FlagValue = {2, 5, -1, 1, 0, 1, 3, -2};
    for (int i = 1; i <= 45; ++i)
        d.ClearedEventIds.push_back("S4_E" + std::to_string(i));
    d.UnfinishedRandomEventIds = {"S4_R2", "S4_R5", "S4_R7"};
    d.lenaEvent = "0100";
    d.mitaEvent = "1100";
    d.rikaEvent = "0000";
    d.agnesEvent = "0001";
    d.countEndGame = 1;
    d.achievementList = std::string(20, '1') + std::string(30, '0');
    d.countOpen = 2;
    d.lastOpenRate = "12/05/24";
    d.lastOpenAds = "000";
    d.languageDone = true;
    d.isLogin = 1;
    return d;
}

void BM_AddStatWithOneListener(benchmark::State& state) {
    SaveDataHelper helper;
    helper.CurrentSaveData = typicalRecord();
    int heard = 0;
    helper.OnStatChanged.add([&heard](EStatusType) { ++heard; });
    int sign = 1;
    for (auto _ : state) {
        helper.AddStat(EStatusType::Mod, sign * 3);
        sign = -sign;
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_AddStatWithOneListener);

void BM_SaveTypicalRecord(benchmark::State& state) {
    ScopedTestServices services;
    SaveDataHelper helper;
    helper.CurrentSaveData = typicalRecord();
    for (auto _ : state)
        helper.Save();
    state.counters["bytes"] = double(services.prefs.get("tavik")->size());
}
BENCHMARK(BM_SaveTypicalRecord);

void BM_LoadTypicalRecord(benchmark::State& state) {
    ScopedTestServices services;
    SaveDataHelper helper;
    helper.CurrentSaveData = typicalRecord();
    helper.Save();
    for (auto _ : state) {
        auto result = helper.Load();
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LoadTypicalRecord);

} // namespace
} // namespace tavik
