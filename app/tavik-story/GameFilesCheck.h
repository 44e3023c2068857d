#pragma once
// The lint's checks of the files the game itself reads beside the story, with the game's own
// readers: the UI scenes it loads by name (without "UI_MainMenu" it cannot start), the banner
// table "TXT/BANNERS", the achievement id tables "Settings/GPGSIds" and "Settings/GCIds", every
// sound under Sounds/ (SoundFileCheck.h), and the CG every script row names, which must be one
// the in-game screen's CG animation plays (a trigger of the Animator on its node "CG").
#include <filesystem>
#include <set>
#include <string>

#include "story/ContentProblem.h"

namespace tavik {

class ResourceLoader;

class GameFilesCheck {
public:
    struct Counts {
        int sounds = 0;
        int cgs = 0; // the CG names the in-game screen plays
    };

    // Adds the problems found under the asset folder of resources to out.
    static Counts run(const ResourceLoader& resources, ContentProblems& out);

    // The scenes the game loads by name.
    static const std::set<std::string>& requiredScenes();
    // The CG names of a UI_InGameMenu scene file's text: the triggers of the Animator on a node
    // named "CG"; none when the text has no such node.
    static std::set<std::string> cgNames(std::string_view sceneText);
};

} // namespace tavik
