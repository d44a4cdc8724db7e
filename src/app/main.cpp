#include <string>

#include "app/startup.h"
#include "platform/files.h"
#include "platform/toolkit.h"

int main(int argc, char** argv) {
    // Without a display this says so and ends the program.
    qel::StartToolkit();
    // The file name may hold blanks; the program sees the whole line, as it always has.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string{argv[i]};
    const qel::ExitStatus status = qel::Qel::RunProgram(qel::ProgramFolder(), qel::FromUtf8(commandLine));
    qel::StopToolkit();
    return static_cast<int>(status);
}
