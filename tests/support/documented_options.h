#pragma once

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli/option.h"

namespace test_support {

// The documented options of a table that a Markdown page does not name in
// code: "`--jobs", "`-j" followed by anything but a letter of a longer name.
inline std::vector<std::string> OptionsNotNamedIn(const char* page_path,
                                                  std::span<const cli::Option> options) {
    std::ifstream in(page_path);
    std::stringstream read;
    read << in.rdbuf();
    const std::string page = read.str();
    const auto named = [&page](const std::string& name) {
        for (std::size_t at = page.find("`" + name); at != std::string::npos;
             at = page.find("`" + name, at + 1)) {
            const std::size_t next = at + 1 + name.size();
            const char c = next < page.size() ? page[next] : '`';
            if (!(c >= 'a' && c <= 'z') && c != '-') {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> missing;
    if (page.empty()) {
        missing.emplace_back(std::string("(") + page_path + " unread)");
    }
    for (const cli::Option& option : options) {
        if (option.again || option.meaning.empty()) {
            continue;
        }
        if (!named(std::string(option.name))) {
            missing.emplace_back(option.name);
        }
        if (option.short_name != 0 && !named(std::string("-") + option.short_name)) {
            missing.push_back(std::string("-") + option.short_name);
        }
    }
    return missing;
}

}  // namespace test_support
