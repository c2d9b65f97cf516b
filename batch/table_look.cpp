/*
 * Notices input that looks like a table although its records are being read as positions, and
 * words a hint to use --columns. See takes the records one at a time: the first fixes the
 * separator and supplies the header names, and the later ones must split by it too. A record that
 * is a position, or that does not split, ends the look for good. Finish is for the end of the
 * input, when fewer records came than See waits for.
 */
#include "batch/table_look.h"

#include "numtext/text_ops.h"

namespace batch {
namespace {

// Records that decide.
constexpr std::size_t kRecordsLooked = 5;

bool NamedAs(std::string_view name, std::initializer_list<std::string_view> words) {
    std::string upper = numtext::UpperText(name);
    for (const std::string_view word : words) {
        if (upper == numtext::UpperText(word)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TableLook::TableLook(const Options& options) {
    // The delimiter of the options comes first and so is tried first; the check below drops its
    // second mention, so a run with ';' tries ';', ',' and then the tab.
    for (const char c : {options.delimiter, ',', '\t', ';'}) {
        bool known = false;
        for (std::size_t i = 0; i < separator_count_; ++i) {
            known = known || separators_[i] == c;
        }
        if (!known) {
            separators_[separator_count_++] = c;
        }
    }
}

std::optional<std::string> TableLook::See(std::string_view record,
                                          const position::Position& position,
                                          const std::string& input_name) {
    if (done_) {
        return std::nullopt;
    }
    if (position.form != position::Form::NotAPosition) {
        done_ = true;
        return std::nullopt;
    }
    if (seen_ == 0) {
        // 0 means none found yet, and the first candidate that gives two fields wins: "a;b,c" is
        // split at the comma if that is tried before the semicolon.
        for (std::size_t i = 0; i < separator_count_ && separator_ == 0; ++i) {
            fields_.Split(record, separators_[i]);
            if (fields_.size() >= 2) {
                separator_ = separators_[i];
            }
        }
        if (separator_ == 0) {
            done_ = true;
            return std::nullopt;
        }
        name_ = input_name;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const std::string_view field = fields_[i];
            header_ += i == 0 ? "" : ", ";
            header_ += field;
            // The first field that fits is kept, so a later "latitude" does not replace an earlier
            // "lat". The name is copied, as the next Split reuses the storage behind the view.
            if (lat_.empty() && NamedAs(field, {"lat", "latitude"})) {
                lat_ = field;
            } else if (lon_.empty() && NamedAs(field, {"lon", "long", "longitude", "lng"})) {
                lon_ = field;
            }
        }
    } else {
        fields_.Split(record, separator_);
        if (fields_.size() < 2) {
            done_ = true;
            return std::nullopt;
        }
    }
    ++seen_;
    return seen_ == kRecordsLooked ? Decide() : std::nullopt;
}

std::optional<std::string> TableLook::Finish() {
    return done_ ? std::nullopt : Decide();
}

std::optional<std::string> TableLook::Decide() {
    // Set before anything is returned, so that a Finish after the fifth record does not give the
    // hint again.
    done_ = true;
    if (seen_ < 2) {  // a header and at least one record
        return std::nullopt;
    }
    std::string hint = name_ + " looks like a table with a header (" + header_ +
                       "): name its position's fields with --columns";
    // A name with a comma in it could not be told from two names in the NAME,NAME form, so the
    // hint then shows the general form.
    const bool fits = !lat_.empty() && !lon_.empty() && lat_.find(',') == std::string::npos &&
                      lon_.find(',') == std::string::npos;
    hint += fits ? " (--columns '" + lat_ + "," + lon_ + "')" : " (--columns NAME or NAME,NAME)";
    // For a comma no delimiter is suggested. A tab is spelled as a backslash and a t, since the
    // character itself could not be seen in the message.
    if (separator_ != ',') {
        hint += separator_ == '\t' ? " and --delimiter '\\t'"
                                   : " and --delimiter '" + std::string(1, separator_) + "'";
    }
    return hint;
}

}  // namespace batch
