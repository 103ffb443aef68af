#pragma once
// The mini quest's part of the driver's "state" answer.
#include <string>

namespace Quillo {

/// {"quest":{"active","kind","target","progress","seconds_left","levels_until_next","letter",
/// "length","item_cell":null|[row,col],"completed"}} as JSON object text.
std::string QuestStateJson();

}  // namespace Quillo
