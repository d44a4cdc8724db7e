// The window with a progress bar that is shown while a scenario or a save loads.
#pragma once

#include "data/data_folders.h"

namespace qel {
class Window;
}

namespace qel::GUI {

/// The busy pointer, centred window, label painted at once.
void OpenNowLoadingForm();
/// Starts the bar again at 0 of `steps`.
void SetLoadingProgressSize(int steps);
/// One step further, and lets waiting window events run.
void DisplayLoadingProgress();
void CloseNowLoadingForm();
bool IsNowLoadingFormOpen();

/// The filled width of a bar `barWidth` wide after `done` of `steps`. Nothing is filled when the size is
/// 0, and never more than the bar.
int ProgressFillWidth(int barWidth, int done, int steps);

struct LoadingBarState {
    int done = 0;
    int steps = 0;
};
/// Where the bar stood when the window last closed.
LoadingBarState LastLoadingBar();

/// Moves the bar a step for each step of the data loads, for as long as it lives.
class LoadingWindowBar final : public Qel::LoadingProgress {
public:
    LoadingWindowBar() { Qel::SetLoadingProgress(this); }
    ~LoadingWindowBar() override { Qel::SetLoadingProgress(nullptr); }
    LoadingWindowBar(const LoadingWindowBar&) = delete;
    LoadingWindowBar& operator=(const LoadingWindowBar&) = delete;
    void Advance() override { DisplayLoadingProgress(); }
};

/// The loading window while it is open; null otherwise.
Window* NowLoadingForm();

}  // namespace qel::GUI
