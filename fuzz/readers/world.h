// The engine as start-up leaves it, in a temporary installation with the example scenario beside
// it, so that each reader meets the state its file is read in.
#pragma once

#include <string_view>

#include "base/text.h"

namespace qel::fuzz {

/// Starts the engine once a process: the toolkit off screen on the virtual clock, the registrations
/// of start-up, the installation and the example copied to a temporary folder, the settings and
/// the system data read. Every window that waits is closed, every dialog refused.
void StartEngine();

/// Writes the input into the scenario folder under `name`; answers its engine path.
Text WriteScenarioFile(TextView name, std::string_view bytes);

/// The system data files of the installation, read again after a reader released them.
void LoadSystemData();

/// Runs one read. The ways in which the engine ends a read on its own (a reported error that ends
/// the program, a window left unanswered, a script that ran out of lines) return normally.
void Attempt(void (*read)(std::string_view bytes), std::string_view bytes);

/// Lines that a script may run per input: a script's own endless loop is its author's affair.
inline constexpr int kLinesPerInput = 20'000;

}  // namespace qel::fuzz
