// The engine's state is game-wide, so every test gets a process of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// Ends the run before any test begins and starts the selected tests one by one instead.
class OneProcessEach : public testing::EmptyTestEventListener {
public:
    // With at most one test selected this returns and GoogleTest runs it here. That is also what
    // ends the recursion: each child is this same program with a filter for a single name.
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (const std::string& name : SelectedNames(tests)) {
            if (RunAlone(name)) continue;
            std::printf("FAILED: %s\n", name.c_str());
            ++failed;
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        // Leaving from inside the listener keeps the parent from going on to run the tests itself.
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    static std::vector<std::string> SelectedNames(const testing::UnitTest& tests) {
        std::vector<std::string> names;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                // The walk covers all registered tests, so should_run() is what applies the filter
                // the parent was given.
                if (test.should_run()) names.push_back(std::string{suite.name()} + "." + test.name());
            }
        }
        return names;
    }

    /// Shows the test's output only when it fails.
    static bool RunAlone(const std::string& name) {
        // The process number is spelt out because popen goes through a shell, where /proc/self
        // would mean the shell and not this program.
        const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --gtest_brief=1 --gtest_filter=" + name;
        std::FILE* child = popen((command + " 2>&1").c_str(), "r");
        if (child == nullptr) return false;
        std::string output;
        // The output is read to its end before pclose, so the child cannot block on a full pipe.
        for (int c = std::fgetc(child); c != EOF; c = std::fgetc(child)) output += static_cast<char>(c);
        // Zero means a normal exit with status 0, so a child that crashes counts as failed too.
        const bool passed = pclose(child) == 0;
        if (!passed) std::fputs(output.c_str(), stdout);
        return passed;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of an appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
