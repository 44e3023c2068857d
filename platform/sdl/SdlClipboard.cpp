/*
 * Hands text to SDL's clipboard and copies it back; a failed write is logged and returns false,
 * and an empty or failed read gives an empty string.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace tavik {

bool SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log::warning("could not put the text on the clipboard: ", SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::text() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

} // namespace tavik
