/*
 * Turns a three-column text table into a JSON document with one object per accepted row, in source
 * order. Rows with a wrong cell count, an empty cell or a repeated key are reported and left out.
 * A document is returned even then, so the caller has to look at the diagnostics to know whether
 * it is complete.
 */
#include "tools/storyc/LocalizationCompiler.h"

#include <map>

#include "tools/storyc/AssetLists.h"
#include "tools/storyc/StoryParser.h"

namespace tavik::storyc {

nlohmann::ordered_json LocalizationCompiler::compile(std::string_view text, const std::string& file,
                                                     Diagnostics& diagnostics) {
    nlohmann::ordered_json collection = nlohmann::ordered_json::array();
    std::map<std::string, int> seen;
    for (const TableRow& t : readTable(text)) {
        if (t.cells.size() != 3) {
            diagnostics.error(file, t.line, "a text row is 'Indonesian | English | Korean'");
            continue;
        }
        bool empty = false;
        for (const std::string& cell : t.cells)
            empty = empty || cell.empty();
        if (empty) {
            diagnostics.error(file, t.line, "a text row needs all three languages");
            continue;
        }
        // Keys are compared after unescaping, so two spellings of the same text count as a repeat.
        const std::string key = unescapeText(t.cells[0]);
        // For a known key emplace keeps the old entry, so the iterator gives the line of its first
        // use.
        const auto [it, inserted] = seen.emplace(key, t.line);
        if (!inserted) {
            // The game stops loading the table at a repeated key.
            diagnostics.error(file, t.line, "key '" + key + "' repeats line " + std::to_string(it->second));
            continue;
        }
        nlohmann::ordered_json row;
        row["ID"] = key;
        row["ENG"] = unescapeText(t.cells[1]);
        row["KOR"] = unescapeText(t.cells[2]);
        collection.push_back(std::move(row));
    }
    nlohmann::ordered_json document;
    document["Collection"] = std::move(collection);
    return document;
}

} // namespace tavik::storyc
