#pragma once

#include <string>

#include "cli/option.h"

// Shell completions of a program, made from its table: its option names,
// the values of each closed set, files where an option's value or the
// program's operands name one.
namespace cli {

// For bash-completion: /usr/share/bash-completion/completions/PROGRAM.
std::string BashCompletion(const Program& program);
// For zsh's compinit: /usr/share/zsh/vendor-completions/_PROGRAM.
std::string ZshCompletion(const Program& program);
// For fish: /usr/share/fish/vendor_completions.d/PROGRAM.fish.
std::string FishCompletion(const Program& program);

}  // namespace cli
