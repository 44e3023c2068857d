/*
 * Splits pipe tables into trimmed cells and builds from them the picture, banner and track lists
 * that the lookups search. readTable does the line work for all four readers; each reader then
 * tests the shape of a row, reports faults to Diagnostics and appends. A row that fails the shape
 * test is dropped, while a visual row with a bad name or a repeated ID is reported and still
 * added, so lookups can find it. Visual IDs and banner names are compared in lower case, tracks
 * exactly.
 */
#include "tools/storyc/AssetLists.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace tavik::storyc {

namespace {

// The casts to unsigned char are needed because std::isspace is undefined for negative values,
// which bytes of non-ASCII text have where char is signed.
std::string trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

std::vector<std::string> words(const std::string& cell) {
    std::vector<std::string> out;
    std::istringstream in(cell);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Picture names become file names (upper-cased by the game): letters, digits, '_' and '-' only.
bool isPictureName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

void readVisual(std::vector<VisualRow>& list, bool withFaces, std::string_view text, const std::string& file,
                Diagnostics& d) {
    for (const TableRow& t : readTable(text)) {
        // The limit counts the ID and base cells too; overlays and faces may be left out, but
        // fewer than two cells drops the row.
        const std::size_t maxCells = withFaces ? 4 : 3;
        if (t.cells.size() < 2 || t.cells.size() > maxCells) {
            d.error(file, t.line,
                    withFaces ? "a character row is 'ID | Base | overlays | faces'"
                              : "a background row is 'ID | Base | overlays'");
            continue;
        }
        VisualRow row;
        row.line = t.line;
        row.id = t.cells[0];
        row.layers[0] = t.cells[1];
        if (t.cells.size() > 2) {
            const auto overlays = words(t.cells[2]);
            if (overlays.size() > 4) d.error(file, t.line, "a row has at most four overlays");
            // Slot 0 is the base, so overlays "a b" go to slots 1 and 2. The bound of 4 keeps a
            // longer list, already reported, from writing past the five slots.
            for (std::size_t i = 0; i < overlays.size() && i < 4; ++i)
                row.layers[i + 1] = overlays[i];
        }
        if (withFaces && t.cells.size() > 3) row.faces = words(t.cells[3]);
        if (!isPictureName(row.id))
            d.error(file, t.line, "ID '" + row.id + "' must be letters, digits, '_' or '-'");
        // Unused slots are empty and pass here; an empty base gets its own error below.
        for (const std::string& layer : row.layers)
            if (!layer.empty() && !isPictureName(layer))
                d.error(file, t.line, "picture name '" + layer + "' must be letters, digits, '_' or '-'");
        if (row.layers[0].empty()) d.error(file, t.line, "row " + row.id + " has no base picture");
        // The row is compared before it is added, so it cannot match itself. Repeats are kept, so
        // a third copy brings two errors, one for each earlier line.
        for (const VisualRow& other : list)
            if (lowerAscii(other.id) == lowerAscii(row.id))
                d.error(file, t.line,
                        "ID '" + row.id + "' repeats line " + std::to_string(other.line) +
                            " (IDs are matched ignoring letter case)");
        list.push_back(std::move(row));
    }
}

// Returns the first match, or null when there is none. The pointer leads into the list itself, so
// appending to that list can invalidate it.
const VisualRow* findVisual(const std::vector<VisualRow>& list, std::string_view id) {
    const std::string key = lowerAscii(id);
    for (const VisualRow& row : list)
        if (lowerAscii(row.id) == key) return &row;
    return nullptr;
}

} // namespace

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    // Changes only A to Z, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
    // through untouched.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::vector<TableRow> readTable(std::string_view text) {
    std::vector<TableRow> rows;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trimmed(text.substr(pos, end - pos));
        ++lineNo;
        // Without a final newline, end is text.size(), so pos lands one past it and the loop
        // stops.
        pos = end + 1;
        if (line.empty() || line.front() == '#') continue;
        TableRow row;
        row.line = lineNo;
        std::size_t start = 0;
        while (true) {
            const auto bar = line.find('|', start);
            // With no further bar the count is npos, which takes the rest of the line. A trailing
            // bar therefore adds an empty cell: "a|" gives "a" and "".
            row.cells.push_back(
                trimmed(std::string_view(line).substr(start, bar == std::string::npos ? bar : bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const VisualRow* AssetLists::background(std::string_view id) const {
    return findVisual(backgrounds, id);
}
const VisualRow* AssetLists::character(std::string_view id) const {
    return findVisual(characters, id);
}

bool AssetLists::hasBanner(std::string_view name) const {
    const std::string key = lowerAscii(name);
    return std::any_of(banners.begin(), banners.end(),
                       [&](const BannerRow& b) { return lowerAscii(b.name) == key; });
}

bool AssetLists::hasTrack(std::string_view name) const {
    // Letter case matters here, unlike in the other lookups.
    return std::find(tracks.begin(), tracks.end(), name) != tracks.end();
}

void AssetLists::readBackgrounds(std::string_view text, const std::string& file, Diagnostics& d) {
    readVisual(backgrounds, false, text, file, d);
}

void AssetLists::readCharacters(std::string_view text, const std::string& file, Diagnostics& d) {
    readVisual(characters, true, text, file, d);
}

void AssetLists::readBanners(std::string_view text, const std::string& file, Diagnostics& d) {
    for (const TableRow& t : readTable(text)) {
        if (t.cells.size() != 2 || t.cells[0].empty() || !isPictureName(t.cells[1])) {
            d.error(file, t.line, "a banner row is 'speaker name | picture name'");
            continue;
        }
        for (const BannerRow& other : banners)
            if (lowerAscii(other.name) == lowerAscii(t.cells[0]))
                d.error(file, t.line,
                        "speaker '" + t.cells[0] + "' repeats line " + std::to_string(other.line));
        // A repeated speaker is added despite its error. Appending keeps the source order, on
        // which the choice of the default banner rests.
        banners.push_back({t.line, t.cells[0], t.cells[1]});
    }
}

void AssetLists::readTracks(std::string_view text, const std::string& file, Diagnostics& d) {
    for (const TableRow& t : readTable(text)) {
        if (t.cells.empty() || !isPictureName(t.cells[0])) {
            d.error(file, t.line, "a track row is 'name | what it is for'");
            continue;
        }
        // Only the name is kept; the description and further cells are ignored.
        tracks.push_back(t.cells[0]);
    }
}

} // namespace tavik::storyc
