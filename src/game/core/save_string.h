#pragma once

// All progress that outlives a restart, as one text: five groups joined by "_", their fields by "-".
//
//     False-True-True-True_True-2026:05:01-3_False-True-True-True-True_1500-2_True-False-False
//     skin locks           sign-in           skill locks               coins, achievement claims
//                                                                      level

#include "game/core/manager_vars.h"

namespace BaseMonoManager {

/// Whether the tables have all the entries that are saved.
bool fitsSaveString(const ManagerVars& vars);

std::string writeSaveString(const ManagerVars& vars);
/// Applies the fields in order. At the first that is missing or does not parse it stops, and returns false.
bool readSaveString(std::string_view text, ManagerVars& vars);
/// Whether `readSaveString` would read every field.
bool isWholeSaveString(std::string_view text, const ManagerVars& vars);

}  // namespace BaseMonoManager
