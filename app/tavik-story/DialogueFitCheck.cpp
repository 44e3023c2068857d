/*
 * Measures the question text of the packaged scripts against the dialogue box and reports the ones
 * that do not fit. readBox comes first: it finds the box, its label and its first answer in the
 * scene's JSON and turns their rects into one Box of text styles and free heights. check then lays
 * out one text per script row with that Box and compares its height with the room that row leaves.
 * The JSON helpers answer null or NaN for what is missing, so readBox can chain lookups and test
 * the results together.
 */
#include "app/tavik-story/DialogueFitCheck.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "presentation/DialogueBox.h"
#include "presentation/DialogueFit.h"
#include "record/Constants.h"
#include "record/SaveData.h"
#include "story/SemesterReader.h"
#include "story/StoryLint.h"

namespace tavik {

namespace {

using Json = nlohmann::json;

// Looks at direct children only and takes the first match. The contains test has to come before
// the index, because operator[] on a const object with a missing key is undefined in this library.
const Json* child(const Json& node, std::string_view name) {
    if (!node.contains("children") || !node["children"].is_array()) return nullptr;
    for (const Json& c : node["children"])
        if (c.is_object() && c.value("name", "") == name) return &c;
    return nullptr;
}

// A node by its path of names from a root of the scene.
const Json* findNode(const Json& scene, std::initializer_list<std::string_view> path) {
    // path must hold at least one name, since its first is read without a test.
    if (!scene.contains("nodes") || !scene["nodes"].is_array()) return nullptr;
    const Json* at = nullptr;
    // The loop does not stop at a match, so of several roots with the same name the last is used.
    for (const Json& root : scene["nodes"])
        if (root.is_object() && root.value("name", "") == *path.begin()) at = &root;
    // Each step goes one level down; a name that is not found makes at null, which ends the loop
    // and is the answer.
    for (auto it = path.begin() + 1; at && it != path.end(); ++it)
        at = child(*at, *it);
    return at;
}

// A null node is allowed and gives null, so a failed findNode or child can be passed straight in.
const Json* component(const Json* node, std::string_view type) {
    if (!node || !node->contains("components") || !(*node)["components"].is_array()) return nullptr;
    for (const Json& c : (*node)["components"])
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

// NaN marks a value that is missing or no number. It survives the arithmetic in readBox and fails
// every "greater than" test there, so no lookup needs a check of its own.
float number(const Json* object, std::string_view key, std::size_t index) {
    if (!object || !object->contains(key) || !(*object)[key].is_array() || (*object)[key].size() <= index ||
        !(*object)[key][index].is_number())
        return NAN;
    return (*object)[key][index].get<float>();
}

std::string schoolOf(std::string_view language) {
    // The register screen's school, as long as it gets in each language.
    if (language == "Indonesia") return "Sekolah Menengah Keatas";
    if (language == "Korea") return "문호 고등학교";
    // Any language not named above gets this one too.
    return "Tavik High School";
}

} // namespace

std::optional<DialogueFitCheck::Box> DialogueFitCheck::readBox(const ResourceLoader& resources,
                                                               ContentProblems& problems) {
    // Row 0 stands for the file as a whole. Returning nullopt lets each failure below be a single
    // return statement.
    auto fail = [&](const std::string& why) {
        problems.push_back({std::string(SCENE) + ".json", 0, "the dialogue box cannot be laid out: " + why});
        return std::nullopt;
    };
    auto text = resources.loadText(SCENE);
    if (!text) return fail("no scene");
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    Json scene = Json::parse(*text, nullptr, false);
    if (scene.is_discarded()) return fail("not JSON");
    const Json* boxNode = findNode(scene, {"UI_InGameMenu", "InGameMenu", "InGamePanel", "DialogBox"});
    const Json* label = component(boxNode ? child(*boxNode, "Question") : nullptr, "RichLabel");
    const Json* answer = boxNode ? child(*boxNode, "Answer1") : nullptr;
    const Json* menu = component(findNode(scene, {"UI_InGameMenu", "InGameMenu"}), "InGameMenuController");
    if (!label || !answer || !menu)
        return fail("no DialogBox/Question, DialogBox/Answer1 or InGameMenuController");
    const Json* boxRect = boxNode->contains("rect") ? &(*boxNode)["rect"] : nullptr;
    const Json* answerRect = answer->contains("rect") ? &(*answer)["rect"] : nullptr;
    const float boxHeight = number(boxRect, "size", 1);
    // The rect's position is its centre, with y growing upwards from the top of the box, so the
    // sign is turned to get a distance downwards. A y of -300 and a height of 80 give -(-300 + 40)
    // = 260 from the box's top to the answer's top.
    const float answerTop = -(number(answerRect, "position", 1) + number(answerRect, "size", 1) / 2);
    // Written as !(x > 0) and not x <= 0, because NaN fails both comparisons and only this form
    // catches it.
    if (!(boxHeight > 0) || !(answerTop > 0)) return fail("no size for DialogBox or DialogBox/Answer1");

    // Null for a name that is no string or has no font file; both faces are tested together once
    // the styles are made.
    auto font = [&](const Json& name) -> FontPtr {
        if (!name.is_string()) return nullptr;
        auto file = resources.find(name.get<std::string>(), {".ttf", ".otf"});
        if (!file) return nullptr;
        return std::make_shared<Font>(Font{name.get<std::string>(), *file, {}});
    };
    Box box;
    const float size = label->value("fontSize", 36.0f), spacing = label->value("lineSpacing", 1.0f);
    box.roman = TextStyle{font(label->value("font", Json())), size, spacing, label->value("wrap", true)};
    // Korean text keeps the label's size, spacing and wrapping; only the face is replaced.
    box.hangul = box.roman;
    box.hangul.font = font(menu->value("hangulFont", Json()));
    if (!box.roman.font || !box.hangul.font) return fail("a font of the question is missing");

    // The question's rect as the dialogue box sets it: with answers, and with a CG.
    const float canvasWidth = 1080;
    // The delta is added to the canvas width and is not a width itself: a delta of -80 would give
    // 1080 - 80 = 1000.
    box.width = canvasWidth + DialogueBox::RECT_WITH_DELTA_SIZE.x;
    box.area = DialogueBox::RECT_WITH_DELTA_SIZE.y;
    // Both tops are turned from an upward centre into a distance below the box's top, as answerTop
    // is, so that they can be subtracted from it and from boxHeight.
    const float top = -(DialogueBox::RECT_WITH_ANCHORED.y + box.area / 2);
    const float cgTop = -(DialogueBox::RECT_NO_ANCHORED.y + DialogueBox::RECT_NO_DELTA_SIZE.y / 2);
    box.room = answerTop - top;
    box.narrationRoom = boxHeight - top;
    box.cgRoom = boxHeight - cgTop;
    return box;
}

int DialogueFitCheck::check(const ResourceLoader& resources, const TextMeasure& measure, const Box& box,
                            ContentProblems& problems, ContentProblems& warnings) {
    int texts = 0;
    for (const auto& ref : StoryLint::packagedScripts()) {
        if (!resources.hasText(ref.path)) continue; // the story checks tell of a missing script
        auto text = resources.loadText(ref.path);
        if (!text) continue;
        // Collected only to be dropped, so a script's own faults do not appear among the layout
        // problems.
        ContentProblems ignored;
        auto script = SemesterReader::parse(*text, ref.path, &ignored);
        if (!script) continue;
        SaveData record;
        record.Name = PLAYER_NAME;
        record.SchoolName = schoolOf(ref.language);
        const TextStyle& style = ref.language == "Korea" ? box.hangul : box.roman;
        int row = 0;
        for (const SemesterItem& ev : script->data) {
            // Counted before the skip below, so rows without a question still move the number on
            // and a report names the right row.
            ++row;
            if (!ev.Question || ev.Question->empty()) continue;
            ++texts;
            // Filled in before measuring, because the name and school can add a line.
            const std::string shown = DialogueBox::fillPlaceholders(*ev.Question, record);
            const DialogueFit fit = DialogueFit::of(measure, style, box.width, box.area, shown);
            const bool answers = DialogueBox::showsAnswers(ev); // as the game shows them
            const std::string lines = std::to_string(fit.lines) + " lines (" +
                                      std::to_string(static_cast<int>(std::lround(fit.height))) + " px)";
            // The harder test comes first, so a text with answers gets either a problem or a
            // warning and not both. A text without answers has no warning stage: it is a problem
            // or nothing.
            if (answers && fit.hiddenUnderAnswers(box.room))
                problems.push_back({ref.path, row,
                                    "the text takes " + lines +
                                        ": a line or more would lie under the answers "
                                        "of the dialogue box (shorten it)"});
            else if (answers && fit.touchesAnswers(box.room))
                warnings.push_back({ref.path, row,
                                    "the text takes " + lines +
                                        ": its last line reaches into the answers of "
                                        "the dialogue box, which grows over the stage to show it"});
            else if (!answers && fit.hiddenUnderAnswers(ev.CG ? box.cgRoom : box.narrationRoom))
                problems.push_back({ref.path, row,
                                    "the text takes " + lines +
                                        ": its last lines would run past the bottom "
                                        "of the dialogue box (shorten it)"});
        }
    }
    return texts;
}

} // namespace tavik
