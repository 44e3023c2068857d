#pragma once
// What the story engine asks of the game flow: the game-over screen after an answer that
// pushed a stat out of its band, and the end of the semester when the script is used up.
namespace tavik {

class StoryCallbacks {
public:
    virtual ~StoryCallbacks() = default;
    virtual void GameOver() = 0;
    virtual void NextSemester() = 0;
};

} // namespace tavik
