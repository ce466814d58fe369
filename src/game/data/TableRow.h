#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// One data line of a table being read: every fault it finds throws TableError naming the file,
// the line and the column (counted from 1, as editors show them).
class TableRow {
public:
    TableRow(const std::string& file, int line, std::string_view text, int columns);

    int line() const { return line_; }
    std::string text(int c) const { return std::string(fields_[c]); }
    // Decimal, optional sign and surrounding white space.
    int integer(int c, const char* name, int lo, int hi) const;
    // Finite, invariant decimal point.
    float number(int c, const char* name, float lo, float hi) const;
    // Shown text: 1 to maxLength bytes, printable, no blanks at either end.
    std::string name(int c, const char* what, std::size_t maxLength) const;
    // Upper-case letters and digits only, minLength to maxLength of them.
    std::string code(int c, const char* what, std::size_t minLength, std::size_t maxLength) const;

    [[noreturn]] void fail(int column, const std::string& message) const;

private:
    const std::string& file_;
    int line_;
    std::vector<std::string_view> fields_;
};

// The data lines of a table: every line after the header, without the empty piece(s) after the
// final line break. Lines split at "\n"; a file with none (old "\r"-only line ends) at "\r".
struct TableLines {
    explicit TableLines(std::string_view text);
    std::vector<std::string_view> pieces;
    std::size_t end; // one past the last data piece
    std::size_t rows() const { return end > 0 ? end - 1 : 0; }
    // The rows to read when the table wants `wanted`: the extra ones are faults of their own.
    int rowsUpTo(int wanted) const { return static_cast<int>(std::min<std::size_t>(rows(), wanted)); }
    // Exactly `wanted` data rows, or TableError at the first missing or extra one.
    void require(const std::string& file, std::size_t wanted) const;
};

std::string_view trimBlanks(std::string_view s);

} // namespace fb
