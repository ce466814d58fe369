#pragma once
#include <stdexcept>
#include <string>

namespace fb {

// A data table that cannot be played with. Thrown at start-up only; the program's main prints
// what() (file, line, column and the fault) and exits non-zero.
class TableError : public std::runtime_error {
public:
    TableError(std::string file, int line, int column, const std::string& message)
        : std::runtime_error(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                             ": " + message),
          file_(std::move(file)), line_(line), column_(column) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int column() const { return column_; }

private:
    std::string file_;
    int line_;
    int column_;
};

} // namespace fb
