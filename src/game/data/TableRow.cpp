/*
 * Cuts a table's text into lines and fields and converts the fields under strict checks.
 * TableLines splits the text and counts the data rows; TableRow then splits one line at commas,
 * and its readers return a checked value or throw through fail(). Lines and fields are views into
 * the caller's text, not copies, so that text must outlive both objects.
 */
#include "game/data/TableRow.h"

#include "game/data/TableError.h"

#include <charconv>
#include <cmath>

namespace fb {
namespace {

// Yields one piece more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// std::from_chars accepts a leading minus but no plus, so the plus has to go first.
std::string_view withoutPlus(std::string_view s) {
    s = trimBlanks(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    return s;
}

// A field as a message quotes it: a runaway one keeps its start.
std::string quoted(std::string_view field) {
    constexpr std::size_t kMax = 40;
    return "\"" + std::string(field.substr(0, kMax)) + (field.size() > kMax ? "...\"" : "\"");
}

} // namespace

std::string_view trimBlanks(std::string_view s) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The row keeps a reference to `file`, so the string passed in must live as long as the row.
TableRow::TableRow(const std::string& file, int line, std::string_view text, int columns)
    : file_(file), line_(line), fields_(split(text, ',')) {
    // A trailing "\r" of a CRLF file belongs to no field.
    if (!fields_.empty() && !fields_.back().empty() && fields_.back().back() == '\r') {
        fields_.back().remove_suffix(1);
    }
    const int found = static_cast<int>(fields_.size());
    if (found != columns) {
        // Points at the first missing or extra column: 3 found of 5 reports column 4, 7 found of 5
        // reports column 6.
        fail(std::min(found, columns),
             "expected " + std::to_string(columns) + " columns, found " + std::to_string(found));
    }
}

int TableRow::integer(int c, const char* name, int lo, int hi) const {
    const std::string_view s = withoutPlus(fields_[c]);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The parse must use up the whole field, so "12a" is refused, and a value too big for an int
    // arrives as an error code.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        fail(c, std::string(name) + ": " + quoted(fields_[c]) + " is not a whole number");
    }
    if (v < lo || v > hi) {
        fail(c, std::string(name) + ": " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " +
                    std::to_string(hi));
    }
    return v;
}

float TableRow::number(int c, const char* name, float lo, float hi) const {
    const std::string_view s = withoutPlus(fields_[c]);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // from_chars also reads "inf" and "nan"; a NaN would slip past the range test below, as both
    // its comparisons come out false.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        fail(c, std::string(name) + ": " + quoted(fields_[c]) + " is not a number");
    }
    if (v < lo || v > hi) {
        auto text = [](float f) {
            char buf[32];
            auto [p, e] = std::to_chars(buf, buf + sizeof buf, f);
            return std::string(buf, p);
        };
        fail(c, std::string(name) + ": " + std::string(s) + " is outside " + text(lo) + " to " + text(hi));
    }
    return v;
}

std::string TableRow::name(int c, const char* what, std::size_t maxLength) const {
    const std::string_view s = fields_[c];
    if (s.empty()) {
        fail(c, std::string(what) + " is empty");
    }
    if (s.size() > maxLength) {
        fail(c, std::string(what) + ": " + quoted(s) + " is longer than " + std::to_string(maxLength) +
                    " characters");
    }
    // Blanks are refused rather than trimmed, so the name returned is the field exactly as
    // written.
    if (trimBlanks(s).size() != s.size()) {
        fail(c, std::string(what) + ": " + quoted(s) + " begins or ends with a blank");
    }
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, do not turn negative and count as control
    // characters.
    for (unsigned char ch : s) {
        if (ch < 0x20 || ch == 0x7f) {
            fail(c, std::string(what) + ": " + quoted(s) + " holds a control character");
        }
    }
    return std::string(s);
}

std::string TableRow::code(int c, const char* what, std::size_t minLength, std::size_t maxLength) const {
    const std::string_view s = fields_[c];
    // The length is tested first and each character can only clear the flag, so one message covers
    // both faults.
    bool plain = s.size() >= minLength && s.size() <= maxLength;
    for (char ch : s) {
        plain = plain && ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'));
    }
    if (!plain) {
        fail(c, std::string(what) + ": " + quoted(s) + " is not " + std::to_string(minLength) + " to " +
                    std::to_string(maxLength) + " capital letters or digits");
    }
    return std::string(s);
}

void TableRow::fail(int column, const std::string& message) const {
    // Fields are indexed from 0 in the code but reported from 1.
    throw TableError(file_, line_, column + 1, message);
}

TableLines::TableLines(std::string_view text) : pieces(split(text, '\n')), end(0) {
    // A single piece means the text has no "\n" at all.
    if (pieces.size() < 2) {
        pieces = split(text, '\r');
    }
    end = pieces.size();
    // Only blank lines at the end are dropped; one in the middle still counts as a row. Stopping
    // at 1 keeps the header piece, so empty text has 0 rows.
    while (end > 1 && trimBlanks(pieces[end - 1]).empty()) {
        --end;
    }
}

void TableLines::require(const std::string& file, std::size_t wanted) const {
    if (rows() != wanted) {
        // The first line that should not be there, or the one where a row is missing.
        const std::size_t line = std::min(rows(), wanted) + 2;
        throw TableError(file, static_cast<int>(line), 1,
                         "expected " + std::to_string(wanted) + " data rows, found " +
                             std::to_string(rows()));
    }
}

} // namespace fb
