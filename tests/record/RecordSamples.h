#pragma once
// Records the record tests share.
#include "record/SaveData.h"

namespace tavik::testing {

// A run in its third semester with every field set to something of its own.
inline SaveData typicalRecord() {
    SaveData d;
    d.Name = "Budi";
    d.Gender = "COWOK";
    d.birthmonth = "7";
    d.SchoolName = "SMA 3 Tavik";
    d.CurrentEventID = "S3_E12";
    d.Stats = {61, 44, 78, 35, 52};
    d.Day = 23;
    d.Semester = 3;
    d.cheatSemester = 0;
    d.Language = "Indonesia";
    d.RandomCount = 2;
    d.CompletedEvent = 5;
    d.GameOverState = 0;
    d.FlagName = {"Mita", "Interest", "Sohib", "Lena"};
    d.FlagValue = {2, 5, -1, 1};
    d.ClearedEventIds = {"S3_E01", "S3_E02", "", "S3_E02", "S3_E11"};
    d.UnfinishedRandomEventIds = {"S3_R4", "S3_R1"};
    d.lenaEvent = "0100";
    d.mitaEvent = "1100";
    d.rikaEvent = "0000";
    d.agnesEvent = "0001";
    d.countEndGame = 1;
    d.achievementList = std::string(20, '1') + std::string(30, '0');
    d.countOpen = 2;
    d.lastOpenRate = "12/05/24";
    d.rateDone = true;
    d.lastOpenAds = "000";
    d.languageDone = true;
    d.isLogin = 2;
    return d;
}

} // namespace tavik::testing
