#pragma once

#include <string>

// What --help and --version print.
namespace batch {

std::string HelpText();
std::string VersionText();

}  // namespace batch
