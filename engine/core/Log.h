// Engine core: the game's log output. One line per Write, on standard output (flushed at once, so
// a run that is killed loses no line). The game writes nothing else there: the only lines are the
// social-service adapter's. A test can take the lines instead, through a sink of its own.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Writes `line` and a line break; a line break inside `line` is written as it stands.
    static void Write(const std::string& line);
    // Replaces where the lines go; an empty sink puts back standard output.
    static void SetSink(Sink sink);
};

} // namespace engine
