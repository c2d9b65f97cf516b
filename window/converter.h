#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "chains/degree_composition.h"
#include "chains/forward_chain.h"
#include "chains/reverse_chain.h"
#include "grids/transformation.h"
#include "ostn15/data_folder.h"
#include "window/field_catalogue.h"
#include "window/platform.h"
#include "window/transformation_choice.h"
#include "window/window_view.h"

namespace position {
struct DmsRow;
}  // namespace position

namespace window {

inline constexpr std::string_view kAboutTitle = "Converter";
inline constexpr std::string_view kAboutText =
    "Za-zadovezu Zoridivod\n"
    "\n"
    "   WGS84 latitude and longitude to OSGB36 and\n"
    "   National Grid references, and back again.";

// The converter window without a toolkit: the single source of truth for
// every field, the range colours, the "NGR ERROR" indicator, the pickers and
// the two grid numbers, with the event handlers that tie them together.
//
// A chain is the sequence of handlers that one user action sets off. The
// forward chain writes the OSGB36 position, easting, northing and grid
// reference of the WGS84 position: a degree field's change or a pick runs
// DMScalc, whose writes of Lat and Lon each run update; typing into Lat or
// Lon runs update alone. The reverse chain writes every output of the typed
// grid reference: NGRcalc. What each chain computes is a function of its
// input texts (chains/); the handlers write its outputs into the fields and
// raise the events that writing sets off.
//
// Writing a text field from a handler raises that field's change event at
// once, inside the write, so one keystroke in a degree field runs update
// twice: first with the new latitude and the old longitude text, then with
// both new texts.
class Converter : public WindowView {
  public:
    // Called after any text, colour, visibility or selection of a field changed.
    using ChangeListener = std::function<void(Field)>;
    // Called with the name of each handler as it is entered.
    using Tracer = std::function<void(std::string_view)>;

    // Called after the grid or the transformation in force changed, before
    // the chains run again with them.
    using ChoiceListener = std::function<void(const grids::Grid&, grids::Transformation)>;

    // The OSTN15 grids are looked for in ostn15/ of `data_folder` when first
    // needed.
    explicit Converter(Platform& platform,
                       std::filesystem::path data_folder = ostn15::DataFolderOfThisProgram());
    // The same with the OSTN15 step of `ostn15`, which windows made one
    // after another on one thread may share; it outlives the window.
    Converter(Platform& platform, Ostn15Source& ostn15);

    void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }
    void SetTracer(Tracer tracer) { tracer_ = std::move(tracer); }
    void SetChoiceListener(ChoiceListener listener) { choice_listener_ = std::move(listener); }

    // Start-up: top-most, then "N" and "W" picked, which runs the forward
    // chain on 50° N, 1° W.
    void Form_Load();

    // User actions. An edit replaces the whole text of an entry or open field,
    // cut to the field's maximum length, and raises the change event only when
    // the text changes; a pick always raises the click event.
    void UserEdit(Field f, std::string_view text);
    void UserPick(Field picker, int index);
    // The user pastes `text` into an entry or open field over its selection
    // (start and length in characters). A whole position or grid reference
    // goes into the fields it belongs to, whichever field takes the paste
    // (PastePosition); a text of several numbers that is no position is
    // refused with the desktop's beep; any other text, cleaned of characters
    // a field cannot show, replaces the selection, cut to the field's maximum
    // length.
    void UserPaste(Field f, std::string_view text, int selection_start, int selection_length);
    // Puts a whole position or grid reference into the fields it belongs to,
    // field by field as if typed: a grid reference into NGRletin, NGRein and
    // NGRnin; a decimal pair into Lat and Lon; D/M/S into the degree fields of
    // its rows, then their pickers (into Lat and Lon, composed, when a number
    // is longer than its field takes). Returns false, changing no field, when
    // `text` is no position (PasteRefusal says why). Also the way in for a
    // position chosen elsewhere than in a field, such as a point of the map.
    bool PastePosition(std::string_view text);
    // The grid that the last paste made the grid in force, its reference
    // being one of that grid's: null when it changed no grid.
    const grids::Grid* PasteSwitchedGrid() const { return paste_switched_grid_; }
    // Why the text of the last paste is no position, in the words of the
    // position reader ("trailing words"); empty when it was a position, or
    // plain text that the field took.
    const std::string& PasteRefusal() const { return paste_refusal_; }
    // The field that the last paste wrote last, where the focus goes after
    // it: the last text field that took a part of a position, else the field
    // pasted into.
    Field PastedLast() const { return pasted_last_; }
    void UserChooseAbout();

