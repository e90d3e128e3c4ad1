#pragma once
// While one lives, the process's stderr goes to /dev/null: for calls into libraries that print
// their own complaints (the sound server's, the window system's) where the player gets one line
// of ours instead.

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
        if (devNull >= 0) close(devNull);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace engine
