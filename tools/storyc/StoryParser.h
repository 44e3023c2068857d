#pragma once
// Reads a story source into rows. The source format is described in content/story/README.md:
// "[day.seq]" opens an event, "key: value" lines set its fields, "id:", "en:" and "ko:" lines
// give its text, "> stats" opens an answer whose texts follow indented, "---" separates blocks.
#include <string>
#include <string_view>

#include "tools/storyc/Diagnostics.h"
#include "tools/storyc/StorySource.h"

namespace tavik::storyc {

class StoryParser {
public:
    // file names the source in messages; name is the packaged script name (the file's stem).
    static SourceScript parse(std::string_view text, const std::string& file, const std::string& name,
                              Diagnostics& diagnostics);
};

// "\n" in a source text stands for a line break.
std::string unescapeText(std::string_view text);

} // namespace tavik::storyc
