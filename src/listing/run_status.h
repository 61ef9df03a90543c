#pragma once

#include "listing/listing_run.h"

#include <cstddef>
#include <string>

namespace vellumo {

// The line the listing window shows under its list after a run, in UTF-8; empty when the run
// needs no word. A run that found no product on its first page says so, so that a changed
// store layout is not taken for an empty category; a run whose first request failed says why
// in a few words (no connection, a time-out, the HTTP status), so that a user who is offline
// is not left with an empty window.
std::string RunStatusText(const RunOutcome& outcome, size_t lines, int firstPage);

} // namespace vellumo
