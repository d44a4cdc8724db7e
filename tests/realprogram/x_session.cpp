/*
 * Starts a virtual X server and the program under test as child processes, and reads back what the
 * screen shows. A VirtualScreen has to come first, since it sets DISPLAY, through which the
 * xdotool commands, the Xlib calls and the launched program find the server. Windows are passed
 * around as the decimal ids that xdotool prints. Searches, places and titles come from xdotool
 * through Output, while close requests and pictures use a short Xlib connection of their own.
 * Waiting for a condition is done by polling in WaitFor.
 */
#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// Last, as its macros would reach into the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qel::realprogram {
namespace {

// The pause between two tries: a wait of 30 seconds makes at most about 600 of them.
constexpr auto kPollStep = std::chrono::milliseconds(50);

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders{path != nullptr ? path : ""};
    for (std::string folder; std::getline(folders, folder, ':');) {
        // Empty entries of PATH are passed over, so the current folder is not searched for them.
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The pointers lead into the strings of `words`, which therefore must outlive the result and stay
// unchanged until the exec call. The reference is not const because exec wants writable
// characters.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
    std::vector<char*> vector;
    for (std::string& word : words) vector.push_back(word.data());
    // The exec functions find the end of the list by this null pointer.
    vector.push_back(nullptr);
    return vector;
}

/// The display number that Xvfb writes once it listens, read within the time.
std::optional<std::string> ReadDisplayNumber(int descriptor, Seconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd watched{descriptor, POLLIN, 0};
        // Waits a tenth of a second at most, so that the deadline is looked at again even if the
        // server stays silent.
        if (poll(&watched, 1, 100) <= 0) continue;
        char c = 0;
        // End of file means that the server ended without naming a display. It arrives only
        // because the parent has closed its own copy of the writing end.
        if (read(descriptor, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return number;
        number += c;
    }
    return std::nullopt;
}

bool IsSocket(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Cuts one colour out of a pixel: with pixel 0x123456 and mask 0x00FF00 the masked value is
// 0x3400, the shift is 8 and the answer is 0x34, or 52.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // Without a set bit in the mask, the search for the lowest one would not end.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1ul) == 0) ++shift;
    return static_cast<std::uint8_t>((pixel & mask) >> shift);
}

}  // namespace

std::string MissingTools(const std::vector<std::string>& programs) {
    std::string missing;
    for (const std::string& program : programs) {
        // Puts a comma before every name but the first, as in "Xvfb, xdotool".
        if (!OnPath(program)) missing += (missing.empty() ? "" : ", ") + program;
    }
    if (missing.empty()) return {};
    return "This test plays the real program on a virtual screen and needs " + missing +
           ": install the packages listed in tools/packages.txt (make packages).";
}

// The condition is tried at least once, even with a timeout of zero, and once more after the last
// pause. A try is not interrupted, so a slow condition can overrun the time.
bool WaitFor(const std::function<bool()>& ready, Seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollStep);
    }
}

// Error output is dropped, and an exit status other than 0 gives nullopt even if something was
// printed.
std::optional<std::string> Output(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), got);
    // Closed only after everything is read, as pclose waits for the command, which could otherwise
    // be stuck writing into a full pipe.
    if (pclose(pipe) != 0) return std::nullopt;
    return output;
}

bool Run(const std::string& command) { return Output(command).has_value(); }

VirtualScreen::VirtualScreen() {
    // A display may be named for the run; otherwise the server picks the first free one itself.
    const char* named = std::getenv("QEL_TEST_DISPLAY");
    int channel[2] = {-1, -1};
    // The pipe is needed only when the server picks the display and has to tell which one it took.
    if (named == nullptr && pipe(channel) != 0) {
        fault_ = "no pipe for the display number";
        return;
    }
    std::vector<std::string> words{"Xvfb"};
    if (named != nullptr) {
        words.push_back(std::string{":"} + named);
    } else {
        // The server inherits the writing end under the same descriptor number, since a plain pipe
        // stays open across exec.
        words.insert(words.end(), {"-displayfd", std::to_string(channel[1])});
    }
    // Without -noreset the server would reset whenever its last client leaves, and every xdotool
    // call and every picture is a client that comes and goes.
    words.insert(words.end(), {"-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"});
    server_ = fork();
    if (server_ == 0) {
        // A test that is killed takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        if (channel[0] >= 0) close(channel[0]);
        std::vector<char*> argv = ArgumentVector(words);
        execvp("Xvfb", argv.data());
        // Reached only if exec failed. _exit ends the child without running the exit handlers or
        // flushing the buffers it copied from the test.
        _exit(127);
    }
    // The parent must give up its writing end, or a server that dies early would never show as end
    // of file in ReadDisplayNumber.
    if (channel[1] >= 0) close(channel[1]);
    if (named != nullptr) {
        display_ = std::string{":"} + named;
        // A named display reports no number, so its socket is the sign that it listens: the name
        // 99 gives display :99 and the socket X99.
        const std::string socket = std::string{"/tmp/.X11-unix/X"} + named;
        if (!WaitFor([&] { return IsSocket(socket); }, Seconds{20})) fault_ = "Xvfb did not open " + display_;
    } else {
        const std::optional<std::string> number = ReadDisplayNumber(channel[0], Seconds{20});
        close(channel[0]);
        if (number) {
            display_ = ":" + *number;
        } else {
            fault_ = "Xvfb did not start";
        }
    }
    // Set for the whole test process, so that everything started from here on inherits it.
    if (fault_.empty()) setenv("DISPLAY", display_.c_str(), 1);
}

