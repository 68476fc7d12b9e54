// Starts a program and reports how long it took from exec to its first top-level
// window being mapped on the X display, and its resident memory then and a moment
// later. Plain xcb, no Qt, so that it costs the measured program nothing.
//
//   startup_watch SETTLE_MS PROGRAM [ARGS...]
// prints one line: milliseconds to the map, VmRSS (KiB) at the map, VmRSS (KiB)
// SETTLE_MS after it, and the milliseconds of processor time it had used by
// the map; then ends the program.
//
// The clock is taken in this process just before fork(), and again when the
// MapNotify event arrives: the watcher sleeps in poll() on the X connection, so the
// event is seen within the scheduler's wake-up time (tens of microseconds on an idle
// core). The span includes fork and exec, the same for every program measured.
// On a busy machine the processor time (the kernel's per-thread run time, in
// nanoseconds) is the steadier figure: it leaves out the time spent waiting for a core.
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Processor time used so far by the process `pid`, its ended threads included (the
// kernel's process clock, in nanoseconds); where that clock cannot be read, the sum
// over the threads still running.
double processorMs(pid_t pid) {
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &used) == 0)
        return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            if (schedstat >> onCpu) ns += onCpu;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The process that owns `window`, as it announces itself in _NET_WM_PID (0 if not).
pid_t ownerOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (r && xcb_get_property_value_length(r) == 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(r)));
    std::free(r);
    return pid;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_watch SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_watch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* e = xcb_request_check(c, selected)) {
        std::fprintf(stderr, "startup_watch: cannot watch the root window\n");
        std::free(e);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (child < 0) return 2;

    double ms = -1;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    const auto deadline = start + std::chrono::seconds(20);
    while (ms < 0 && std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) break;
            poll(&fd, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto now = std::chrono::steady_clock::now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && ownerOf(c, map->window, netWmPid) == child)
                ms = std::chrono::duration<double, std::milli>(now - start).count();
        }
        std::free(event);
    }
    const double cpuMs = ms >= 0 ? processorMs(child) : -1;
    const long atMap = ms >= 0 ? residentKiB(child) : -1;
    if (ms >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long settled = ms >= 0 ? residentKiB(child) : -1;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    if (ms < 0) {
        std::fprintf(stderr, "startup_watch: no window of %s was mapped\n", argv[2]);
        return 1;
    }
    std::printf("%.3f %ld %ld %.3f\n", ms, atMap, settled, cpuMs);
    return 0;
}
