/*
 * Holds the window's texts, colours and picker choices, and turns each user action into the
 * conversions that depend on it. An edit is stored, told to the listener, and passed to
 * RaiseChange(), which runs the field's handler: degree fields and pickers lead to DMScalc(), Lat
 * and Lon to update(), the reference fields to NGRcalc(). Write() and Put() raise such events in
 * turn, while WriteQuietly() only tells the listener. A new grid or transformation rewrites the
 * captions and repeats the chains that have run.
 */
#include "window/converter.h"

#include <string>

#include "numtext/text_ops.h"
#include "window/grid_fields.h"

namespace window {

Converter::Converter(Platform& platform, std::filesystem::path data_folder)
    : Converter(platform, std::make_unique<Ostn15Source>(std::move(data_folder)), nullptr) {}

Converter::Converter(Platform& platform, Ostn15Source& ostn15)
    : Converter(platform, nullptr, &ostn15) {}

// The public constructors pass either an own source or a shared one. own_ostn15_ has to be
// declared before choice_ in the class, since members are initialised in declaration order and
// choice_ may take its source from it.
Converter::Converter(Platform& platform, std::unique_ptr<Ostn15Source> own, Ostn15Source* shared)
    : platform_(platform),
      own_ostn15_(std::move(own)),
      choice_(shared != nullptr ? *shared : *own_ostn15_) {
    // The initial texts are set without raising any event.
    for (const CatalogueRow& row : kCatalogue) {
        texts_[Index(row.field)] = std::string(row.initial);
    }
}

// Select() runs the click handler even when the index is already set, so DMScalc() runs for both
// pickers at load.
void Converter::Form_Load() {
    Trace("Form_Load");
    platform_.MakeTopMost();
    Select(Field::N_S, 0);
    Select(Field::E_W, 1);
}

void Converter::UserEdit(Field f, std::string_view text) {
    if (!UsedOn(f, Grid())) {
        return;
    }
    const int max_length = MaxLengthOf(f, Grid());
    std::string cut = max_length > 0 ? numtext::LeftChars(text, max_length) : std::string(text);
    // Compared after the cut: with a limit of 2, "123" typed over "12" is cut to "12" again and
    // raises nothing. A limit of 0 means no cut.
    if (cut == texts_[Index(f)]) {
        return;
    }
    texts_[Index(f)] = std::move(cut);
    if (listener_) {
        listener_(f);
    }
    RaiseChange(f);
}

void Converter::UserPick(Field picker, int index) {
    if (picker != Field::N_S && picker != Field::E_W) {
        return;
    }
    if (index < 0 || index > 1) {
        return;
    }
    Select(picker, index);
}

void Converter::UserChooseAbout() {
    About_Click();
}

bool Converter::UserChooseTransformation(grids::Transformation t) {
    if (t == choice_.Current()) {
        return true;
    }
    // A refused choice returns before the captions, the listener and the chains are touched.
    if (!choice_.Choose(t)) {
        return false;
    }
    WriteCaptions();
    if (choice_listener_) {
        choice_listener_(Grid(), t);
    }
    RunChainsAgain();
    return true;
}

void Converter::UserChooseGrid(const grids::Grid& grid) {
    if (&grid == &Grid()) {
        return;
    }
    choice_.ChooseGrid(grid);
    WriteCaptions();
    if (choice_listener_) {
        // Read again after ChooseGrid(), so the listener gets the transformation in force on the
        // new grid.
        choice_listener_(Grid(), Transformation());
    }
    // The letters as the new grid reads them: "SV" names no Irish square; the
    // degrees held to the new grid's land, once they were coloured.
    SetError1(chains::LettersRejected(Grid(), TextRef(Field::NGRletin)));
    for (const Field f :
         {Field::LaDeg, Field::LaMin, Field::LaSec, Field::LoDeg, Field::LoMin, Field::LoSec}) {
        if (ColourOf(f) != Colour::Default) {
            ColourByRange(f);
        }
    }
    RunChainsAgain();
}

// Repeats only chains that have run before, in such an order that the latest runs last again and
// its numbers are the ones left in grid_east_ and grid_north_. After an edit of the reference, for
// instance, update() goes first and NGRcalc() second.
void Converter::RunChainsAgain() {
    // Copied first, because update() and NGRcalc() both set reverse_ran_last_ themselves.
    const bool reverse_last = reverse_ran_last_;
    if (reverse_ran_ && !reverse_last) {
        NGRcalc();
    }
    if (forward_ran_) {
        update();
    }
    if (reverse_ran_ && reverse_last) {
        NGRcalc();
    }
}

void Converter::WriteCaptions() {
    for (const CatalogueRow& row : kCatalogue) {
        if (FollowsTheGrid(row.field)) {
            WriteQuietly(row.field, CaptionOf(row.field, Grid(), Transformation()));
        }
    }
}

int Converter::Selected(Field picker) const {
    if (picker == Field::N_S) {
        return n_s_;
    }
    if (picker == Field::E_W) {
        return e_w_;
    }
    return -1;
}

void Converter::Write(Field f, std::string text) {
    WriteQuietly(f, text);
    RaiseChange(f);
}

// Swaps instead of copying, so the caller's string holds the field's old text afterwards. The
// change event is raised even when the text is the same, unlike in UserEdit().
void Converter::Put(Field f, std::string& text) {
    std::string& current = texts_[Index(f)];
    if (current != text) {
        current.swap(text);
        if (listener_) {
            listener_(f);
        }
    }
    RaiseChange(f);
}

void Converter::WriteQuietly(Field f, std::string_view text) {
    std::string& current = texts_[Index(f)];
    if (current == text) {
        return;
    }
    current.assign(text);
    if (listener_) {
        listener_(f);
    }
}

void Converter::SetColour(Field f, Colour c) {
    Colour& current = colours_[Index(f)];
    if (current == c) {
        return;
    }
    current = c;
    if (listener_) {
        listener_(f);
    }
}

void Converter::SetError1(bool shown) {
    if (error1_shown_ == shown) {
        return;
    }
    error1_shown_ = shown;
    if (listener_) {
        listener_(Field::Error1);
    }
}

// Any picker other than N_S is taken as E_W, so callers pass only these two; UserPick() turns the
// others away.
void Converter::Select(Field picker, int index) {
    int& current = picker == Field::N_S ? n_s_ : e_w_;
    if (current != index) {
        current = index;
        if (listener_) {
            listener_(picker);
        }
    }
    if (picker == Field::N_S) {
        N_S_Click();
    } else {
        E_W_Click();
    }
}

// The handler runs to its end before the write that raised it returns: writing Lat completes a
// whole update() before the writer's next step.
void Converter::RaiseChange(Field f) {
    switch (f) {
        case Field::LaDeg:
        case Field::LaMin:
        case Field::LaSec:
        case Field::LoDeg:
        case Field::LoMin:
        case Field::LoSec:
            DegreeField_Change(f);
            break;
        case Field::Lat:
            Lat_Change();
            break;
        case Field::Lon:
            Lon_Change();
            break;
        case Field::NGRletin:
            NGRletin_Change();
            break;
        case Field::NGRein:
            NGRein_Change();
            break;
        case Field::NGRnin:
            NGRnin_Change();
            break;
        default:
            break;  // no other field has a handler
    }
}

void Converter::Trace(std::string_view name) const {
    if (tracer_) {
        tracer_(name);
    }
}

void Converter::DegreeField_Change(Field f) {
    if (tracer_) {  // the name is put together only for a listening tracer
        Trace(std::string(RowOf(f).name) + "_Change");
    }
    ColourByRange(f);
    DMScalc();
}

void Converter::N_S_Click() {
    Trace("N_S_Click");
    DMScalc();
}

void Converter::E_W_Click() {
    Trace("E_W_Click");
    DMScalc();
}

// Lat and Lon each run the full forward chain, so raising one change and then the other runs it
// first with the new latitude and the old longitude.
void Converter::Lat_Change() {
    Trace("Lat_Change");
    update();
}

void Converter::Lon_Change() {
    Trace("Lon_Change");
    update();
}

// The digits do not decide whether the letters are rejected, so Error1 is left to
// NGRletin_Change().
void Converter::NGRein_Change() {
    Trace("NGRein_Change");
    NGRcalc();
}

void Converter::NGRnin_Change() {
    Trace("NGRnin_Change");
    NGRcalc();
}

void Converter::About_Click() {
    Trace("About_Click");
    platform_.ShowMessageBox(kAboutTitle, kAboutText);
}

}  // namespace window
