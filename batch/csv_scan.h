#pragma once

// The RFC 4180 reading of a table record, one byte at a time. A field that
// starts with a double quote runs to the quote that closes it; inside it a
// doubled quote is one quote, and separators and line ends are text. Input
// that breaks the rules is still read, never refused: a quote inside an
// unquoted field is an ordinary character, and so is anything between a
// closing quote and the next separator.
namespace batch {

enum class CsvState {
    FieldStart,     // before the first byte of a field
    Unquoted,       // inside a field that did not start with a quote
    Quoted,         // inside a quoted field
    QuoteInQuoted,  // just after a quote inside a quoted field: closes it, or doubles it
};

// The state after `c`; `separator` is ',' or '\t'. A line end (CR or LF) in
// any state but Quoted ends the record and is not passed here.
inline CsvState CsvStep(CsvState state, char c, char separator) {
    switch (state) {
        case CsvState::FieldStart:
            if (c == '"') {
                return CsvState::Quoted;
            }
            return c == separator ? CsvState::FieldStart : CsvState::Unquoted;
        case CsvState::Unquoted:
            return c == separator ? CsvState::FieldStart : CsvState::Unquoted;
        case CsvState::Quoted:
            return c == '"' ? CsvState::QuoteInQuoted : CsvState::Quoted;
        case CsvState::QuoteInQuoted:
            if (c == '"') {
                return CsvState::Quoted;  // a doubled quote
            }
            return c == separator ? CsvState::FieldStart : CsvState::Unquoted;
    }
    return state;
}

// Whether a CR or LF in this state ends the record.
inline bool LineEndEndsRecord(CsvState state) {
    return state != CsvState::Quoted;
}

}  // namespace batch
