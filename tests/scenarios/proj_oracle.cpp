// proj_oracle: an independent check of the golden scenario figures. It
// computes both roads with PROJ (its own Cartesian, Helmert and
// Transverse Mercator code, the same ellipsoids and parameters) and confirms
// that every converted figure a scenario expects agrees with PROJ to within
// the display rounding plus a fraction of a millimetre.
//
//   proj_oracle check FILE...      confirm the expect lines of scenario files
//   proj_oracle forward LAT LON    WGS84 to OSGB36 and grid, full precision
//   proj_oracle reverse EAST NORTH grid to OSGB36 and WGS84, full precision
//
// A scenario's `transform ostn15` makes the blocks after it confirm OSTN15's
// figures: PROJ's hgridshift with the same grid file (ETRS89, taken for
// WGS84, to OSGB36 and back), then PROJ's exact Transverse Mercator of the
// unrounded OSGB36 position; `transform helmert` and `new` go back to the
// Helmert shift.
//
// `grid irish` and `grid itm` (and a pasted reference of the other grid,
// which takes the window there) make the blocks confirm the grids of
// Ireland: on the Irish Grid the TM75 position by EPSG:1953 through PROJ's
// Cartesian and Helmert steps, or by the OSi/OSNI polynomial evaluated by
// PROJ's +proj=horner (its way from ETRS89 to TM75 iterated here on horner's
// figures, as EPSG prescribes, until it moves by under 1e-12 degrees), then
// PROJ's tmerc of EPSG:29903 on the unrounded TM75 position; on ITM PROJ's
// tmerc of EPSG:2157 of the WGS84 position itself, the local bands empty.
// Each grid keeps its own transformation, as the window's menu does.
//
// In a scenario, the expect lines between two user actions form one block,
// which describes one state of the window. The forward figures of a block
// (Text2, Text3, Label3, Label4, NgrOS) are confirmed from its expected Lat
// and Lon; the reverse figures (Label17 to Text14) from the grid reference
// typed so far, or expected in the block, decoded here on its own.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "full_precision_pipelines.h"
#include "grids/datums.h"
#include "proj_reference.h"

namespace {

// Agreement allowed beyond half a display unit. The Cartesian steps and the
// shift agree with PROJ to about 1e-11 degrees. The National Grid series
// lose accuracy away from the central meridian (2 degrees west): within 3
// degrees of it they agree with PROJ's exact projection to 0.05 mm and
// 2e-9 degrees, at 4 degrees to 0.2 mm and 7e-9 degrees, at 5.7 degrees (the
// far corner of the grid) to 2 mm and 4e-8 degrees. The tolerances follow.
constexpr double kTolShiftDeg = 1e-9;
// The full-precision roads of Ireland's grids agree with PROJ's tmerc and
// Helmert steps within nanometres.
constexpr double kTolFullMetre = 1e-5;
// The window's OSTN15 step is PROJ's hgridshift with the same grid, so the
// shift itself agrees to rounding; the grid's offsets change by under 1e-5
// of a degree per degree, so a difference of the inverse projection passes
// through the shift unchanged, within kTolShiftDeg.

double Spread(double lon36) {
    return std::pow(std::fabs(lon36 + 2) / 6, 6);
}
double SeriesTolDeg(double lon36) {
    return 2e-9 + 1e-7 * Spread(lon36);
}
double SeriesTolMetre(double lon36) {
    return 2e-4 + 5e-3 * Spread(lon36);
}

using proj_reference::Angles;
using proj_reference::Pipeline;
using proj_reference::Shift;
using proj_reference::Toward;

// Both roads through PROJ. The datum shifts take the linearised form, the
// scale a separate term X + S X as the window computes it; it differs from
// PROJ's Helmert step by the product of scale and rotation, under a
// millimetre.
class Proj {
  public:
    Proj()
        : to_osgb_(Datum(Toward::kOsgb36, Shift::kLinearised)),
          to_wgs_(Datum(Toward::kWgs84, Shift::kLinearised)),
          helmert_to_osgb_(Datum(Toward::kOsgb36, Shift::kHelmert)),
          helmert_to_wgs_(Datum(Toward::kWgs84, Shift::kHelmert)),
          grid_(proj_reference::ProjectionPipeline(Angles::kDegrees)),
          ostn15_(
              "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
              "+step +proj=hgridshift +grids=" ZORIDIVOD_OSTN15_GRID
              " +step +proj=unitconvert +xy_in=rad +xy_out=deg") {}

