/*
 * Turns the scene's JSON rows for the result screen into GameOverData and WinData. Both readField
 * overloads go through readRow, which checks the row and resolves its Condition by name, then
 * leaves the texts to readTexts. A failure ends the read at once through ctx.fail, so the caller
 * must not use a row that was refused.
 */
#include "presentation/GameOverData.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/SceneFields.h"

namespace tavik {

namespace {

std::optional<GAME_OVER> gameOverNamed(std::string_view name) {
    // TINGGAL_KELAS is the inclusive end of the search, so it has to stay the highest value: a
    // result numbered after it would never be found by name.
    for (int i = 0; i <= gameOverValue(GAME_OVER::TINGGAL_KELAS); ++i)
        if (gameOverName(i) == name) return static_cast<GAME_OVER>(i);
    return std::nullopt;
}

std::optional<WinType> winTypeNamed(std::string_view name) {
    for (WinType t : {WinType::Mita, WinType::Lena, WinType::Agnes, WinType::Rika, WinType::Jomblo})
        if (winTypeName(t) == name) return t;
    return std::nullopt;
}

// The four texts of a row, each optional (an absent one reads as empty); the condition is read
// by the caller.
template <typename Row> bool readTexts(const json::Value& v, Row& out, SceneContext& ctx) {
    // "Condition" is listed although readTexts does not read it; without it every valid row would
    // be refused for an unknown key.
    static constexpr std::array<std::string_view, 5> keys{"Condition", "ImageName", "Text", "engText",
                                                          "korText"};
    for (const auto& [key, value] : v.items()) {
        bool known = false;
        for (std::string_view k : keys)
            known = known || k == key;
        if (!known) return ctx.fail("unknown key \"" + key + "\"");
    }
    auto text = [&](const char* key, std::string& field) {
        // An absent key leaves the field as it was, which is empty for a new row.
        if (!v.contains(key)) return true;
        return readField(v[key], field, ctx) || ctx.fail(std::string("key \"") + key + "\"");
    };
    return text("ImageName", out.ImageName) && text("Text", out.Text) && text("engText", out.engText) &&
           text("korText", out.korText);
}

template <typename Row, typename Named>
bool readRow(const json::Value& v, Row& out, SceneContext& ctx, Named named, const char* what) {
    if (!v.is_object()) return ctx.fail("expected a row object");
    // The key is tested before it is looked up, so a row without it gets this message.
    if (!v.contains("Condition") || !v["Condition"].is_string())
        return ctx.fail(std::string("a row needs its \"Condition\", the name of ") + what);
    const auto& name = v["Condition"].get_ref<const std::string&>();
    auto condition = named(name);
    if (!condition) return ctx.fail("\"" + name + "\" is not the name of " + what);
    out.Condition = *condition;
    return readTexts(v, out, ctx);
}

} // namespace

bool readField(const json::Value& v, GameOverData& out, SceneContext& ctx) {
    return readRow(v, out, ctx, gameOverNamed, "a run result");
}

bool readField(const json::Value& v, WinData& out, SceneContext& ctx) {
    return readRow(v, out, ctx, winTypeNamed, "an ending");
}

} // namespace tavik
