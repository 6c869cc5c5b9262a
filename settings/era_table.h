// The eras of the thread locale's optional calendar, for years written in
// an era.
#pragma once

// When the optional calendar is an era calendar, fills EraTable with its
// first seven eras: names in the calendar's order, the n-th offset beside
// the n-th name; unused entries get an empty Name and the offset -1.
// Under any other calendar EraTable keeps what an earlier load put there.
void LoadEraTable();
