/*
 * Shows a story event: its text typed out in steps, with answer buttons, a CG button or a continue
 * area. Gameplay_SetAnswer fills the placeholders, places the question, lets fitText break the
 * lines and grow the box, then starts the typing task; the task itself or finishTextAnimating
 * completes the line. tempText keeps the whole fitted text so that typing can be cut short, and
 * coTextAnimating is the task's handle, stopped before another starts. Gameplay_clearAnswer
 * empties the box and takes back its growth.
 */
#include "presentation/DialogueBox.h"

#include "core/GameController.h"
#include "localization/RunCaptions.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TextMeasure.h"
#include "platform/World.h"
#include "presentation/DialogueFit.h"
#include "presentation/EventNumber.h"
#include "record/Constants.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

namespace {
bool noAnswer(const std::optional<std::string>& answer) {
    return !answer || *answer == SemesterItem::NO_ANSWER;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty search word would match at every position and the loop would never end.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the search word
    // is not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void report(const std::string& key) {
    if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
        facade->checkAchievement(key);
}

// The length of the UTF-8 sequence that starts with byte c (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char c) {
    // Lead bytes 0xF0 to 0xF7 start four bytes, 0xE0 to 0xEF three and 0xC0 to 0xDF two.
    // Everything else counts as one, so typing always moves forward.
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}
} // namespace

void DialogueBox::describe(TypeBuilder<DialogueBox>& t) {
    t.field("question", &DialogueBox::question).field("answer1", &DialogueBox::answer1);
    t.field("answer2", &DialogueBox::answer2).field("textButton", &DialogueBox::textButton);
    t.field("CgButton", &DialogueBox::CgButton).field("NameBanner", &DialogueBox::nameBanner);
    t.field("daysText", &DialogueBox::daysText).field("semesterText", &DialogueBox::semesterText);
    t.field("lenaParticle", &DialogueBox::lenaParticle).field("continueMark", &DialogueBox::continueMark);
}

bool DialogueBox::showsAnswers(const SemesterItem& ev) {
    return !ev.CG && (!noAnswer(ev.Answer_1) || !noAnswer(ev.Answer_2));
}

std::string DialogueBox::fillPlaceholders(std::string_view text, const SaveData& record) {
    std::string out(text);
    replaceAll(out, Constants::REPLACED_NAME_WORD, record.Name);
    replaceAll(out, Constants::REPLACED_SCHOOL_NAME_WORD, record.SchoolName);
    return out;
}

std::size_t DialogueBox::nextCut(std::string_view text, std::size_t from) {
    if (from >= text.size()) return text.size();
    // A Latin letter, an opening bold tag, one Hangul syllable and the closing tag give cuts at 1,
    // 4, 7 and 11.
    for (std::string_view tag : {std::string_view("<b>"), std::string_view("</b>")})
        if (text.substr(from, tag.size()) == tag) return from + tag.size();
    // The limit keeps a sequence cut off at the end of the text from pointing past it.
    return std::min(text.size(), from + sequenceLength(static_cast<unsigned char>(text[from])));
}

void DialogueBox::setButton(const CompRef<Button>& button, bool active) {
    if (Button* b = button.get()) b->node().setActive(active);
}

void DialogueBox::setAnswerButton(const CompRef<RichLabel>& answer, bool active) {
    // The answer's label sits on its button: the parent node is the button.
    if (RichLabel* label = answer.get())
        if (Node* button = label->node().parent()) button->setActive(active);
}

void DialogueBox::setTextButton(bool active) {
    setButton(textButton, active);
    // A CG event has its own button mark in the same corner.
    Button* cg = CgButton.get();
    const bool cgShown = cg && cg->node().activeSelf();
    // typing() looks at coTextAnimating, so code that ends a line must clear the handle before it
    // calls this, or the mark stays hidden.
    if (Node* mark = world().get(continueMark)) mark->setActive(active && !typing() && !cgShown);
}