    // By the OSTN15 grid; false outside it.
    bool Ostn15ToOsgb36(double lat, double lon, double& lat36, double& lon36) const {
        Run(ostn15_, PJ_INV, lon, lat, lon36, lat36);
        return std::isfinite(lat36) && std::isfinite(lon36) && std::fabs(lat36) <= 90;
    }
    bool Ostn15ToEtrs89(double lat36, double lon36, double& lat, double& lon) const {
        Run(ostn15_, PJ_FWD, lon36, lat36, lon, lat);
        return std::isfinite(lat) && std::isfinite(lon) && std::fabs(lat) <= 90;
    }

    // The datum shifts with the linearised step; each is first held against
    // PROJ's own Helmert step, which guards the signs of the affine matrix.
    void ToOsgb36(double lat, double lon, double& lat36, double& lon36) const {
        Run(to_osgb_, PJ_FWD, lon, lat, lon36, lat36);
        Agree(helmert_to_osgb_, lon, lat, lon36, lat36);
    }
    void ToWgs84(double lat36, double lon36, double& lat, double& lon) const {
        Run(to_wgs_, PJ_FWD, lon36, lat36, lon, lat);
        Agree(helmert_to_wgs_, lon36, lat36, lon, lat);
    }
    void ToGrid(double lat36, double lon36, double& east, double& north) const {
        Run(grid_, PJ_FWD, lon36, lat36, east, north);
    }
    void FromGrid(double east, double north, double& lat36, double& lon36) const {
        Run(grid_, PJ_INV, east, north, lon36, lat36);
    }

  private:
    // Geodetic degrees on one datum to the other.
    static std::string Datum(Toward to, Shift form) {
        return proj_reference::DatumShiftPipeline(to, form, Angles::kDegrees);
    }
    static void Agree(const Pipeline& helmert, double u, double v, double x, double y) {
        double hx = 0;
        double hy = 0;
        Run(helmert, PJ_FWD, u, v, hx, hy);
        if (std::fabs(hx - x) > 1e-8 || std::fabs(hy - y) > 1e-8) {
            std::cerr << "proj_oracle: the linearised shift strays from PROJ's Helmert step\n";
            std::exit(2);
        }
    }
    static void Run(const Pipeline& p, PJ_DIRECTION dir, double u, double v, double& x, double& y) {
        std::tie(x, y) = p(u, v, dir);
    }

    Pipeline to_osgb_;
    Pipeline to_wgs_;
    Pipeline helmert_to_osgb_;
    Pipeline helmert_to_wgs_;
    Pipeline grid_;
    Pipeline ostn15_;
};

// The roads of Ireland's grids through PROJ. Geodetic positions latitude
// first here, in degrees.
class IrishProj {
  public:
    IrishProj()
        : irish_grid_(proj_reference::ProjectionOf(proj_reference::kIrishGrid)),
          itm_(proj_reference::ProjectionOf(proj_reference::kItm)),
          to_tm75_(proj_reference::Tm75HelmertPipeline(proj_reference::Tm75Road::kToTm75)),
          to_etrs89_(proj_reference::Tm75HelmertPipeline(proj_reference::Tm75Road::kToEtrs89)),
          horner_(proj_reference::HornerOf(grids::kTm75ToEtrs89Polynomial)) {}

    // ETRS89 (WGS84) to TM75; false outside the polynomial's area.
    bool ToTm75(bool polynomial, double lat, double lon, double& lat75, double& lon75) const {
        if (!polynomial) {
            std::tie(lon75, lat75) = to_tm75_(lon, lat);
            return true;
        }
        if (!InArea(lat, lon)) {
            return false;
        }
        lat75 = lat;
        lon75 = lon;
        for (int k = 0; k < 100; ++k) {
            const auto [lat_f, lon_f] = horner_(lat75, lon75);
            const double next_lat = lat - (lat_f - lat75);
            const double next_lon = lon - (lon_f - lon75);
            const bool settled =
                std::fabs(next_lat - lat75) < 1e-12 && std::fabs(next_lon - lon75) < 1e-12;
            lat75 = next_lat;
            lon75 = next_lon;
            if (settled) {
                break;
            }
        }
        return true;
    }
    bool ToEtrs89(bool polynomial, double lat75, double lon75, double& lat, double& lon) const {
        if (!polynomial) {
            std::tie(lon, lat) = to_etrs89_(lon75, lat75);
            return true;
        }
        if (!InArea(lat75, lon75)) {
            return false;
        }
        std::tie(lat, lon) = horner_(lat75, lon75);
        return true;
    }
    void IrishGrid(double lat75, double lon75, double& east, double& north) const {
        std::tie(east, north) = irish_grid_(lon75, lat75);
    }
    void FromIrishGrid(double east, double north, double& lat75, double& lon75) const {
        std::tie(lon75, lat75) = irish_grid_(east, north, PJ_INV);
    }
    void Itm(double lat, double lon, double& east, double& north) const {
        std::tie(east, north) = itm_(lon, lat);
    }
    void FromItm(double east, double north, double& lat, double& lon) const {
        std::tie(lon, lat) = itm_(east, north, PJ_INV);
    }

