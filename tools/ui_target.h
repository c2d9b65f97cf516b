#pragma once

#include <memory>

#include "script_target.h"

namespace script {

// The real Qt window as a script target, or nothing when this build has no
// window. Creates the Qt application on first use.
std::unique_ptr<ScriptTarget> MakeUiTarget(int& argc, char** argv);

}  // namespace script
