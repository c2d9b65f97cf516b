#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/window_view.h"

namespace script {

// The dump line of one field, or of GridEast / GridNorth, by name: nothing
// when no dumped field bears that name.
std::optional<std::string> DumpLine(const window::WindowView& view, std::string_view name);

// Every dump line in catalogue order, then GridEast, GridNorth and "end",
// each followed by a line feed.
std::string Dump(const window::WindowView& view);

// The field catalogue as a screen reader meets it: one line a field, its
// name, kind, description and hint separated by tabs.
std::string Catalogue();

}  // namespace script
