#pragma once
// What the record fuzzer demands of every input, shared with the test that replays its corpus:
// reading arbitrary text as the stored player record never crashes; a text that is refused
// leaves the live record as it was and is kept under "tavik.unreadable", and so is a record that
// cannot be played (SaveDataHelper::checkLoaded); an accepted record meets the record's
// invariants, and saving it and reading it back gives the same record.
#include <string>
#include <string_view>

#include "platform/Services.h"
#include "record/NameRule.h"
#include "record/SaveData.h"
#include "record/SaveDataHelper.h"

namespace tavik::fuzzing {

// "" when the property holds for text, else what broke. accepted tells whether it was read.
inline std::string checkRecordText(std::string_view text, bool* accepted = nullptr) {
    std::string error;
    std::optional<SaveData> record = SaveData::fromJson(text, &error);
    if (accepted) *accepted = record.has_value();
    if (!record && error.empty()) return "refused without saying why";

    ScopedTestServices services;
    services.prefs.set(SaveDataHelper::SaveDataName, text);
    SaveDataHelper live;
    live.CurrentSaveData.Name = "before";
    live.CurrentSaveData.Stats = {1, 2, 3, 4, 5};
    live.CurrentSaveData.FlagName = {"Mita"};
    live.CurrentSaveData.FlagValue = {2};
    const SaveData before = live.CurrentSaveData;
    std::optional<std::string> unplayable;
    if (record) unplayable = live.checkLoaded(*record);
    if (accepted) *accepted = record && !unplayable;
    const SaveDataHelper::LoadResult result = live.Load();

    if (!record || unplayable) {
        if (text.empty()) {
            if (result != SaveDataHelper::LoadResult::NothingStored) return "an empty text was not nothing";
        } else {
            if (result != SaveDataHelper::LoadResult::Unreadable)
                return "Load accepted what fromJson refused";
            if (services.prefs.get(SaveDataHelper::unreadableKey()) != std::string(text)) {
                return "the unreadable text was not kept";
            }
        }
        if (!(live.CurrentSaveData == before)) return "a refused text changed the live record";
        return {};
    }

    if (auto problem = record->invariantProblem()) return "accepted a record that breaks: " + *problem;
    if (result != SaveDataHelper::LoadResult::Loaded) return "Load refused what fromJson accepted";
    SaveData fitted = *record; // a stored name is made fit where a record is loaded
    NameRule::fitStored(fitted.Name);
    if (!(live.CurrentSaveData == fitted)) return "Load gave another record than fromJson";
    if (NameRule::clean(live.CurrentSaveData.Name) != live.CurrentSaveData.Name)
        return "the loaded name breaks the name rule";

    live.Save();
    const std::string stored = services.prefs.get(SaveDataHelper::SaveDataName).value_or("");
    if (stored != fitted.toJson()) return "Save stored another text than toJson";
    SaveDataHelper fresh;
    if (fresh.Load() != SaveDataHelper::LoadResult::Loaded) return "a saved record could not be read back";
    if (!(fresh.CurrentSaveData == fitted)) return "a saved record read back different";
    if (fresh.CurrentSaveData.toJson() != stored) return "writing is not stable";
    return {};
}

} // namespace tavik::fuzzing
