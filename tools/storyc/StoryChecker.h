#pragma once
// The authoring rules a story source must keep for the game's event selection to play it as
// written. Every broken rule is reported with its file and line; see content/story/README.md.
#include "tools/storyc/AssetLists.h"
#include "tools/storyc/Diagnostics.h"
#include "tools/storyc/StorySource.h"

namespace tavik::storyc {

class StoryChecker {
public:
    static void check(const SourceScript& script, const AssetLists& lists, Diagnostics& diagnostics);
};

// The CG names a script may show: the sixteen gallery pictures and the four story pictures.
bool isKnownCg(const std::string& name);

} // namespace tavik::storyc