    // The grid in force: the National Grid from start, until the user
    // chooses another (or pastes another grid's reference).
    const grids::Grid& Grid() const override { return choice_.Grid(); }
    // The transformation between WGS84 and the grid's datum in force: the
    // Helmert shift from start, until the user chooses another; on each
    // grid the one last chosen there.
    grids::Transformation Transformation() const override { return choice_.Current(); }
    // Why the OSTN15 entry is disabled: the grid file and what is wrong with
    // it; empty while it can be chosen. The grids are checked on the first
    // call (the menu's first opening), not at start-up.
    const std::string& Ostn15Problem() { return choice_.Ostn15Problem(); }
    // The user chooses a transformation's entry. Another than the one in
    // force runs again the chains that have shown figures: the forward
    // chain, and the reverse chain once its fields have been edited, the
    // one that ran last running last again (GridEast and GridNorth end as
    // it leaves them). OSTN15 with its grids not intact, or a
    // transformation the grid does not offer, changes nothing; returns
    // whether `t` is then in force.
    bool UserChooseTransformation(grids::Transformation t);
    // The user chooses a grid's entry. Another than the one in force makes
    // it the grid in force, with the transformation last chosen on it (its
    // default at first), writes the captions that name them, and runs the
    // chains again as UserChooseTransformation does: the letters are checked
    // on the new grid, the typed figures read as its own.
    void UserChooseGrid(const grids::Grid& grid);

    // How the last run of each chain ended, none before its first run: why
    // the window blanks a position, for a view that says so.
    std::optional<chains::Outcome> ForwardOutcome() const { return forward_outcome_; }
    std::optional<chains::Outcome> ReverseOutcome() const { return reverse_outcome_; }
    // The WGS84 position that the reverse chain gives for a point of the
    // grid, east and north in metres, with the transformation in force, as
    // the window would show it (Text6, Text5: 7 decimals), in the decimal
    // pair that PastePosition takes ("51.5076046, -0.1277159"); empty where
    // the chain gives no position (outside the OSTN15 grid, or where a step
    // fails). Changes no field.
    std::string Wgs84PairAt(double east, double north) const;

    std::string Text(Field f) const override { return texts_[Index(f)]; }
    const std::string& TextRef(Field f) const { return texts_[Index(f)]; }
    Colour ColourOf(Field f) const override { return colours_[Index(f)]; }
    int Selected(Field picker) const override;
    bool Error1Shown() const override { return error1_shown_; }
    double GridEast() const override { return grid_east_; }
    double GridNorth() const override { return grid_north_; }

  private:
    Converter(Platform& platform, std::unique_ptr<Ostn15Source> own, Ostn15Source* shared);

    static constexpr std::size_t Index(Field f) { return static_cast<std::size_t>(f); }

    // Model operations used by the handlers. Every write tells the change
    // listener when the text changes.
    void Write(Field f, std::string text);  // raises the change event
    // Writes a text that a chain made, taking its characters (`text` is left
    // with the field's former text), and raises the change event.
    void Put(Field f, std::string& text);
    // Writes without raising the change event, so no handler runs.
    void WriteQuietly(Field f, std::string_view text);
    void SetColour(Field f, Colour c);
    void SetError1(bool shown);
    void Select(Field picker, int index);  // raises the click event
    void RaiseChange(Field f);
    void Trace(std::string_view name) const;
    // Runs again the chains that have shown figures, the one that ran last
    // running last again, after a change of grid or transformation.
    void RunChainsAgain();
    // The captions that name the grid and transformation in force.
    void WriteCaptions();
    // The note under Lat and Lon: shown while the National Grid is in force
    // and the forward position lies in Ireland.
    void WriteIrelandNote(bool in_ireland);

    // Handlers, named after their field and event.
    void DegreeField_Change(Field f);
    void N_S_Click();
    void E_W_Click();
    void Lat_Change();
    void Lon_Change();
    void NGRletin_Change();
    void NGRein_Change();
    void NGRnin_Change();
    void About_Click();

    // Writes a part of a pasted position into a field, as typing would.
    void PastePart(Field f, std::string_view text);
    void PasteDegreeRow(const position::DmsRow& row, Field deg, Field min, Field sec);

    // Degree entry.
    void ColourByRange(Field f);
    void DMScalc();

    // The last handlers of the two chains, and what the forward chain leaves
    // when it fails.
    void update();
    void WriteFailedForward();
    void NGRcalc();

    Platform& platform_;
    ChangeListener listener_;
    Tracer tracer_;
    ChoiceListener choice_listener_;
    std::unique_ptr<Ostn15Source> own_ostn15_;  // unless shared
    TransformationChoice choice_;
    // Which chains have run, and whether the reverse chain ran after the
    // forward one.
    bool forward_ran_ = false;
    bool reverse_ran_ = false;
    bool reverse_ran_last_ = false;

    std::array<std::string, kFieldCount> texts_;
    std::array<Colour, kFieldCount> colours_{};
    int n_s_ = -1;
    int e_w_ = -1;
    bool error1_shown_ = false;
    double grid_east_ = 0;
    double grid_north_ = 0;

    // What the chains hand to the fields; kept so that their strings keep
    // their storage from one run to the next.
    chains::ComposedDegrees composed_;
    chains::ForwardResult forward_;
    chains::ReverseResult reverse_;
    std::optional<chains::Outcome> forward_outcome_;
    std::optional<chains::Outcome> reverse_outcome_;
    std::string paste_refusal_;
    Field pasted_last_ = Field::LaDeg;
    const grids::Grid* paste_switched_grid_ = nullptr;
};

}  // namespace window
