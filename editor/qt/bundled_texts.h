// The hand-written texts of the reference database built into the program
// (data/reference_texts as Qt resources), for the import of the game's databases.
#pragma once

#include <string>

#include "vocabulary/reference_texts.h"

namespace vela {

// False with the reason when one of the files is missing from the program.
bool LoadBundledReferenceTexts(ReferenceTexts& texts, std::string& error);

}  // namespace vela