  private:
    // EPSG's area of use of the polynomial (area 1305's bounding box).
    static bool InArea(double lat, double lon) {
        return lat >= 51.39 && lat <= 55.43 && lon >= -10.56 && lon <= -5.34;
    }

    Pipeline irish_grid_;
    Pipeline itm_;
    Pipeline to_tm75_;
    Pipeline to_etrs89_;
    Pipeline horner_;
};

// The leading number of a field text, as far as the scenarios need it: a
// text that does not start like a number is 0.
double Leading(const std::string& t) {
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' ||
                       t[0] == '+' || t[0] == '.')) {
        return 0;
    }
    return std::strtod(t.c_str(), nullptr);
}

// Reads the quoted TEXT of a script line; false when there is none.
bool Unquote(const std::string& in, std::string& out) {
    const auto open = in.find('"');
    if (open == std::string::npos) {
        return false;
    }
    out.clear();
    for (std::size_t i = open + 1; i < in.size(); ++i) {
        if (in[i] == '"') {
            return true;
        }
        if (in[i] == '\\' && i + 1 < in.size()) {
            const char e = in[++i];
            out += e == 't' ? '\t' : e == 'n' ? '\n' : e;
        } else {
            out += in[i];
        }
    }
    return false;
}

// The 100 km square of a typed letter pair, decoded on its own: the first
// letter names the 500 km square, the second the 100 km square inside it,
// both from the 5 x 5 letter square without "I".
bool DecodeLetters(std::string letters, double& east, double& north) {
    if (letters.size() != 2) {
        return false;
    }
    for (char& c : letters) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string square = "ABCDEFGHJKLMNOPQRSTUVWXYZ";  // north row first
    const auto first = square.find(letters[0]);
    const auto second = square.find(letters[1]);
    if (first == std::string::npos || second == std::string::npos) {
        return false;
    }
    // The grid origin is the south-west corner of the 500 km square "S".
    east = (static_cast<double>(first % 5) - 2) * 500000 + static_cast<double>(second % 5) * 100000;
    north = (3 - static_cast<double>(first / 5)) * 500000 +
            (4 - static_cast<double>(second / 5)) * 100000;
    return true;
}

// Up to five figures, padded on the right to whole metres.
double Figures(std::string digits) {
    while (digits.size() < 5) {
        digits += '0';
    }
    return Leading(digits);
}

// The grid reference text of a shown easting and northing.
std::string Reference(double east, double north) {
    const std::string square = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
    const int e = static_cast<int>(std::floor(east));
    const int n = static_cast<int>(std::floor(north));
    const int c1 = e / 500000 + 2;
    const int r1 = n / 500000 + 1;
    const int c2 = (e / 100000) % 5;
    const int r2 = (n / 100000) % 5;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%c  %05d  %05d", square[(4 - r1) * 5 + c1],
                  square[(4 - r2) * 5 + c2], e % 100000, n % 100000);
    return buf;
}

bool InGrid(double east, double north) {
    return east >= 0 && east <= 700000 && north >= 0 && north <= 1300000;
}

const std::string kIrishSquare = "ABCDEFGHJKLMNOPQRSTUVWXYZ";  // north row first

// The 100 km square of an Irish Grid letter, decoded on its own.
bool DecodeIrishLetter(const std::string& letters, double& east, double& north) {
    if (letters.size() != 1) {
        return false;
    }
    const auto at = kIrishSquare.find(static_cast<char>(std::toupper(
        static_cast<unsigned char>(letters[0]))));
    if (at == std::string::npos) {
        return false;
    }
    east = static_cast<double>(at % 5) * 100000;
    north = (4 - static_cast<double>(at / 5)) * 100000;
    return true;
}

