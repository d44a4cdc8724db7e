// The clock, the timers and WaitUntil: blocking without spinning, and tests that cannot hang.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <memory>

#include "harness/answers.h"
#include "platform/input.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace qel {
namespace {

// User and system time of the whole process, with fractions of a millisecond dropped. Only the
// difference between two readings says anything about a wait.
Millis ProcessorMillis() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

TEST(VirtualClock, JumpsStraightToTheDeadline) {
    StartOffscreen();
    const Millis start = Now();
    // False means that the deadline came; true means that something was handled first, which is
    // why other tests call this in a loop.
    EXPECT_FALSE(WaitUntil(start + 500));
    EXPECT_EQ(Now(), start + 500);
    Sleep(250);
    EXPECT_EQ(Now(), start + 750);
    Sleep(-5);
    EXPECT_EQ(Now(), start + 750);
}

TEST(VirtualClock, TimersTickOnTheirIntervalsAndAreNotRepeatedWhenLate) {
    StartOffscreen();
    std::vector<Millis> ticks;
    const Millis start = Now();
    // Declared after the variables its callback refers to, so the timer is destroyed before them.
    Timer timer{100, [&] { ticks.push_back(Now() - start); }};
    timer.Start();
    while (WaitUntil(start + 350)) {
    }
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 200, 300}));
    // A sleep lets time pass without running anything; the late timer then ticks once.
    Sleep(1000);
    // The clock stands at 1350 after the start, so the ticks due from 400 to 1300 have all been
    // missed; they shrink to one.
    DoEvents();
    EXPECT_EQ(ticks.size(), 4U);
    timer.Stop();
    EXPECT_FALSE(WaitUntil(Now() + 1000));
    EXPECT_EQ(ticks.size(), 4U);
}

TEST(VirtualClock, ATimerMayEndItselfInItsTick) {
    StartOffscreen();
    int ticks = 0;
    // Declared before the timer is made, so that the callback can refer to the pointer that owns
    // it.
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(50, [&] {
        ++ticks;
        // The timer is destroyed while its own callback runs, so nothing may touch the object once
        // the callback returns.
        timer.reset();
    });
    timer->Start();
    Sleep(100);
    DoEvents();
    // Two intervals went by in the sleep; a second round shows that no tick is left over from the
    // destroyed timer.
    DoEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(VirtualClock, AnUnansweredQuestionFailsInsteadOfHanging) {
    StartOffscreen();
    Window window{WindowStyle::FixedDialog, u"質問", {100, 50}};
    window.Show();
    // A running timer must not keep an unanswerable wait alive.
    Timer timer{1000, [] {}};
    timer.Start();
    const Question question = Question::For(window);
    try {
        // The window's own events come first; then nothing is left but the question.
        for (int turn = 0; turn < 100; ++turn) WaitUntil(kNoDeadline, &question);
        // Reached only if a hundred waits return without throwing; the bound on the loop turns an
        // endless wait into a failure.
        ADD_FAILURE() << "the wait went on";
    } catch (const UnansweredQuestion& unanswered) {
        EXPECT_NE(unanswered.description.find("質問"), std::string::npos) << unanswered.description;
    }
    // With a deadline an unanswered question lets the time pass.
    const Millis start = Now();
    // The timer is still running and may end single waits early, so the loop goes on until the
    // deadline itself is reported.
    while (WaitUntil(start + 5000, &question)) {
    }
    EXPECT_EQ(Now(), start + 5000);
}

TEST(VirtualClock, TheAnswererIsAskedOnlyWhenNothingIsLeftToHandle) {
    StartOffscreen();
    Window window{WindowStyle::Main, u"地図", {100, 100}};
    window.Show();
    int clicks = 0;
    struct Counter : WindowListener {
        int& clicks;
        explicit Counter(int& c) : clicks(c) {}
        void OnEvent(Window&, const WindowEvent& event) override { clicks += event.kind == EventKind::MouseUp; }
    } counter{clicks};
    window.SetListener(&counter);
    ScriptedAnswers answers{scripted::OnWindow([](Window& w) { Simulate::Click(w, {5, 5}); })};
    const Question question = Question::For(window);
    // This click needs no answer and accounts for the first count. The answerer supplies the
    // second, so it must have been asked exactly once.
    Simulate::Click(window, {1, 1});
    while (clicks < 2) WaitUntil(kNoDeadline, &question);
    EXPECT_EQ(answers.asked().size(), 1U);
    EXPECT_TRUE(answers.finished());
}

TEST(RealClock, AWaitBlocksWithoutSpinning) {
    // The last argument 0 keeps a platform already chosen in the environment. Qt reads the
    // variable at startup, so it must be set before StartToolkit.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartToolkit();
    // On a virtual clock the wait would jump ahead at once, and the measurements below would mean
    // nothing.
    ASSERT_FALSE(IsClockVirtual());
    Window window{WindowStyle::Main, u"待機", {64, 64}};
    window.Show();
    // Handles the events of showing the window now, so that their cost stays out of the measured
    // time.
    DoEvents();
    const Millis processorBefore = ProcessorMillis();
    const Millis start = Now();
    while (WaitUntil(start + 300)) {
    }
    const Millis waited = Now() - start;
    EXPECT_GE(waited, 300);
    EXPECT_LT(waited, 1000);
    // A loop that spun for the 300 ms would use roughly that much processor time; a blocked one
    // stays far below 60.
    EXPECT_LT(ProcessorMillis() - processorBefore, 60) << "the wait used the processor";
}

TEST(RealClock, TimersTickWhileWaiting) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int ticks = 0;
    Timer timer{20, [&] { ++ticks; }};
    timer.Start();
    // Three ticks need about 60 ms. The 2000 ms limit only ends the loop if the timer is dead, and
    // the 500 ms check allows for a slow machine.
    const Millis start = Now();
    while (ticks < 3 && Now() < start + 2000) WaitUntil(start + 2000);
    EXPECT_EQ(ticks, 3);
    EXPECT_LT(Now() - start, 500);
}

TEST(Toolkit, WithoutADisplayItSaysSoInOneLineAndFails) {
    // The block runs in a child process, so neither the changed environment nor the exit reaches
    // the other tests. The pattern is anchored at both ends to allow a single line of error output
    // and nothing else.
    EXPECT_EXIT(
        {
            unsetenv("QT_QPA_PLATFORM");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            StartToolkit();
        },
        testing::ExitedWithCode(1), "^Qel: no display[^\n]*\n$");
    // A display that is named but cannot be reached says the same.
    EXPECT_EXIT(
        {
            unsetenv("QT_QPA_PLATFORM");
            unsetenv("WAYLAND_DISPLAY");
            setenv("DISPLAY", ":987", 1);
            StartToolkit();
        },
        testing::ExitedWithCode(1), "^Qel: no display[^\n]*\n$");
}

}  // namespace
}  // namespace qel
