// The real programs run as a player's shell runs them: own environment, a file-size limit, a time limit.
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace vyrex {

namespace {

// Starts a program as a child process, feeds it standard input and collects its output and exit
// status. RunProgramAs prepares the input file and two pipes, then forks; the child goes through
// BecomeProgram and never returns, while the parent drains the pipes in ReadBoth and then waits.
// The child leads its own process group, so when this limit runs out one signal ends it and what
// it started in that group. Headless, Window and WindowToWelcome only build the ProgramStart that
// describes a run.
constexpr auto kTimeLimit = std::chrono::minutes(2);

// In the child, before it becomes the program: only async-signal-safe calls and the environment.
[[noreturn]] void BecomeProgram(const ProgramStart& start, int input, int out, int err) {
    ::setpgid(0, 0);
    ::dup2(input, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // An entry without an equals sign removes the variable. Otherwise the first sign splits it, so
    // A=b=c sets A to b=c.
    for (const std::string& variable : start.environment) {
        const size_t equals = variable.find('=');
        if (equals == std::string::npos) ::unsetenv(variable.c_str());
        else ::setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
    if (start.fileSizeLimit) {
        // The soft and the hard limit are set alike, so an ordinary process cannot raise its own
        // again.
        const rlimit limit{*start.fileSizeLimit, *start.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The pointers lead into start.arguments, which the child keeps until exec replaces it, and
    // the list must end in a null.
    std::vector<char*> argv;
    for (const std::string& argument : start.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Standard input from a file without a name, so the folder holds nothing of the test's.
int InputFile(const std::string& bytes) {
    // This descriptor closes on exec, but the copy dup2 makes as descriptor 0 does not carry the
    // flag and stays open.
    const int fd = ::memfd_create("standard-input", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot hold the standard input");
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// Reads both pipes to their ends; false when the time ran out first.
bool ReadBoth(int outPipe, int errPipe, std::string& out, std::string& err) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    // Both pipes are watched together, since a program blocked on a full error pipe would never
    // finish its output.
    pollfd pipes[2] = {{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}};
    std::string* into[2] = {&out, &err};
    int open = 2;
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The check for time left comes first because poll takes a negative timeout as waiting
        // without end.
        if (left.count() <= 0 || ::poll(pipes, 2, static_cast<int>(left.count())) == 0) return false;
        for (int i = 0; i < 2; ++i) {
            if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
            char piece[4096];
            const ssize_t n = ::read(pipes[i].fd, piece, sizeof piece);
            if (n > 0) {
                into[i]->append(piece, static_cast<size_t>(n));
                continue;
            }
            // poll passes over a negative descriptor, so a finished pipe is no longer watched;
            // RunProgramAs closes the real one.
            pipes[i].fd = -1;
            --open;
        }
    }
    return true;
}

}  // namespace

ProgramEnd RunProgramAs(const ProgramStart& start) {
    const int input = InputFile(start.standardInput);
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) BecomeProgram(start, input, out[1], err[1]);
    ::close(input);
    ::close(out[1]);
    ::close(err[1]);
    // The parent has closed its write ends by now; with one still open, the reads would never come
    // to an end.
    ProgramEnd end;
    // Everything the program started goes with it, so none holds the pipes open.
    if (!ReadBoth(out[0], err[0], end.out, end.err)) ::kill(-child, SIGKILL);
    ::close(out[0]);
    ::close(err[0]);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    // A signal's number is added to 128 as a shell does, so a run killed by SIGKILL, 9, gives 137.
    // A program that could not be started gives 127.
    end.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return end;
}

ProgramStart Headless(const std::string& script, std::vector<std::string> options) {
    options.insert(options.begin(), VYREX_HEADLESS);
    // The dash goes last, after the options, and makes the program take its script from standard
    // input.
    options.push_back("-");
    return {.arguments = options, .standardInput = script};
}

#ifdef VYREX_WINDOW_PROGRAM
ProgramStart Window(const std::filesystem::path& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VYREX_WINDOW_PROGRAM);
    // XDG_DATA_HOME has no equals sign and is therefore unset, while the other folders are pointed
    // into the one given, away from the user's own.
    return {.arguments = arguments,
            .environment = {"XDG_DATA_HOME", "HOME=" + (folder / "home").string(),
                            "VYREX_HOME=" + (folder / "play").string(),
                            "XDG_CONFIG_HOME=" + (folder / "config").string(), "SDL_VIDEODRIVER=offscreen"}};
}

ProgramStart WindowToWelcome(const std::filesystem::path& folder, std::vector<std::string> arguments) {
    ProgramStart start = Window(folder, std::move(arguments));
    const std::filesystem::path closer = std::filesystem::path(VYREX_DATA).parent_path() / "tools" / "run-to-welcome";
    // The tool becomes the program that is run, and the window program with its arguments follows
    // as the tool's arguments.
    start.arguments.insert(start.arguments.begin(), closer.string());
    return start;
}
#endif

}  // namespace vyrex
