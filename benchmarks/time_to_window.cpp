// Starts a program on the X display in $DISPLAY and reports, on one line, the
// milliseconds from its start until its first top-level window is mapped and
// its peak resident memory in KiB, read a moment later; then ends it.
//
//   time_to_window PROGRAM [ARG...]
//
// The window is seen from outside, as a map notice on the root window, so the
// program needs no hook of its own.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: time_to_window PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "time_to_window: no X display\n");
        return 2;
    }
    // Top-level windows are the root's children; no window manager redirects them.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    bool mapped = false;
    while (!mapped) {
        XEvent event;
        XNextEvent(display, &event);
        mapped = event.type == MapNotify && !event.xmap.override_redirect;
    }
    const auto shown = std::chrono::steady_clock::now();
    // Let the first paint happen before the memory is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peak = PeakResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    const auto ms = std::chrono::duration<double, std::milli>(shown - start).count();
    std::printf("%.1f %ld\n", ms, peak);
    return peak > 0 ? 0 : 1;
}
