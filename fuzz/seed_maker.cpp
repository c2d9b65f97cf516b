// Makes fuzz seeds from scripts of user actions (the golden scenarios and
// the scripts in fuzz/seeds): for each script one action-stream input for the
// model target, and for each typed text a parse input and a format input for
// the number-text target.
//
// Usage: fuzz-seeds MODEL_DIR NUMBER_DIR SCRIPT...
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "action_stream.h"
#include "model_target.h"
#include "script_player.h"

namespace {

// Plays a script against the real model (so dumps and expects still work)
// and writes down every user action it makes.
class RecordingTarget : public script::ScriptTarget {
  public:
    void New(const Tracer& tracer) override {
        if (started_) {
            fuzz::AppendNew(actions);
        }
        started_ = true;
        model_.New(tracer);
    }
    void SetTracer(const Tracer& tracer) override { model_.SetTracer(tracer); }
    void Type(window::Field f, const std::string& text) override {
        fuzz::AppendEdit(actions, f, text);
        texts.push_back(text);
        model_.Type(f, text);
    }
    void Paste(window::Field f, const std::string& text) override {
        fuzz::AppendPaste(actions, f, text);
        texts.push_back(text);
        model_.Paste(f, text);
    }
    void Pick(window::Field picker, int index) override {
        fuzz::AppendPick(actions, picker, index);
        model_.Pick(picker, index);
    }
    std::string Transform(grids::Transformation t) override {
        fuzz::AppendTransform(actions, t);
        return model_.Transform(t);
    }
    void Grid(const grids::Grid& grid) override {
        fuzz::AppendGrid(actions, grid);
        model_.Grid(grid);
    }
    std::pair<std::string, std::string> About() override {
        fuzz::AppendAbout(actions);
        return model_.About();
    }
    const window::WindowView& View() const override { return model_.View(); }

    std::string actions;
    std::vector<std::string> texts;

  private:
    bool started_ = false;
    script::ModelTarget model_;
};

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: fuzz-seeds MODEL_DIR NUMBER_DIR SCRIPT...\n";
        return 2;
    }
    const std::string model_dir = argv[1];
    const std::string number_dir = argv[2];
    int made = 0;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << "fuzz-seeds: cannot read " << argv[i] << "\n";
            return 2;
        }
        RecordingTarget target;
        std::ostringstream sink;
        script::PlayScript(in, argv[i], target, sink, sink);
        const std::string name = BaseName(argv[i]);
        bool ok = Write(model_dir + "/" + name, target.actions);
        for (std::size_t k = 0; k < target.texts.size(); ++k) {
            const std::string& text = target.texts[k];
            const std::string suffix = name + "-" + std::to_string(k);
            // Mode 0 parses the text; mode 2 formats its value with the
            // pattern "0.0000000" (one integer digit, seven decimals).
            ok = ok && Write(number_dir + "/parse-" + suffix, std::string("\0\0", 2) + text);
            ok = ok && Write(number_dir + "/format-" + suffix,
                             std::string(1, '\2') + static_cast<char>(7 * 8) + text);
        }
        if (!ok) {
            std::cerr << "fuzz-seeds: cannot write the seeds of " << argv[i] << "\n";
            return 2;
        }
        ++made;
    }
    std::printf("seeds made from %d scripts\n", made);
    return 0;
}
