// The README's contents and the links of every page: a heading added to the
// README and not to its contents, a contents entry whose heading is gone, or
// a relative link to a file or heading that does not exist fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZORIDIVOD_SOURCE_DIR;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a line as rendered, without its code spans' backticks.
std::string WithoutBackticks(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != '`') {
            out += c;
        }
    }
    return out;
}

// The anchor a heading gets: lower case, only letters, digits, blanks,
// hyphens and underscores kept (bytes of other scripts too), blanks made
// hyphens.
std::string Slug(const std::string& heading) {
    std::string slug;
    for (const char c : WithoutBackticks(heading)) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || std::isalnum(u) || c == '-' || c == '_') {
            slug += static_cast<char>(std::tolower(u));
        } else if (c == ' ') {
            slug += '-';
        }
    }
    return slug;
}

// The lines of a page that are not code: fenced blocks and lines indented as
// code are left out.
std::vector<std::string> ProseLines(const std::string& page) {
    std::vector<std::string> lines;
    std::stringstream in(page);
    bool fenced = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (!fenced && line.rfind("    ", 0) != 0 && line.rfind("\t", 0) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

struct Heading {
    int level;
    std::string text;
    std::string anchor;
};

// The headings of a page, each with its anchor; a repeated anchor gets -1,
// -2, ... as a Markdown renderer gives it.
std::vector<Heading> Headings(const std::string& page) {
    std::vector<Heading> headings;
    std::map<std::string, int> seen;
    static const std::regex heading("^(#{1,6}) +(.*?) *$");
    for (const std::string& line : ProseLines(page)) {
        std::smatch m;
        if (std::regex_match(line, m, heading)) {
            std::string anchor = Slug(m[2]);
            const int n = seen[anchor]++;
            if (n > 0) {
                anchor += "-" + std::to_string(n);
            }
            headings.push_back({static_cast<int>(m[1].length()), m[2], anchor});
        }
    }
    return headings;
}

// The targets of a line's links and images, code spans left out.
std::vector<std::string> LinkTargets(const std::string& line) {
    static const std::regex code("`[^`]*`");
    static const std::regex link("\\]\\(([^)\\s]+)(?:\\s+\"[^\"]*\")?\\)");
    const std::string text = std::regex_replace(line, code, "");
    std::vector<std::string> targets;
    for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
        targets.push_back((*m)[1]);
    }
    return targets;
}

bool HasAnchor(const std::string& page, const std::string& anchor) {
    for (const Heading& h : Headings(page)) {
        if (h.anchor == anchor) {
            return true;
        }
    }
    return false;
}

// The relative links of a page that reach no file, or no heading of the
// Markdown page they name.
std::vector<std::string> BrokenLinks(const fs::path& path) {
    const std::string page = Read(path);
    std::vector<std::string> broken;
    for (const std::string& line : ProseLines(page)) {
        for (const std::string& target : LinkTargets(line)) {
            if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 ||
                target.rfind("mailto:", 0) == 0) {
                continue;
            }
            const std::size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
            const fs::path to = file.empty() ? path : path.parent_path() / file;
            if (!fs::exists(to)) {
                broken.push_back(target + " (no such file)");
            } else if (!anchor.empty() && to.extension() == ".md" && !HasAnchor(Read(to), anchor)) {
                broken.push_back(target + " (no such heading)");
            }
        }
    }
    return broken;
}

// The anchors that the README's contents link to, in order: the list under
// its heading "Contents".
std::vector<std::string> ContentsAnchors(const std::string& page) {
    std::vector<std::string> anchors;
    bool in_contents = false;
    for (const std::string& line : ProseLines(page)) {
        if (line.rfind("#", 0) == 0) {
            if (in_contents) {
                break;
            }
            in_contents = line == "## Contents";
            continue;
        }
        if (in_contents) {
            for (const std::string& target : LinkTargets(line)) {
                anchors.push_back(target.rfind("#", 0) == 0 ? target.substr(1) : target);
            }
        }
    }
    return anchors;
}

TEST(Pages, AnchorsAreMadeAsARendererMakesThem) {
    const struct {
        const char* page;
        std::vector<std::string> anchors;
    } cases[] = {
        {"# Zoridivod\n## Ireland's grids\n", {"zoridivod", "irelands-grids"}},
        {"## Grid references: `--figures`, `--centre`\n", {"grid-references---figures---centre"}},
        {"## A 6-figure grid_ref\n### Dark desktops, Wayland\n",
         {"a-6-figure-grid_ref", "dark-desktops-wayland"}},
        {"## Notes\n## Notes\n## Notes\n", {"notes", "notes-1", "notes-2"}},
        // Neither a code block's lines nor a hash without a blank are headings.
        {"    # not a heading\n```\n# nor this\n```\n#nor this\n## Après\n", {"après"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> anchors;
        for (const Heading& h : Headings(c.page)) {
            anchors.push_back(h.anchor);
        }
        EXPECT_EQ(anchors, c.anchors) << c.page;
    }
}

TEST(Pages, BrokenLinksAreFound) {
    const fs::path dir = fs::temp_directory_path() / "zoridivod-docs-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    std::ofstream(dir / "docs" / "other.md") << "# Other\n## A part\n";
    std::ofstream(dir / "page.md")
        << "# Page\n"
           "[fine](docs/other.md), [fine](docs/other.md#a-part), [fine](#page)\n"
           "![gone](docs/missing.png) and [wrong part](docs/other.md#no-part)\n"
           "[wrong here](#nowhere) [web](https://zoridivod.net/) `[code](missing.md)`\n"
           "    [an indented code line](missing.md)\n";
    EXPECT_EQ(BrokenLinks(dir / "page.md"),
              (std::vector<std::string>{"docs/missing.png (no such file)",
                                        "docs/other.md#no-part (no such heading)",
                                        "#nowhere (no such heading)"}));
    fs::remove_all(dir);
}

// Every heading of the README below its title is in its contents, in order,
// and the contents link to nothing else.
TEST(Pages, TheReadmesContentsListEveryHeading) {
    const std::string readme = Read(kSource / "README.md");
    ASSERT_FALSE(readme.empty());
    std::vector<std::string> headings;
    for (const Heading& h : Headings(readme)) {
        if ((h.level == 2 || h.level == 3) && h.text != "Contents") {
            headings.push_back(h.anchor);
        }
    }
    EXPECT_FALSE(headings.empty());
    EXPECT_EQ(ContentsAnchors(readme), headings);
}

TEST(Pages, EveryRelativeLinkReachesItsFile) {
    std::vector<fs::path> pages = {kSource / "README.md"};
    for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "docs")) {
        if (entry.path().extension() == ".md") {
            pages.push_back(entry.path());
        }
    }
    for (const fs::path& page : pages) {
        EXPECT_EQ(BrokenLinks(page), std::vector<std::string>{}) << page;
    }
}

}  // namespace
