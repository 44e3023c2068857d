#pragma once

#include <stdexcept>
#include <string>

namespace tavik::musicsynth {

// A mistake in a note source, located by file and line; what() reads "FILE:LINE: message".
class NoteError : public std::runtime_error {
public:
    NoteError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), m_File(file), m_Line(line),
          m_Message(message) {}

    const std::string& file() const { return m_File; }
    int line() const { return m_Line; }
    const std::string& message() const { return m_Message; }

private:
    std::string m_File;
    int m_Line;
    std::string m_Message;
};

} // namespace tavik::musicsynth
