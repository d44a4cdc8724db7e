// The readers of maps, saves, the settings file and pictures.
#pragma once

#include <string_view>

namespace qel::fuzz {

void ReadMap(std::string_view bytes);
/// Through the whole restore of each, as the program resumes a file of that kind.
void ReadIntermissionSave(std::string_view bytes);
void ReadSuspendSave(std::string_view bytes);
/// The input is Qel.ini; every group of settings is read, and the missing defaults written back.
void ReadSettings(std::string_view bytes);
/// As a picture file of the scenario, and as the unit, face and terrain pictures are decoded.
void ReadPicture(std::string_view bytes);

}  // namespace qel::fuzz
