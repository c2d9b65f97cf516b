/*
 * Reads GeoJSON in two stages: Reader turns the whole text into a tree of Value, then
 * ForEachFeature walks the tree and gathers polygons through AddPolygons, PolygonOf and RingOf.
 * The two public functions differ in what they do with each feature: one flattens its polygons
 * into a single list of rings, the other keeps them together beside the text of a property. Faults
 * of syntax and of shape both leave as GeoJsonError, so a caller gets a whole result or none.
 */
#include "map/geojson_rings.h"

#include <charconv>

namespace map {
namespace {

// A JSON value with what the geometries need: objects keep their members
// in order, strings are kept undecoded (no name or type of GeoJSON
// needs an escape).
struct Value {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<Value> items;       // of an array, or the members' values of an object
    std::vector<std::string> keys;  // the members' names, in the order of `items`

    // A linear search, so the first of two members with the same name wins. A value that is not an
    // object has no keys and gives null, which lets callers ask without checking the kind first.
    const Value* Member(std::string_view name) const {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == name) {
                return &items[k];
            }
        }
        return nullptr;
    }
};

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Only blanks may follow the value: "{} x" fails at byte 3.
    Value Document() {
        Value value = Read(0);
        SkipBlanks();
        if (at_ != text_.size()) {
            Fail("text after the document");
        }
        return value;
    }

  private:
    // The outermost value has depth 0, so a value inside 64 arrays or objects is read and one
    // inside 65 fails. Read calls itself once a level, and this bounds the stack it can use.
    static constexpr int kDeepest = 64;

    [[noreturn]] void Fail(const std::string& what) const {
        throw GeoJsonError(what + " at byte " + std::to_string(at_));
    }

    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    // Leaves at_ on the character it returns, never at the end of the text. Word and Number skip
    // no blanks themselves and rely on Read having called this first.
    char Peek() {
        SkipBlanks();
        if (at_ == text_.size()) {
            Fail("unexpected end");
        }
        return text_[at_];
    }

    void Expect(char c) {
        if (Peek() != c) {
            Fail(std::string("expected '") + c + "'");
        }
        ++at_;
    }

    void Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            Fail("unknown word");
        }
        at_ += word.size();
    }

    Value Read(int depth) {
        if (depth > kDeepest) {
            Fail("nested too deep");
        }
        Value value;
        switch (Peek()) {
            case '{':
                value.kind = Value::Kind::Object;
                ++at_;
                if (Peek() == '}') {
                    ++at_;
                    return value;
                }
                // A name and its value are added in the same turn, which keeps keys and items at
                // equal indices for Member. A comma before the closing brace fails, since String
                // then finds no quote.
                do {
                    value.keys.push_back(String());
                    Expect(':');
                    value.items.push_back(Read(depth + 1));
                } while (Separator('}'));
                return value;
            case '[':
                value.kind = Value::Kind::Array;
                ++at_;
                if (Peek() == ']') {
                    ++at_;
                    return value;
                }
                do {
                    value.items.push_back(Read(depth + 1));
                } while (Separator(']'));
                return value;
            case '"':
                value.kind = Value::Kind::String;
                value.text = String();
                return value;
            case 't':
                value.kind = Value::Kind::Boolean;
                Word("true");
                return value;
            case 'f':
                value.kind = Value::Kind::Boolean;
                Word("false");
                return value;
            case 'n':
                Word("null");
                return value;
            default:
                value.kind = Value::Kind::Number;
                value.number = Number();
                return value;
        }
    }

    // After an item: true at a comma, false at the closing bracket.
    bool Separator(char closing) {
        const char c = Peek();
        ++at_;
        if (c == ',') {
            return true;
        }
        if (c != closing) {
            Fail(std::string("expected ',' or '") + closing + "'");
        }
        return false;
    }

    std::string String() {
        Expect('"');
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. The step of two can pass the end of the text, hence the >= below.
            at_ += text_[at_] == '\\' ? 2 : 1;
        }
        if (at_ >= text_.size()) {
            Fail("unterminated string");
        }
        // The length uses at_ before the increment, which then moves past the closing quote.
        return std::string(text_.substr(start, at_++ - start));
    }

    double Number() {
        double number = 0;
        const char* first = text_.data() + at_;
        // from_chars ignores the locale, so the decimal point is a point on every machine. It
        // stops at the first character that cannot belong to the number; a value beyond the range
        // of a double is an error.
        const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), number);
        if (error != std::errc() || end == first) {
            Fail("not a number");
        }
        at_ += static_cast<std::size_t>(end - first);
        return number;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Takes a pointer so that the result of Member can be passed straight in: a missing member and one
