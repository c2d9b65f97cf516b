#pragma once

#include <iosfwd>
#include <string>

#include "script_target.h"

namespace script {

struct PlayResult {
    int passed = 0;
    int failed = 0;
    bool script_error = false;
};

// Plays one script file against a fresh window of the target: what the
// script prints goes to `out`, script errors to `err`. `file_name` names the
// file in failure messages.
PlayResult PlayScript(std::istream& in, const std::string& file_name, ScriptTarget& target,
                      std::ostream& out, std::ostream& err);

}  // namespace script
