#pragma once
// The rows of the result screen's two tables, set in the scene: one per run result
//   {"Condition": "MIN_KES", "ImageName": "RESULT_MIN_KES", "Text": "...", "engText": "...", "korText":
//   "..."}
// and one per ending ("Condition": "Mita", ... "Jomblo"). Text is Indonesian, engText English,
// korText Korean. A condition that names no result or ending, or a missing or unknown key, stops
// the scene from loading with the row's place in the table.
#include <string>

#include "platform/Json.h"
#include "platform/SceneContext.h"
#include "presentation/WinType.h"
#include "record/GAME_OVER.h"

namespace tavik {

struct GameOverData {
    GAME_OVER Condition = GAME_OVER::NO;
    std::string ImageName, Text, engText, korText;
};

struct WinData {
    WinType Condition = WinType::Jomblo;
    std::string ImageName, Text, engText, korText;
};

bool readField(const json::Value& v, GameOverData& out, SceneContext& ctx);
bool readField(const json::Value& v, WinData& out, SceneContext& ctx);

} // namespace tavik