// The Irish Grid reference text of a shown easting and northing; empty
// beyond its 25 squares.
std::string IrishReference(double east, double north) {
    if (!(east >= 0 && east < 500000 && north >= 0 && north < 500000)) {
        return "";
    }
    const int e = static_cast<int>(std::floor(east));
    const int n = static_cast<int>(std::floor(north));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c  %05d  %05d", kIrishSquare[(4 - n / 100000) * 5 + e / 100000],
                  e % 100000, n % 100000);
    return buf;
}

// The grid a pasted text names when it is a reference: "irish" for one
// letter and figures, "gb" for two; else empty. One letter N, S, E or W is
// a reference only where the Irish Grid is in force.
std::string GridOfPastedReference(const std::string& text, const std::string& grid) {
    std::size_t letters = 0;
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) {
        return "";
    }
    while (at + letters < text.size() &&
           std::isalpha(static_cast<unsigned char>(text[at + letters]))) {
        ++letters;
    }
    const std::string rest = text.substr(at + letters);
    if (rest.find_first_not_of(" 0123456789") != std::string::npos ||
        rest.find_first_of("0123456789") == std::string::npos) {
        return "";
    }
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
    if (letters == 2) {
        return "gb";
    }
    if (letters == 1 && (grid == "irish" || std::string("NSEW").find(first) == std::string::npos)) {
        return "irish";
    }
    return "";
}

class Checker {
  public:
    Checker(const Proj& proj, const IrishProj& irish) : proj_(proj), irish_(irish) {}

    // Plays one scenario file; false when any figure disagrees with PROJ.
    bool File(const std::string& path) {
        std::ifstream in(path);
        if (!in) {
            std::cerr << "proj_oracle: cannot read " << path << "\n";
            return false;
        }
        file_ = path;
        ok_ = true;
        Reset();
        std::string line;
        for (line_ = 1; std::getline(in, line); ++line_) {
            std::istringstream words(line);
            std::string verb, name;
            words >> verb >> name;
            if (verb == "expect") {
                std::string text;
                if (name == "GridEast" || name == "GridNorth" || name == "Error1" ||
                    name == "N_S" || name == "E_W" || user_written_.count(name) > 0 ||
                    !Unquote(line, text)) {
                    continue;
                }
                block_[name] = {text, line_};
                continue;
            }
            if (verb == "type" || verb == "paste" || verb == "pick" || verb == "new" ||
                verb == "transform" || verb == "grid") {
                Flush();
            }
            if (verb == "new") {
                Reset();
                grid_ = "gb";
                transformation_ = {{"gb", "helmert"}, {"irish", "polynomial"}, {"itm", ""}};
            } else if (verb == "transform") {
                const bool offered = grid_ == "gb"      ? name == "helmert" || name == "ostn15"
                                     : grid_ == "irish" ? name == "helmert" || name == "polynomial"
                                                        : false;
                if (offered) {
                    transformation_[grid_] = name;
                }
            } else if (verb == "grid") {
                grid_ = name;
            } else if ((verb == "type" || verb == "paste") &&
                       (name == "Text5" || name == "Text6")) {
                // The user's own text in an output that takes typing: no
                // figure to confirm until the reverse chain writes it again.
                user_written_.insert(name);
            } else if (verb == "paste" &&
                       (name == "NGRletin" || name == "NGRein" || name == "NGRnin")) {
                user_written_.clear();
            }
            if (verb == "paste") {
                // A reference of the other grid takes the window there.
                std::string text;
                Unquote(line, text);
                if (const std::string grid = GridOfPastedReference(text, grid_); !grid.empty()) {
                    grid_ = grid;
                }
            } else if (verb == "type" &&
                       (name == "NGRletin" || name == "NGRein" || name == "NGRnin")) {
                user_written_.clear();
                std::string text;
                Unquote(line, text);
                const std::size_t letters = grid_ == "irish" ? 1 : 2;
                const std::size_t figures = grid_ == "itm" ? 10 : 5;
                typed_[name] = text.substr(0, name == "NGRletin" ? letters : figures);
            }
        }
        Flush();
        return ok_;
    }

  private:
    struct Expected {
        std::string text;
        int line;
    };

    void Reset() {
        typed_ = {{"NGRletin", "SV"}, {"NGRein", "00000"}, {"NGRnin", "00000"}};
        block_.clear();
        user_written_.clear();
    }

    const Expected* Find(const std::string& name) const {
        const auto it = block_.find(name);
        return it == block_.end() ? nullptr : &it->second;
    }

    void Fail(const Expected& e, const std::string& name, const std::string& why) {
        std::cout << "FAIL " << file_ << ":" << e.line << ": " << name << " \"" << e.text << "\" "
                  << why << "\n";
        ok_ = false;
    }

