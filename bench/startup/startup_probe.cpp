// Starts a program on an X server and reports how long it takes until its first top-level
// window is mapped, and its resident memory a moment later:
//   orvante_startup_probe SETTLE_MS PROGRAM [ARGS...]
// prints "mapped_ms=<float> rss_kib=<int>" and ends the program again.

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Resident memory of a process and all its descendants, from /proc.
long ResidentKibOfTree(pid_t root) {
    long total = 0;
    std::ifstream status("/proc/" + std::to_string(root) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            total += std::strtol(line.c_str() + 6, nullptr, 10);
    std::ifstream children("/proc/" + std::to_string(root) + "/task/" + std::to_string(root) +
                           "/children");
    for (long child = 0; children >> child;)
        total += ResidentKibOfTree(static_cast<pid_t>(child));
    return total;
}

void EndProcess(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    // Listen before the fork, so no map can be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    const auto deadline = start + std::chrono::seconds(20);
    double mappedMs = -1;
    while (mappedMs < 0 && Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (mappedMs >= 0 || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        pollfd x{ConnectionNumber(display), POLLIN, 0};
        poll(&x, 1, 50);
    }
    long rssKib = -1;
    if (mappedMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        rssKib = ResidentKibOfTree(pid);
    }
    EndProcess(pid);
    XCloseDisplay(display);
    if (mappedMs < 0) {
        std::fprintf(stderr, "%s mapped no window\n", argv[2]);
        return 1;
    }
    std::printf("mapped_ms=%.2f rss_kib=%ld\n", mappedMs, rssKib);
    return 0;
}