// of another kind end in the same error.
const Value& ArrayOf(const Value* value, const char* what) {
    if (value == nullptr || value->kind != Value::Kind::Array) {
        throw GeoJsonError(std::string(what) + " is not an array");
    }
    return *value;
}

LonLatRing RingOf(const Value& ring) {
    LonLatRing points;
    for (const Value& position : ArrayOf(&ring, "a ring").items) {
        const Value& numbers = ArrayOf(&position, "a position");
        // Numbers after the second are ignored: [-6.2, 53.3, 40] gives longitude -6.2 and latitude
        // 53.3.
        if (numbers.items.size() < 2 || numbers.items[0].kind != Value::Kind::Number ||
            numbers.items[1].kind != Value::Kind::Number) {
            throw GeoJsonError("a position is not two numbers");
        }
        points.push_back({numbers.items[0].number, numbers.items[1].number});
    }
    return points;
}

std::vector<LonLatRing> PolygonOf(const Value& polygon) {
    std::vector<LonLatRing> rings;
    for (const Value& ring : ArrayOf(&polygon, "a polygon").items) {
        rings.push_back(RingOf(ring));
    }
    return rings;
}

using Polygons = std::vector<std::vector<LonLatRing>>;

// The polygons of a Polygon or MultiPolygon geometry; none of any other.
void AddPolygons(const Value& geometry, Polygons& polygons) {
    const Value* type = geometry.Member("type");
    // A geometry of null has no members, so it ends here with no polygons instead of an error.
    if (type == nullptr) {
        return;
    }
    if (type->text == "Polygon") {
        polygons.push_back(PolygonOf(ArrayOf(geometry.Member("coordinates"), "coordinates")));
    } else if (type->text == "MultiPolygon") {
        for (const Value& polygon : ArrayOf(geometry.Member("coordinates"), "coordinates").items) {
            polygons.push_back(PolygonOf(polygon));
        }
    }
}

// Calls `take(feature, polygons)` for each feature of the document, in
// order; a bare geometry counts as a feature of its own, with no properties.
template <typename Take>
void ForEachFeature(const Value& document, Take&& take) {
    const Value* type = document.Member("type");
    if (type == nullptr) {
        return;
    }
    Polygons polygons;
    if (type->text == "FeatureCollection") {
        for (const Value& feature : ArrayOf(document.Member("features"), "features").items) {
            // Each feature goes through the same function as a lone one, so `take` is called once
            // for each and never for the collection itself.
            ForEachFeature(feature, take);
        }
        return;
    }
    if (type->text == "Feature") {
        if (const Value* inner = document.Member("geometry"); inner != nullptr) {
            AddPolygons(*inner, polygons);
        }
    } else {
        AddPolygons(document, polygons);
    }
    // Called even when no polygon was found, which is what keeps a feature without polygons in the
    // result of ReadFeaturePolygons.
    take(document, std::move(polygons));
}

}  // namespace

std::vector<LonLatRing> ReadPolygonRings(std::string_view geojson) {
    std::vector<LonLatRing> rings;
    // The tree is a temporary that lives until the call returns; the rings are moved into the
    // result and hold nothing of it.
    ForEachFeature(Reader(geojson).Document(), [&](const Value&, Polygons polygons) {
        for (std::vector<LonLatRing>& polygon : polygons) {
            for (LonLatRing& ring : polygon) {
                rings.push_back(std::move(ring));
            }
        }
    });
    return rings;
}

std::vector<FeaturePolygons> ReadFeaturePolygons(std::string_view geojson,
                                                 std::string_view property) {
    std::vector<FeaturePolygons> features;
    ForEachFeature(Reader(geojson).Document(), [&](const Value& feature, Polygons polygons) {
        FeaturePolygons read{{}, std::move(polygons)};
        if (const Value* properties = feature.Member("properties"); properties != nullptr) {
            // A property that is missing or not a string leaves the text empty. The text is as it
            // stands between the quotes, escapes included.
            if (const Value* value = properties->Member(property);
                value != nullptr && value->kind == Value::Kind::String) {
                read.property = value->text;
            }
        }
        features.push_back(std::move(read));
    });
    return features;
}

}  // namespace map
