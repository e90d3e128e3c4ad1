#include "app/App.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) try {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "skyreel: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    return RunApp(*options);
} catch (const std::exception& e) {
    // The last guard: a clean line and exit code rather than an abort. Every write to the save
    // is already committed, so unwinding loses nothing.
    std::string what = e.what();
    if (what.size() > 300) what = what.substr(0, 300) + "...";
    std::fprintf(stderr, "skyreel: stopped by an unexpected error: %s\n", what.c_str());
    return 1;
}
