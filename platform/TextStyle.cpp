/*
 * Turns the alignment words of a scene file into enum values, one overload per enum. For any other
 * value, out keeps what it held and the caller gets whatever ctx.fail returns.
 */
#include "platform/TextStyle.h"

namespace tavik {

bool readField(const json::Value& v, TextAlign& out, SceneContext& ctx) {
    if (v == "left")
        out = TextAlign::Left;
    else if (v == "center")
        out = TextAlign::Center;
    else if (v == "right")
        out = TextAlign::Right;
    else
        return ctx.fail("expected \"left\", \"center\" or \"right\"");
    return true;
}

bool readField(const json::Value& v, TextVAlign& out, SceneContext& ctx) {
    if (v == "top")
        out = TextVAlign::Top;
    else if (v == "middle")
        out = TextVAlign::Middle;
    else if (v == "bottom")
        out = TextVAlign::Bottom;
    else
        return ctx.fail("expected \"top\", \"middle\" or \"bottom\"");
    return true;
}

} // namespace tavik
