/*
 * Times drawing one picture with the option 透過 once an earlier draw has already read it, so that
 * file access and decoding are meant to stay out of the figure.
 */
#include "harness/answers.h"
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "platform/images.h"
#include "shell/draw_picture.h"
#include "shell/view_pictures.h"
#include "support/folders.h"

namespace qel {
namespace {

/// A scenario with one 480 × 480 picture: rings of colour on white, which is see-through.
const TempFolder& Scenario() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool written = [] {
        StartOffscreen();
        Surface picture{480, 480, Rgb(255, 255, 255)};
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 480; ++x) {
                // Squares of 16 pixels form diagonal bands, and every third band stays white: (40,
                // 20) gives 2 + 1 = 3 and is left, (20, 0) gives 1 and is coloured.
                if ((x / 16 + y / 16) % 3 != 0) picture.Set(x, y, Rgb(x / 2, y / 2, 128));
            }
        }
        folder.WriteBytes(u"Bitmap\\Event\\rings.png", EncodePng(picture));
        return true;
    }();
    return folder;
}

void DrawCachedTransparentPicture(benchmark::State& state) {
    SetTarget(state, 300us);
    Qel::ScenarioPath = Scenario().path();
    GUI::ResetPictureDrawing();
    Text name = u"rings.png";
    // This untimed draw comes after the reset and takes the first read; if it fails, the loop
    // below runs no iteration.
    if (!GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"透過")) state.SkipWithError("not drawn");
    for (auto _ : state) {
        benchmark::DoNotOptimize(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"透過"));
    }
}
BENCHMARK(DrawCachedTransparentPicture);

}  // namespace
}  // namespace qel
