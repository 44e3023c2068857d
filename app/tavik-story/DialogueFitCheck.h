#pragma once
// The lint's layout check of the dialogue box: every text of every packaged script laid out as
// the game lays it out (presentation/DialogueFit), in the question label's font (the Korean face
// for Korean), size and spacing from the packaged in-game scene, at the question's width, and
// measured with the window's own faces where the tool has them. Against the box's own size:
//   - with answers, a text whose last line reaches the first answer touches them (a warning:
//     the box grows over the stage to show it), and one with a whole line or more under them is
//     an error (it would be hidden in the box's own size);
//   - without answers (narration, a CG), a whole line past the bottom of the box is an error.
// The player's name and school are filled in with long ones, as a player may have them.
#include <optional>
#include <string>

#include "platform/ResourceLoader.h"
#include "platform/TextMeasure.h"
#include "story/ContentProblem.h"

namespace tavik {

class DialogueFitCheck {
public:
    static constexpr const char* SCENE = "Scenes/UI_InGameMenu";
    static constexpr const char* PLAYER_NAME = "Ananda Putri";

    // The box as the packaged scene and the dialogue box make it.
    struct Box {
        float width = 0;         // of the question label
        float area = 0;          // the question's own height with answers
        float room = 0;          // from the question's top to the first answer's top
        float narrationRoom = 0; // from the question's top to the bottom of the box
        float cgRoom = 0;        // the same with a CG
        TextStyle roman, hangul;
    };
    // Null, with a problem naming the scene, when the scene lacks what the check needs.
    static std::optional<Box> readBox(const ResourceLoader& resources, ContentProblems& problems);

    // Adds a problem or a warning per text that does not fit; the number of texts laid out.
    static int check(const ResourceLoader& resources, const TextMeasure& measure, const Box& box,
                     ContentProblems& problems, ContentProblems& warnings);
};

} // namespace tavik
