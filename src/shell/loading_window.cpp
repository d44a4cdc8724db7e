/*
 * Shows loading progress in one small window, held by a file-wide pointer that is null while the
 * window is closed. Opening comes first, then the number of steps, then one call per step, each
 * repainting the bar. Calls made while it is closed leave the bar alone, so loads can report steps
 * without a window.
 */
#include "shell/loading_window.h"

#include <algorithm>
#include <memory>

#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qel::GUI {
namespace {

constexpr Size kWindowSize{260, 84};
constexpr Rect kBar{16, 44, 244, 64};
constexpr Colour kFace = Rgb(212, 208, 200);
constexpr Colour kBarPaper = Rgb(255, 255, 255);
constexpr Colour kBarInk = Rgb(0, 0, 128);

struct LoadingForm {
    Window window{WindowStyle::FixedDialog, u"Qel", kWindowSize};
    Surface face{kWindowSize.width, kWindowSize.height, kFace};
    int value = 0;
    int size = 0;
};

std::unique_ptr<LoadingForm> form;
LoadingBarState lastBar;

void PaintBar() {
    // The paper goes on first, or a restarted bar would keep its old ink. The label outside kBar
    // survives in face.
    form->face.Fill(kBar, kBarPaper);
    const int filled = ProgressFillWidth(kBar.width(), form->value, form->size);
    form->face.Fill({kBar.left, kBar.top, kBar.left + filled, kBar.bottom}, kBarInk);
    form->window.Present(form->face);
}

}  // namespace

int ProgressFillWidth(int barWidth, int done, int steps) {
    if (steps <= 0 || done <= 0) return 0;
    // Multiplied in 64 bits before dividing: 5 of 12 on a 228 wide bar fills 1140 / 12 = 95.
    return static_cast<int>(std::min<std::int64_t>(barWidth, std::int64_t{barWidth} * done / steps));
}

void OpenNowLoadingForm() {
    if (!form) form = std::make_unique<LoadingForm>();
    form->window.SetBusyPointer(true);
    DrawText(form->face, {16, 14}, u"Now Loading ...", Font{u"ＭＳ Ｐゴシック", 9}, Rgb(0, 0, 0));
    form->window.CentreOnScreen();
    PaintBar();
    form->window.Show();
}

void SetLoadingProgressSize(int steps) {
    if (!form) return;
    form->value = 0;
    form->size = steps;
}

void DisplayLoadingProgress() {
    if (form) {
        ++form->value;
        PaintBar();
    }
    DoEvents();
}

void CloseNowLoadingForm() {
    if (!form) return;
    // Saved before the reset destroys the counts.
    lastBar = {form->value, form->size};
    form.reset();
}

LoadingBarState LastLoadingBar() { return lastBar; }

bool IsNowLoadingFormOpen() { return form != nullptr; }

Window* NowLoadingForm() { return form ? &form->window : nullptr; }

}  // namespace qel::GUI