    // A shown number against PROJ's value: at most half a display unit off,
    // plus the tolerance. Says so when PROJ lies near a rounding boundary.
    void Number(const std::string& name, double value, double half, double tol) {
        const Expected* e = Find(name);
        if (e == nullptr) {
            return;
        }
        char* end = nullptr;
        const double shown = std::strtod(e->text.c_str(), &end);
        if (e->text.empty() || *end != '\0') {
            Fail(*e, name, "is not a number");
            return;
        }
        const double off = std::fabs(shown - value);
        char buf[96];
        std::snprintf(buf, sizeof buf, "PROJ gives %.10f", value);
        if (off > half + tol) {
            Fail(*e, name, buf);
        } else if (off > half - tol) {
            std::cout << "note " << file_ << ":" << e->line << ": " << name << " \"" << e->text
                      << "\" lies at a rounding boundary, " << buf << "\n";
        }
    }

    // A whole part shown without decimals: the floor of PROJ's value, unless
    // PROJ lies within the tolerance of the integer.
    void Whole(const std::string& name, double value, double tol) {
        const Expected* e = Find(name);
        if (e == nullptr) {
            return;
        }
        const double shown = Leading(e->text);
        if (shown < std::floor(value - tol) || shown > std::floor(value + tol)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "PROJ gives %.10f", value);
            Fail(*e, name, buf);
        }
    }

    void Exact(const std::string& name, const std::string& want) {
        const Expected* e = Find(name);
        if (e != nullptr && e->text != want) {
            Fail(*e, name, "should be \"" + want + "\"");
        }
    }

    // Any non-empty figure that no rule of this block could confirm.
    void Unconfirmed(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const Expected* e = Find(name);
            if (e != nullptr && !e->text.empty() && e->text != " ") {
                Fail(*e, name, "cannot be confirmed: the block lacks its inputs");
            }
        }
    }

    void Flush() {
        // A block that expects the grid reference fields says what they hold
        // (a paste fills them without typing them).
        for (const char* name : {"NGRletin", "NGRein", "NGRnin"}) {
            if (const Expected* e = Find(name)) {
                typed_[name] = e->text;
            }
        }
        Forward();
        Reverse();
        block_.clear();
    }

    bool Ostn15() const { return grid_ == "gb" && transformation_.at("gb") == "ostn15"; }

    void Forward() {
        if (grid_ != "gb") {
            IrishForward();
            return;
        }
        const Expected* lat = Find("Lat");
        const Expected* lon = Find("Lon");
        const Expected* text2 = Find("Text2");
        const Expected* text3 = Find("Text3");
        const std::vector<std::string> outputs = {"Text2", "Text3", "Label3", "Label4", "NgrOS"};
        if (Ostn15()) {
            if (lat != nullptr && lon != nullptr) {
                Ostn15Forward(Leading(lat->text), Leading(lon->text));
            } else {
                Unconfirmed(outputs);
            }
            return;
        }
        if (text2 == nullptr || text2->text.empty()) {
            if (text2 == nullptr) {
                Unconfirmed(outputs);
            }
            return;  // a failed forward chain has nothing to confirm
        }
        if (lat == nullptr || lon == nullptr || text3 == nullptr) {
            Unconfirmed(outputs);
            return;
        }
        double lat36 = 0;
        double lon36 = 0;
        proj_.ToOsgb36(Leading(lat->text), Leading(lon->text), lat36, lon36);
        Number("Text2", lat36, 0.5e-7, kTolShiftDeg);
        Number("Text3", lon36, 0.5e-7, kTolShiftDeg);

        // The projection works on the OSGB36 position as shown.
        GridOutputs(Leading(text2->text), Leading(text3->text), lon36);
    }

    // The forward figures by OSTN15: the shown OSGB36 position from the
    // grid's, the easting and northing from the unrounded one.
    void Ostn15Forward(double lat, double lon) {
        double lat36 = 0;
        double lon36 = 0;
        if (!proj_.Ostn15ToOsgb36(lat, lon, lat36, lon36)) {
            for (const char* name : {"Text2", "Text3", "Label3", "Label4"}) {
                Exact(name, "");
            }
            Exact("NgrOS", " ");
            return;
        }
        Number("Text2", lat36, 0.5e-7, kTolShiftDeg);
        Number("Text3", lon36, 0.5e-7, kTolShiftDeg);
        GridOutputs(lat36, lon36, lon36);
    }

    // The easting, northing and grid reference of the OSGB36 position
    // (lat36, lon36), within the series' tolerance at longitude `lon_tol`;
    // empty beyond the grid's extent.
    void GridOutputs(double lat36, double lon36, double lon_tol) {
        double east = 0;
        double north = 0;
        proj_.ToGrid(lat36, lon36, east, north);
        if (!InGrid(std::round(east * 100) / 100, std::round(north * 100) / 100)) {
            Exact("Label3", "");
            Exact("Label4", "");
            Exact("NgrOS", " ");
            return;
        }
        const double tol = SeriesTolMetre(lon_tol);
        Number("Label3", east, 0.005, tol);
        Number("Label4", north, 0.005, tol);
        const Expected* label3 = Find("Label3");
        const Expected* label4 = Find("Label4");
        if (label3 != nullptr && label4 != nullptr) {
            Exact("NgrOS", Reference(Leading(label3->text), Leading(label4->text)));
        } else {
            Unconfirmed({"NgrOS"});
        }
    }

    static const std::vector<std::string>& ForwardOutputs() {
        static const std::vector<std::string> outputs = {"Text2", "Text3", "Label3", "Label4",
                                                         "NgrOS"};
        return outputs;
    }
    static const std::vector<std::string>& LocalOutputs() {
        static const std::vector<std::string> outputs = {"Text4",  "Text1",  "Text23", "Text22",
                                                         "Text20", "Text21", "Text19"};
        return outputs;
    }
    static const std::vector<std::string>& Wgs84Outputs() {
        static const std::vector<std::string> outputs = {
            "Text6", "Text5",  "Text7",  "Text8",  "Text10", "Text9", "Text11",
            "Text13", "Text16", "Text17", "Text12", "Text15", "Text18", "Text14"};
        return outputs;
    }

    // The forward figures on the Irish Grid or ITM.
    void IrishForward() {
        const Expected* lat = Find("Lat");
        const Expected* lon = Find("Lon");
        if (lat == nullptr || lon == nullptr) {
            Unconfirmed(ForwardOutputs());
            return;
        }
        const double phi = Leading(lat->text);
        const double lam = Leading(lon->text);
        double east = 0;
        double north = 0;
        if (grid_ == "itm") {
            Exact("Text2", "");
            Exact("Text3", "");
            Exact("NgrOS", "");
            irish_.Itm(phi, lam, east, north);
            Number("Label3", east, 0.005, kTolFullMetre);
            Number("Label4", north, 0.005, kTolFullMetre);
            return;
        }
        double lat75 = 0;
        double lon75 = 0;
        if (!irish_.ToTm75(transformation_.at("irish") == "polynomial", phi, lam, lat75, lon75)) {
            for (const char* name : {"Text2", "Text3", "Label3", "Label4"}) {
                Exact(name, "");
            }
            Exact("NgrOS", " ");
            return;
        }
        Number("Text2", lat75, 0.5e-7, kTolShiftDeg);
        Number("Text3", lon75, 0.5e-7, kTolShiftDeg);
        irish_.IrishGrid(lat75, lon75, east, north);
        if (IrishReference(std::round(east * 100) / 100, std::round(north * 100) / 100).empty()) {
            Exact("Label3", "");
            Exact("Label4", "");
            Exact("NgrOS", " ");
            return;
        }
        Number("Label3", east, 0.005, kTolFullMetre);
        Number("Label4", north, 0.005, kTolFullMetre);
        const Expected* label3 = Find("Label3");
        const Expected* label4 = Find("Label4");
        if (label3 != nullptr && label4 != nullptr) {
            Exact("NgrOS", IrishReference(Leading(label3->text), Leading(label4->text)));
        } else {
            Unconfirmed({"NgrOS"});
        }
    }

    // The reverse figures on the Irish Grid (a letter and figures) or ITM
    // (metres).
    void IrishReverse() {
        double east = 0;
        double north = 0;
        const Expected* label17 = Find("Label17");
        if (grid_ == "irish") {
            if (!DecodeIrishLetter(typed_["NGRletin"], east, north)) {
                return;  // rejected letters: the scenario expects what stays
            }
            east += Figures(typed_["NGRein"]);
            north += Figures(typed_["NGRnin"]);
        } else {
            east = Leading(typed_["NGRein"]);
            north = Leading(typed_["NGRnin"]);
        }
        if (label17 == nullptr || label17->text.empty()) {
            if (label17 == nullptr) {
                Unconfirmed(LocalOutputs());
                Unconfirmed(Wgs84Outputs());
            }
            return;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, grid_ == "irish" ? "%.0f" : "%.2f", east);
        Exact("Label17", buf);
        std::snprintf(buf, sizeof buf, grid_ == "irish" ? "%.0f" : "%.2f", north);
        Exact("Label18", buf);
        double lat84 = 0;
        double lon84 = 0;
        tol_ = kTolShiftDeg;
        if (grid_ == "itm") {
            for (const std::string& name : LocalOutputs()) {
                Exact(name, "");
            }
            irish_.FromItm(east, north, lat84, lon84);
        } else {
            double lat75 = 0;
            double lon75 = 0;
            irish_.FromIrishGrid(east, north, lat75, lon75);
            Notations(lat75, lon75, "Text4", "Text1", "Text23", "Text22", "Text20", "Text21",
                      "Text19");
            if (!irish_.ToEtrs89(transformation_.at("irish") == "polynomial", lat75, lon75, lat84,
                                 lon84)) {
                for (const std::string& name : Wgs84Outputs()) {
                    Exact(name, "");  // beyond the polynomial's area
                }
                return;
            }
        }
        Notations(lat84, lon84, "Text6", "Text5", "Text7", "Text8", "Text10", "Text9", "Text11");
        Seconds(lat84, lon84);
    }

    void Reverse() {
        if (grid_ != "gb") {
            IrishReverse();
            return;
        }
        const std::vector<std::string> outputs = {
            "Label17", "Label18", "Text4",  "Text1",  "Text23", "Text22", "Text20", "Text21",
            "Text19",  "Text6",   "Text5",  "Text7",  "Text8",  "Text10", "Text9",  "Text11",
            "Text13",  "Text16",  "Text17", "Text12", "Text15", "Text18", "Text14"};
        double east = 0;
        double north = 0;
        if (!DecodeLetters(typed_["NGRletin"], east, north)) {
            return;  // rejected letters: the scenario expects what stays
        }
        east += Figures(typed_["NGRein"]);
        north += Figures(typed_["NGRnin"]);
        const Expected* label17 = Find("Label17");
        if (label17 == nullptr || label17->text.empty()) {
            if (label17 == nullptr) {
                Unconfirmed(outputs);
            }
            return;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%06.0f", east);
        Exact("Label17", buf);
        std::snprintf(buf, sizeof buf, "%07.0f", north);
        Exact("Label18", buf);

        double lat36 = 0;
        double lon36 = 0;
        proj_.FromGrid(east, north, lat36, lon36);
        tol_ = SeriesTolDeg(lon36);
        Notations(lat36, lon36, "Text4", "Text1", "Text23", "Text22", "Text20", "Text21", "Text19");
        double lat84 = 0;
        double lon84 = 0;
        if (!Ostn15()) {
            proj_.ToWgs84(lat36, lon36, lat84, lon84);
        } else if (!proj_.Ostn15ToEtrs89(lat36, lon36, lat84, lon84)) {
            for (const char* name :
                 {"Text6", "Text5", "Text7", "Text8", "Text10", "Text9", "Text11", "Text13",
                  "Text16", "Text17", "Text12", "Text15", "Text18", "Text14"}) {
                Exact(name, "");  // beyond the grid
            }
            return;
        }
        tol_ += Ostn15() ? kTolShiftDeg : 0;
        Notations(lat84, lon84, "Text6", "Text5", "Text7", "Text8", "Text10", "Text9", "Text11");
        Seconds(lat84, lon84);
    }

    void Seconds(double lat84, double lon84) {
        // Degrees, minutes and seconds of the WGS84 position, each from the
        // whole parts shown before it.
        const Expected* deg_lat = Find("Text7");
        const Expected* deg_lon = Find("Text10");
        const Expected* min_lat = Find("Text16");
        const Expected* min_lon = Find("Text15");
        if (deg_lat != nullptr && min_lat != nullptr) {
            const double minutes = (lat84 - Leading(deg_lat->text)) * 60;
            Whole("Text16", minutes, tol_ * 60);
            Number("Text17", (minutes - Leading(min_lat->text)) * 60, 0.005, tol_ * 3600);
        } else {
            Unconfirmed({"Text16", "Text17"});
        }
        if (deg_lon != nullptr && min_lon != nullptr) {
            const double minutes = (std::fabs(lon84) - Leading(deg_lon->text)) * 60;
            Whole("Text15", minutes, tol_ * 60);
            Number("Text18", (minutes - Leading(min_lon->text)) * 60, 0.005, tol_ * 3600);
        } else {
            Unconfirmed({"Text15", "Text18"});
        }
        if (deg_lat != nullptr) {
            Exact("Text13", deg_lat->text);
        }
        if (deg_lon != nullptr) {
            Exact("Text12", deg_lon->text);
        }
        if (const Expected* letter = Find("Text11")) {
            Exact("Text14", letter->text);
        }
    }

    // Decimal degrees, whole degrees with decimal minutes, and the W/E letter
    // of one position.
    void Notations(double lat, double lon, const char* dec_lat, const char* dec_lon,
                   const char* deg_lat, const char* min_lat, const char* deg_lon,
                   const char* min_lon, const char* letter) {
        Number(dec_lat, lat, 0.5e-7, tol_);
        Number(dec_lon, lon, 0.5e-7, tol_);
        Whole(deg_lat, lat, tol_);
        if (const Expected* d = Find(deg_lat)) {
            Number(min_lat, (lat - Leading(d->text)) * 60, 0.5e-6, tol_ * 60);
        } else {
            Unconfirmed({min_lat});
        }
        Whole(deg_lon, std::fabs(lon), tol_);
        if (const Expected* d = Find(deg_lon)) {
            Number(min_lon, (std::fabs(lon) - Leading(d->text)) * 60, 0.5e-6, tol_ * 60);
        } else {
            Unconfirmed({min_lon});
        }
        if (std::fabs(lon) > tol_) {
            Exact(letter, lon < 0 ? "W" : "E");
        }
    }

    const Proj& proj_;
    const IrishProj& irish_;
    std::string grid_ = "gb";
    std::map<std::string, std::string> transformation_ = {
        {"gb", "helmert"}, {"irish", "polynomial"}, {"itm", ""}};
    std::string file_;
    int line_ = 0;
    bool ok_ = true;
    double tol_ = 0;       // degrees, for the reverse figures of the current block
    std::map<std::string, std::string> typed_;
    std::map<std::string, Expected> block_;
    std::set<std::string> user_written_;
};

