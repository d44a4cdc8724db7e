// A virtual X screen of the test's own, the programs that drive it, and what can be read back from
// it: windows, their places and the pixels shown.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel::realprogram {

using Seconds = std::chrono::duration<double>;

/// Empty when every program is on the search path, else a message that says what is missing.
std::string MissingTools(const std::vector<std::string>& programs);

/// Polls until `ready` answers true; false when the time runs out first.
bool WaitFor(const std::function<bool()>& ready, Seconds timeout);

/// Runs a shell command on the screen and answers what it printed; nullopt when it failed.
std::optional<std::string> Output(const std::string& command);
/// Runs it and answers whether it succeeded.
bool Run(const std::string& command);

/// An Xvfb server on a free display, for as long as the object lives. DISPLAY points at it.
class VirtualScreen {
public:
    VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// Empty once the server runs, else why it does not.
    const std::string& fault() const { return fault_; }
    const std::string& display() const { return display_; }

private:
    pid_t server_ = -1;
    std::string display_;
    std::string fault_;
};

/// A program started on the screen, ended when the object goes if it has not ended before.
class Launched {
public:
    /// `log` receives what it prints.
    Launched(const std::string& executable, const std::vector<std::string>& arguments, const std::string& log);
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;
    ~Launched();

    pid_t pid() const { return pid_; }
    /// The exit status once it has ended within the time, else nullopt.
    std::optional<int> WaitForExit(Seconds timeout);
    bool IsRunning();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The visible top-level windows of the process, in the order xdotool lists them.
std::vector<std::string> VisibleWindows(pid_t pid);
/// Those whose title matches the regular expression. A window without a title has an empty one
/// (Qt gives it only the program's name, in the property that xdotool does not search).
std::vector<std::string> VisibleWindows(pid_t pid, const std::string& title);
std::optional<Geometry> GeometryOf(const std::string& window);
std::string TitleOf(const std::string& window);
/// Asks the window to close, as a window manager does when the player presses its close box.
bool RequestClose(const std::string& window);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

/// What the whole screen shows.
class ScreenPicture {
public:
    /// Read from the server; empty when that failed.
    static ScreenPicture Grab();
    bool empty() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    /// Whether the two show the same pixels inside the rectangle.
    bool SameIn(const ScreenPicture& other, const Geometry& area) const;
    /// The top-left corner of the first 32 × 32 block inside the area filled with the colour.
    std::optional<std::pair<int, int>> FindBlock(Rgb colour, const Geometry& area, int side) const;
    /// Writes it as a PPM file, for a person to look at when the test fails.
    void Save(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace qel::realprogram
