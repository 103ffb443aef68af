#pragma once
// The mini quest's part of the driver: its "state" field and the "quest" command.
#include <string>

namespace Quillo {

/// {"quest":{"active","kind","target","progress","seconds_left","levels_until_next","letter",
/// "length","item_cell":null|[row,col],"completed"}} as JSON object text.
std::string QuestStateJson();

/// Adds the "quest" field to "state" and registers {"cmd":"quest"[,"progress":N][,"seconds_left":S]}:
/// sets the running quest's points and clock (0..7200) and answers the "quest" object.
void RegisterQuestDriver();

}  // namespace Quillo