void DialogueBox::Gameplay_clearAnswer() {
    if (coTextAnimating) stopTask(coTextAnimating);
    coTextAnimating = {};
    if (RichLabel* q = question.get()) q->setText("");
    // Does nothing until captureBaseLayout has stored the base; up to then the box has not been
    // grown either.
    grow(0); // the box at its own size again
    if (NameBanner* banner = nameBanner.get()) banner->SetBanner("");
    setAnswerButton(answer1, false);
    setAnswerButton(answer2, false);
    setTextButton(false);
    setButton(CgButton, false);
}

void DialogueBox::Gameplay_SetAnswer(GameController& game) {
    SemesterItem& ev = game.gameplay_activeEvent();
    const SaveData& d = game.SaveData()->CurrentSaveData;
    // Active from the start because a tap on it also finishes a line that is still typing. When
    // the line ends it goes off again if the event has an answer.
    setTextButton(true);
    tempText = fillPlaceholders(ev.Question.value_or(""), d);
    report(std::to_string(d.Semester) + "/" + eventNumber(ev.EventID) + "/0");
    if (ev.CG && *ev.CG == "Lena_4_End" && ev.EventID && *ev.EventID == "1.400000")
        if (ParticleEffect* particle = lenaParticle.get();
            particle && !particle->node().activeInHierarchy()) {
            particle->node().setActive(true);
            particle->play();
        }
    // Two typing tasks would write to the same label in turn.
    if (coTextAnimating) stopTask(coTextAnimating);
    if (Node* mark = world().get(continueMark)) mark->setActive(false); // shown once the line is complete
    if (NameBanner* banner = nameBanner.get()) banner->SetBanner(ev.DisplayName.value_or(""));
    Node* q = question ? &question.get()->node() : nullptr;
    const bool answers = showsAnswers(ev);
    // Both branches put the question back to a fixed place and size before fitText reads them from
    // the node. Without that, the growth of one event would be added to the next.
    if (ev.CG) {
        if (q) {
            q->setAnchoredPosition(rectNoAnchored);
            q->setSizeDelta(rectNoDeltaSize);
        }
        setButton(CgButton, true);
        setAnswerButton(answer1, false);
        setAnswerButton(answer2, false);
    } else {
        if (q) {
            q->setAnchoredPosition(rectWithAnchored);
            q->setSizeDelta(rectWithDeltaSize);
        }
        setButton(CgButton, false);
        setAnswerButton(answer1, answers);
        setAnswerButton(answer2, answers);
        if (answers) {
            if (RichLabel* a = answer1.get()) a->setText(fillPlaceholders(ev.Answer_1.value_or("null"), d));
            if (RichLabel* a = answer2.get()) a->setText(fillPlaceholders(ev.Answer_2.value_or("null"), d));
        }
    }
    // Kept in tempText with its line breaks, so finishing early shows the same lines as typing to
    // the end.
    tempText = fitText(tempText, answers);
    coTextAnimating = startTask(showTextAnimating(game, tempText));
    setCaptions(d);
    // Counts 60 days to a semester: day 7 of semester 2 is 7 + 60 = 67.
    const int total = d.Day + (d.Semester - 1) * 60;
    const auto love = game.SaveData()->GetLoveInterest();
    report("day/" + std::to_string(total) + "/" + (love ? *love : std::string("null")));
    if (Node* debug = world().findByName("debugText4", true))
        if (Label* label = debug->getComponent<Label>()) label->setText(std::to_string(total));
}

void DialogueBox::captureBaseLayout() {
    // Taken once, before grow() has changed anything; a later capture could mistake a grown box
    // for the base. While the question has no parent nothing is stored, and the next fit tries
    // again.
    if (baseCaptured_) return;
    RichLabel* q = question.get();
    Node* box = q ? q->node().parent() : nullptr;
    if (!box) return;
    baseCaptured_ = true;
    baseHeight_ = box->rect().sizeDelta.y;
    auto place = [](const CompRef<RichLabel>& answer) {
        RichLabel* label = answer.get();
        Node* button = label ? label->node().parent() : nullptr;
        return button ? Vec2{button->rect().position.x, button->rect().position.y} : Vec2{};
    };
    baseAnswer1_ = place(answer1);
    baseAnswer2_ = place(answer2);
}