VirtualScreen::~VirtualScreen() {
    // Also guards the kill below, for which a pid of -1 would mean every process it may signal.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    // Collects the ended server, so that no zombie stays behind.
    waitpid(server_, nullptr, 0);
}

Launched::Launched(const std::string& executable, const std::vector<std::string>& arguments, const std::string& log) {
    std::vector<std::string> words{executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ == 0) {
        // The setting survives exec, so the program does not outlive a test that is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Appending keeps what an earlier run wrote to the same log.
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // Makes Qt use its X11 platform, whatever the surroundings of the test ask for.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::vector<char*> argv = ArgumentVector(words);
        execv(executable.c_str(), argv.data());
        _exit(127);
    }
}

Launched::~Launched() {
    // IsRunning has already collected a program that ended, and its pid may by then belong to
    // another process.
    if (!IsRunning()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool Launched::IsRunning() {
    // Once the status is known the process has been collected, and waiting for it again would
    // fail.
    if (status_ || pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    // An exit with 3 gives 3; an end by signal 11 gives 139, so a crash cannot pass for status 0.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

std::optional<int> Launched::WaitForExit(Seconds timeout) {
    // The answer of the wait is not needed: when the time runs out, status_ is still empty.
    WaitFor([&] { return !IsRunning(); }, timeout);
    return status_;
}

namespace {

// A failed command gives no lines, so callers see a failed search and one without a match alike.
std::vector<std::string> Lines(const std::optional<std::string>& text) {
    std::vector<std::string> lines;
    std::stringstream stream{text.value_or("")};
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// With --all a window must meet every condition, including a title added later; otherwise one
// match would be enough.
std::string SearchVisible(pid_t pid) { return "xdotool search --all --onlyvisible --pid " + std::to_string(pid); }

}  // namespace

std::vector<std::string> VisibleWindows(pid_t pid) { return Lines(Output(SearchVisible(pid))); }

std::vector<std::string> VisibleWindows(pid_t pid, const std::string& title) {
    // The single quotes keep the shell from reading signs such as $ in the pattern.
    return Lines(Output(SearchVisible(pid) + " --name '" + title + "'"));
}

std::optional<Geometry> GeometryOf(const std::string& window) {
    const std::optional<std::string> shell = Output("xdotool getwindowgeometry --shell " + window);
    if (!shell) return std::nullopt;
    Geometry geometry;
    std::stringstream lines{*shell};
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        // The lines have the form WIDTH=640; keys other than the four below are ignored.
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") geometry.x = value;
        if (key == "Y") geometry.y = value;
        if (key == "WIDTH") geometry.width = value;
        if (key == "HEIGHT") geometry.height = value;
    }
    return geometry;
}

bool RequestClose(const std::string& window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The id must be a decimal number, as stoul throws on an empty string. Callers check first
    // that the window was found.
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The program handles this message itself, so it can still ask its question before it ends.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing the connection also sends what Xlib still holds in its buffer, the event among it.
    XCloseDisplay(display);
    return sent != 0;
}

std::string TitleOf(const std::string& window) {
    std::string title = Output("xdotool getwindowname " + window).value_or("");
    while (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
}

ScreenPicture ScreenPicture::Grab() {
    ScreenPicture picture;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return picture;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    // Reading from the root window gives the screen with the windows that lie on it.
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image != nullptr) {
        picture.width_ = image->width;
        picture.height_ = image->height;
        picture.pixels_.resize(static_cast<std::size_t>(image->width) * image->height);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                // Rows follow one another, as At expects: at a width of 1280 the pixel at x 3, y 2
                // has index 2563.
                picture.pixels_[static_cast<std::size_t>(y) * image->width + x] = {Channel(pixel, image->red_mask),
                                                                                   Channel(pixel, image->green_mask),
                                                                                   Channel(pixel, image->blue_mask)};
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

bool ScreenPicture::SameIn(const ScreenPicture& other, const Geometry& area) const {
    // A picture that could not be taken equals nothing, not even another empty one, so a failed
    // grab does not pass for a still screen.
    if (empty() || other.empty() || width_ != other.width_ || height_ != other.height_) return false;
    // The rectangle is cut to the screen: an area from x -5 with width 20 compares columns 0 to
    // 14.
    for (int y = std::max(0, area.y); y < std::min(height_, area.y + area.height); ++y) {
        for (int x = std::max(0, area.x); x < std::min(width_, area.x + area.width); ++x) {
            if (!(At(x, y) == other.At(x, y))) return false;
        }
    }
    return true;
}

// Searches from the top row down and from left to right, and answers in screen coordinates, not
// relative to the area.
std::optional<std::pair<int, int>> ScreenPicture::FindBlock(Rgb colour, const Geometry& area, int side) const {
    const auto filled = [&](int left, int top) {
        for (int y = top; y < top + side; ++y) {
            for (int x = left; x < left + side; ++x) {
                if (!(At(x, y) == colour)) return false;
            }
        }
        return true;
    };
    // The whole block must fit: in an area 100 pixels high from y 0, a side of 32 allows tops from
    // 0 to 68.
    for (int y = std::max(0, area.y); y + side <= std::min(height_, area.y + area.height); ++y) {
        for (int x = std::max(0, area.x); x + side <= std::min(width_, area.x + area.width); ++x) {
            if (At(x, y) == colour && filled(x, y)) return std::pair{x, y};
        }
    }
    return std::nullopt;
}

void ScreenPicture::Save(const std::string& path) const {
    std::ofstream file{path, std::ios::binary};
    file << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    // The channels are bytes, which the stream writes as raw characters and not as digits, just as
    // the P6 format wants them.
    for (const Rgb& pixel : pixels_) file << pixel.red << pixel.green << pixel.blue;
}

}  // namespace qel::realprogram
