#pragma once
// The dialogue box: the speaker's banner, the line typing itself out one character per frame,
// and either the two answers, the tap-to-continue area (textButton, which also finishes a line
// that is still typing) or the CG button. Also the day and semester captions, and the two
// achievement reports every shown event makes ("<semester>/<event>/0" and
// "day/<day of the run>/<love interest>").
//
// The text is laid out once, whole, before it types (DialogueFit): its line breaks are written
// in, so a word never starts at the end of a line and jumps to the next as it grows. With
// answers, a text taller than the question's area grows the box upward (DialogueFit), the
// answers staying where they are at the bottom.
//
// Typing goes one code point at a time (a byte at a time would show broken Hangul) and puts a
// "<b>" or "</b>" tag in whole, so the label never shows half a tag.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"
#include "platform/ParticleEffect.h"
#include "platform/RichLabel.h"
#include "platform/Task.h"
#include "presentation/NameBanner.h"

namespace tavik {

class GameController;
struct SaveData;
struct SemesterItem;

class DialogueBox : public Component {
public:
    static void describe(TypeBuilder<DialogueBox>& t);

    // The question label's position and size change with answers, and with a CG. With answers
    // it holds four lines of the Latin face (three and a bit more of the Korean one) above them.
    static constexpr Vec2 RECT_WITH_ANCHORED{0, -189};
    static constexpr Vec2 RECT_WITH_DELTA_SIZE{-100, 268};
    static constexpr Vec2 RECT_NO_ANCHORED{0, -320};
    static constexpr Vec2 RECT_NO_DELTA_SIZE{-100, 520};
    // The box never grows past this height, below the captions and the pause button.
    static constexpr float MAX_BOX_HEIGHT = 1400;

    void Gameplay_clearAnswer();
    void Gameplay_SetAnswer(GameController& game);
    void finishTextAnimating(GameController& game);
    bool typing() const { return taskRunning(coTextAnimating); }

    // The line with "[namaplayer]" and then "[namasekolah]" replaced by the record's name and school.
    static std::string fillPlaceholders(std::string_view text, const SaveData& record);
    // Whether the box shows answer buttons under the event's text: either answer is given and
    // the event shows no CG.
    static bool showsAnswers(const SemesterItem& ev);
    // The captions by language: "Day 7" / "Hari 7" / "7일", "Semester 2" / "2학기"; other
    // languages leave them as they are.
    void setCaptions(const SaveData& record);
    // Where the shown text ends after one more step of typing from `from`: one code point, or a
    // whole "<b>" or "</b>" tag.
    static std::size_t nextCut(std::string_view text, std::size_t from);

    // ---- scene fields ----
    CompRef<RichLabel> question;
    CompRef<RichLabel> answer1, answer2;
    CompRef<Button> textButton;
    CompRef<Button> CgButton;
    CompRef<NameBanner> nameBanner;
    CompRef<Label> daysText, semesterText;
    CompRef<ParticleEffect> lenaParticle;
    NodeHandle continueMark; // shown on the tap-to-continue area once a line is complete

    Vec2 rectWithAnchored = RECT_WITH_ANCHORED, rectWithDeltaSize = RECT_WITH_DELTA_SIZE;
    Vec2 rectNoAnchored = RECT_NO_ANCHORED, rectNoDeltaSize = RECT_NO_DELTA_SIZE;

    std::string tempText;
    TaskHandle coTextAnimating;
    float growth() const { return growth_; }

private:
    // Lays the text out in the question label as it stands, growing the box for it with answers;
    // the text with its line breaks.
    std::string fitText(const std::string& text, bool answers);
    void captureBaseLayout();
    void grow(float growth);

    Task showTextAnimating(GameController& game, std::string textParam);
    void setTextButton(bool active);
    static void setButton(const CompRef<Button>& button, bool active);
    static void setAnswerButton(const CompRef<RichLabel>& answer, bool active);

    // The box's height and its answers' places as the scene made them.
    bool baseCaptured_ = false;
    float baseHeight_ = 0;
    Vec2 baseAnswer1_{}, baseAnswer2_{};
    float growth_ = 0;
};

} // namespace tavik