void DialogueBox::grow(float growth) {
    RichLabel* q = question.get();
    Node* box = q ? q->node().parent() : nullptr;
    if (!box || !baseCaptured_) return;
    growth_ = growth;
    // The box grows at its top; the answers keep their distance from its bottom.
    RectTransform r = box->rect();
    // Worked out from the captured height, not the current one, so repeated calls do not add up
    // and grow(0) restores the box.
    r.sizeDelta.y = baseHeight_ + growth_;
    box->setRect(r);
    // The box's top rises by the growth, so each answer goes down by the same amount from its base
    // place and stays where it was on the screen.
    auto move = [this](const CompRef<RichLabel>& answer, Vec2 base) {
        RichLabel* label = answer.get();
        if (Node* button = label ? label->node().parent() : nullptr)
            button->setAnchoredPosition(Vec2{base.x, base.y - growth_});
    };
    move(answer1, baseAnswer1_);
    move(answer2, baseAnswer2_);
}

std::string DialogueBox::fitText(const std::string& text, bool answers) {
    RichLabel* q = question.get();
    Node* box = q ? q->node().parent() : nullptr;
    if (!box) return text;
    captureBaseLayout();
    const TextMeasure& measure = textMeasure();
    const Vec2 size = q->node().rect().sizeDelta;
    const float width = q->node().canvasRect().width;
    // The fit may ask for more than the box can take: with a base height of 1200 and a limit of
    // 1400, a wanted growth of 260 becomes 200. Without answers the growth is 0.
    DialogueFit fit = DialogueFit::of(measure, q->style(), width, size.y, text);
    // The question keeps its top and takes the room the box grows by.
    const float growth = answers ? std::min(fit.growth, std::max(0.0f, MAX_BOX_HEIGHT - baseHeight_)) : 0.0f;
    q->node().setSizeDelta(Vec2{size.x, size.y + growth});
    const Vec3 at = q->node().rect().position;
    // The added height spreads to both sides of the position, so half of it comes off y: 40 more
    // height moves the question down by 20 and leaves its top in place.
    q->node().setAnchoredPosition(Vec2{at.x, at.y - growth / 2});
    grow(growth);
    return fit.markup;
}

void DialogueBox::setCaptions(const SaveData& record) {
    const auto lang = ScreenLanguage::parse(record.Language);
    if (!lang) return;
    if (Label* l = daysText.get()) l->setText(RunCaptions::day(*lang, record.Day));
    if (Label* l = semesterText.get()) l->setText(RunCaptions::semester(*lang, record.Semester));
}

Task DialogueBox::showTextAnimating(GameController& game, std::string textParam) {
    RichLabel* q = question.get();
    if (q) q->setText(textParam);
    game.gameplay_activeEvent().stillAnimating = true;
    std::size_t shown = 0;
    while (shown < textParam.size()) {
        shown = nextCut(textParam, shown);
        // The label is looked up again at each step because it may be gone after a wait; the
        // typing then runs on without it.
        if ((q = question.get())) q->setText(textParam.substr(0, shown));
        co_await waitSeconds(0.0001); // in practice the next frame: one character per frame
    }
    // Fetched again after the waits instead of holding a reference across them.
    SemesterItem& ev = game.gameplay_activeEvent();
    ev.stillAnimating = false;
    // The task is still running here, so it clears its own handle first; otherwise typing() would
    // hold and setTextButton would not show the continue mark.
    coTextAnimating = {};
    setTextButton(noAnswer(ev.Answer_1) && noAnswer(ev.Answer_2));
}

// Must leave the same state as the end of showTextAnimating: whole text, flag off, and the handle
// cleared before setTextButton.
void DialogueBox::finishTextAnimating(GameController& game) {
    if (coTextAnimating) stopTask(coTextAnimating);
    coTextAnimating = {};
    if (RichLabel* q = question.get()) q->setText(tempText);
    SemesterItem& ev = game.gameplay_activeEvent();
    ev.stillAnimating = false;
    setTextButton(noAnswer(ev.Answer_1) && noAnswer(ev.Answer_2));
}

} // namespace tavik
