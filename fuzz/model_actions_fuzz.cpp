// Fuzz target: the input is a sequence of user actions on the converter
// window model (edits of any editable field with any bytes, picks, About,
// the choice of transformation, a fresh window). After every action the window must still show only
// what it can show; any broken invariant or escaping exception aborts the run.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "action_stream.h"
#include "ostn15/data_folder.h"
#include "window/converter.h"
#include "window_invariants.h"

namespace {

using window::Field;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "window invariant broken: %s\n", what.c_str());
    std::abort();
}

// The desktop side: records what the window asks of it.
class RecordingPlatform : public window::Platform {
  public:
    void MakeTopMost() override { ++top_most; }
    void ShowMessageBox(std::string_view title, std::string_view text) override {
        ++boxes;
        if (title != window::kAboutTitle || text != window::kAboutText) {
            Fail("the message box is not the About box");
        }
    }
    void Beep() override { ++beeps; }
    int top_most = 0;
    int boxes = 0;
    int beeps = 0;
};

bool IsOpenField(Field f) {
    return f == Field::Lat || f == Field::Lon || f == Field::Text5 || f == Field::Text6;
}

class Session {
  public:
    // The OSTN15 grids are checked and read once for the whole run, not for
    // every fresh window.
    explicit Session(window::Ostn15Source& ostn15) : ostn15_(ostn15) { Start(); }

    void Play(const fuzz::Action& a) {
        const fuzz::Snapshot before = fuzz::Snapshot::Of(*converter_);
        reported_.clear();
        const int boxes = platform_.boxes;
        const int beeps = platform_.beeps;
        switch (a.kind) {
            case fuzz::ActionKind::Edit:
                converter_->UserEdit(a.field, a.text);
                if (IsOpenField(a.field)) {
                    user_text_[Index(a.field)] = converter_->TextRef(a.field);
                    user_typed_[Index(a.field)] = true;
                }
                break;
            case fuzz::ActionKind::Paste:
                converter_->UserPaste(a.field, a.text, a.selection_start, a.selection_length);
                // A whole position leaves the user's texts in Lat and Lon.
                for (Field f : {Field::Lat, Field::Lon, Field::Text5, Field::Text6}) {
                    if (before.Differs(fuzz::Snapshot::Of(*converter_), f)) {
                        user_text_[Index(f)] = converter_->TextRef(f);
                        user_typed_[Index(f)] = true;
                    }
                }
                break;
            case fuzz::ActionKind::Pick:
                converter_->UserPick(a.field, a.index);
                break;
            case fuzz::ActionKind::About:
                converter_->UserChooseAbout();
                break;
            case fuzz::ActionKind::Transform: {
                // The build's grids are intact: the choice holds wherever
                // the grid offers it, and changes nothing elsewhere.
                const grids::Transformation before_t = converter_->Transformation();
                const bool offered = grids::Offers(converter_->Grid(), a.transformation);
                const bool taken = converter_->UserChooseTransformation(a.transformation);
                if (taken != offered ||
                    converter_->Transformation() != (offered ? a.transformation : before_t)) {
                    Fail("the transformation chosen is not in force: " +
                         converter_->Ostn15Problem());
                }
                break;
            }
            case fuzz::ActionKind::Grid:
                converter_->UserChooseGrid(*a.grid);
                if (&converter_->Grid() != a.grid) {
                    Fail("the grid chosen is not in force");
                }
                break;
            case fuzz::ActionKind::New:
                Start();
                return;
        }
        if (platform_.boxes != boxes + (a.kind == fuzz::ActionKind::About ? 1 : 0)) {
            Fail("About must open exactly one box, nothing else any");
        }
        if (platform_.beeps != beeps) {
            if (a.kind != fuzz::ActionKind::Paste || platform_.beeps != beeps + 1) {
                Fail("only a refused paste beeps, once");
            }
            for (const window::CatalogueRow& row : window::kCatalogue) {
                if (before.Differs(fuzz::Snapshot::Of(*converter_), row.field)) {
                    Fail(std::string("a refused paste changed ") + std::string(row.name));
                }
            }
        }
        ForgetOverwrittenTyping();
        Check();
        CheckEveryChangeReported(before);
    }

  private:
    static std::size_t Index(Field f) { return static_cast<std::size_t>(f); }

    void Start() {
        platform_ = {};
        converter_ = std::make_unique<window::Converter>(platform_, ostn15_);
        converter_->SetChangeListener([this](Field f) { reported_.insert(f); });
        user_typed_.fill(false);
        converter_->Form_Load();
        if (platform_.top_most != 1) {
            Fail("start-up must make the window top-most once");
        }
        Check();
    }

    // An open field the chains have written since the user typed into it
    // shows their text again, which must then be of its kind.
    void ForgetOverwrittenTyping() {
        for (Field f : {Field::Lat, Field::Lon, Field::Text5, Field::Text6}) {
            if (user_typed_[Index(f)] && converter_->TextRef(f) != user_text_[Index(f)]) {
                user_typed_[Index(f)] = false;
            }
        }
    }

    void Check() const {
        const std::string broken = fuzz::CheckInvariants(*converter_, user_typed_);
        if (!broken.empty()) {
            Fail(broken);
        }
    }

    // The Qt binding mirrors only what the listener reports, so every field
    // that looks different after an action must have been reported.
    void CheckEveryChangeReported(const fuzz::Snapshot& before) const {
        const fuzz::Snapshot after = fuzz::Snapshot::Of(*converter_);
        for (const window::CatalogueRow& row : window::kCatalogue) {
            if (before.Differs(after, row.field) && !reported_.count(row.field)) {
                Fail(std::string(row.name) + " changed without being reported");
            }
        }
    }

    window::Ostn15Source& ostn15_;
    RecordingPlatform platform_;
    std::unique_ptr<window::Converter> converter_;
    std::set<Field> reported_;
    std::array<bool, window::kFieldCount> user_typed_{};
    std::array<std::string, window::kFieldCount> user_text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The build's own grids, found as an installed program finds them.
    static window::Ostn15Source ostn15(ostn15::DataFolderOfThisProgram());
    Session session(ostn15);
    fuzz::ActionReader reader(data, size);
    while (const auto action = reader.Next()) {
        session.Play(*action);
    }
    return 0;
}