int Usage() {
    std::cerr << "usage: proj_oracle check FILE... | forward LAT LON | reverse EAST NORTH\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string mode = argv[1];
    std::optional<Proj> made;
    try {
        made.emplace();
    } catch (const std::runtime_error& e) {
        std::cerr << "proj_oracle: " << e.what() << "\n";
        return 2;
    }
    const Proj& proj = *made;
    if (mode == "check") {
        std::optional<IrishProj> irish;
        try {
            irish.emplace();
        } catch (const std::runtime_error& e) {
            std::cerr << "proj_oracle: " << e.what() << "\n";
            return 2;
        }
        bool ok = true;
        for (int i = 2; i < argc; ++i) {
            Checker checker(proj, *irish);
            ok = checker.File(argv[i]) && ok;
        }
        std::cout << (ok ? "all figures agree with PROJ\n" : "figures disagree with PROJ\n");
        return ok ? 0 : 1;
    }
    if (argc != 4) {
        return Usage();
    }
    const double u = std::strtod(argv[2], nullptr);
    const double v = std::strtod(argv[3], nullptr);
    if (mode == "forward") {
        double lat36 = 0;
        double lon36 = 0;
        proj.ToOsgb36(u, v, lat36, lon36);
        char t2[32];
        char t3[32];
        std::snprintf(t2, sizeof t2, "%.7f", lat36);
        std::snprintf(t3, sizeof t3, "%.7f", lon36);
        double east = 0;
        double north = 0;
        proj.ToGrid(std::strtod(t2, nullptr), std::strtod(t3, nullptr), east, north);
        std::printf("OSGB36 %.10f %.10f\nshown %s %s\ngrid %.4f %.4f\n", lat36, lon36, t2, t3, east,
                    north);
        return 0;
    }
    if (mode == "reverse") {
        double lat36 = 0;
        double lon36 = 0;
        proj.FromGrid(u, v, lat36, lon36);
        double lat84 = 0;
        double lon84 = 0;
        proj.ToWgs84(lat36, lon36, lat84, lon84);
        const double m = (lat84 - std::floor(lat84)) * 60;
        const double mm = std::fabs((lon84 - std::trunc(lon84)) * 60);
        std::printf("OSGB36 %.10f %.10f\nWGS84 %.10f %.10f\nminutes %.8f %.8f\n", lat36, lon36,
                    lat84, lon84, m, mm);
        std::printf("seconds %.6f %.6f\n", (m - std::floor(m)) * 60, (mm - std::floor(mm)) * 60);
        return 0;
    }
    return Usage();
}
