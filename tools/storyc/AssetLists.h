#pragma once
// The picture, banner and track lists that story sources are checked against, read from the
// pipe tables in content/story/ (BG_LIST.list, CHARA_LIST.list, BANNERS.list, TRACKS.list).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/storyc/Diagnostics.h"

namespace tavik::storyc {

struct VisualRow {
    int line = 0;
    std::string id;
    std::array<std::string, 5> layers; // Base, Overlay_1 .. Overlay_4; unused layers empty
    std::vector<std::string> faces;    // expressions with a picture IMG/CHARA/<ID>_<FACE>
};

struct BannerRow {
    int line = 0;
    std::string name;    // speaker name, matched ignoring letter case
    std::string picture; // picture name under IMG/UI/
};

struct AssetLists {
    std::vector<VisualRow> backgrounds;
    std::vector<VisualRow> characters;
    std::vector<BannerRow> banners; // the last row is the default banner
    std::vector<std::string> tracks;

    const VisualRow* background(std::string_view id) const;
    const VisualRow* character(std::string_view id) const;
    bool hasBanner(std::string_view name) const;
    bool hasTrack(std::string_view name) const;

    // Each reader appends to its list and reports malformed or duplicate rows.
    void readBackgrounds(std::string_view text, const std::string& file, Diagnostics& d);
    void readCharacters(std::string_view text, const std::string& file, Diagnostics& d);
    void readBanners(std::string_view text, const std::string& file, Diagnostics& d);
    void readTracks(std::string_view text, const std::string& file, Diagnostics& d);
};

std::string lowerAscii(std::string_view text);
std::string upperAscii(std::string_view text);

struct TableRow {
    int line = 0;
    std::vector<std::string> cells; // trimmed, split at '|'
};

// Non-empty, non-comment lines of a pipe table.
std::vector<TableRow> readTable(std::string_view text);

} // namespace tavik::storyc
