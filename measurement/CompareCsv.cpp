/*
 * Builds the table in two passes: heading cells and value columns are gathered side by side in the
 * same order, then the rows are written by walking the main sweep's positions. The sweep pointers
 * must be non-null and stay valid during the call.
 */
#include "measurement/CompareCsv.h"

#include "measurement/CsvExport.h"
#include "measurement/Utf8Text.h"

#include <cmath>

namespace lumo {
namespace {

// A heading cell: quoted where it holds a separator, a quote or a line end; a control character (a file
// name may hold one) becomes U+FFFD, as readers take CSV for text.
std::string quotedCell(const std::string &name, char separator)
{
    const std::string text = xmlSafeUtf8(name);
    if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

std::string cell(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return {};
    std::string text = formatFixed6(value, decimalSeparator);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

std::string compareCsvText(const NamedSweep &main, const std::vector<NamedSweep> &others, SweepTrace trace,
                           bool withDifference, char decimalSeparator)
{
    // A decimal comma would split a number across two cells, so it moves the separator to a
    // semicolon.
    const char separator = decimalSeparator == ',' ? ';' : ',';
    std::vector<std::vector<double>> columns;
    // Begin and end come from separate calls, so traceValues must hand out the same container both
    // times.
    columns.emplace_back(traceValues(*main.sweep, trace).begin(), traceValues(*main.sweep, trace).end());
    std::string text = main.sweep->domain == SweepDomain::Distance ? "position (m)" : "frequency (MHz)";
    text += separator + quotedCell(main.name, separator);
    for (const NamedSweep &other : others) {
        columns.push_back(alignTo(*main.sweep, *other.sweep, trace));
        text += separator + quotedCell(other.name, separator);
    }
    // front() needs at least one other sweep, so the option has no effect without one.
    if (withDifference && !others.empty()) {
        columns.push_back(difference(*main.sweep, *others.front().sweep, trace).values);
        // The std::string matters: adding a char to a bare literal would only move its pointer.
        text += separator + std::string("difference");
    }
    text += "\r\n";
    for (std::size_t i = 0; i < main.sweep->positions.size(); ++i) {
        text += cell(main.sweep->positions[i], decimalSeparator);
        // A column shorter than the positions gives empty cells, so the row keeps its number of
        // separators.
        for (const std::vector<double> &column : columns)
            text += separator + (i < column.size() ? cell(column[i], decimalSeparator) : std::string());
        text += "\r\n";
    }
    return text;
}

} // namespace lumo
