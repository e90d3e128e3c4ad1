/*
 * Starts the game as a child process, gathers its output through a pipe until the writing end
 * closes, then collects the exit code. RunForScreenshot builds an argument list and goes through
 * RunGame, while RunGameShell leaves the pipe and the child to popen. Report works on the gathered
 * text afterwards.
 */
#include "support/GameRunner.h"

#include "support/TempFolder.h"
#include "tests/support/TestPaths.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace skyreel_test {

namespace {
int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

RunResult RunGame(const std::vector<std::string>& args, const EnvChanges& env) {
    RunResult r;
    int out[2];
    if (pipe(out) != 0) return r;
    std::vector<char*> argv{const_cast<char*>(SKYREEL_EXE)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        // Changed in the child, after the fork, so the test process keeps its own environment.
        for (const auto& [name, value] : env) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        execv(SKYREEL_EXE, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    // The parent must close its copy of the write end, or read would never see the end of the
    // output.
    close(out[1]);
    std::array<char, 4096> buf;
    ssize_t n;
    // Drained before waitpid: a child that filled the pipe with nobody reading would block and
    // never exit.
    while ((n = read(out[0], buf.data(), buf.size())) > 0)
        r.out.append(buf.data(), static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) r.exitCode = ExitCodeOf(status);
    return r;
}

RunResult RunGameShell(const std::string& args) {
    std::string cmd =
        (args.rfind("env ", 0) == 0 ? args : std::string(SKYREEL_EXE) + " " + args) + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    r.exitCode = ExitCodeOf(pclose(p));
    return r;
}

RunResult RunForScreenshot(const std::string& scene, int frames, const std::string& shot,
                           const std::vector<std::string>& extra) {
    TempFolder folder;
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    // A picture left by an earlier run must not pass for this one's.
    std::filesystem::remove(shot);
    std::vector<std::string> args{"--offscreen",
                                  "--scene",
                                  scene,
                                  "--frames",
                                  std::to_string(frames),
                                  "--screenshot",
                                  shot,
                                  "--save",
                                  (folder / "save").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args);
}

nlohmann::json Report(const std::string& out) {
    std::istringstream in(out);
    std::string line;
    nlohmann::json found;
    while (std::getline(in, line))
        if (!line.empty() && line[0] == '{') {
            // With exceptions off, a line that starts with a brace but isn't JSON gives a
            // discarded value, which is_object rejects.
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object()) found = std::move(j);
        }
    return found;
}

} // namespace skyreel_test
