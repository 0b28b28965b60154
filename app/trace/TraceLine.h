#pragma once

#include <cstddef>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// The two kinds of trace line and the list form that many of their values share. Every line is built in a
// stream of its own and handed to the application log in one write, so lines from different threads never
// mix and the writers share no state.
namespace trace {

// Flags as words, floating-point values with two decimals, no locale grouping: what support reads in every
// line, whatever the user's locale.
inline void setUpLineStream(std::ostream& out)
{
    out.imbue(std::locale::classic());
    out.setf(std::ios::boolalpha);
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(2);
}

// A stream for a value's text form that does not follow the line's set-up (flags as 1 and 0, floats with
// six significant digits), still independent of the user's locale.
inline std::ostringstream formStream()
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

// Writes the text to the "Generic" log at debug level. Never throws.
void writeLine(const std::string& text);

// "<name> called".
void writePlainLine(const std::string& name);

// "<name> called with parameters: " and then "[<parameter>] " for each parameter, in signal order. Strings
// are written as they stand: the value forms hand in their finished text as strings.
template <typename... Parameters>
void writeParameterLine(const std::string& name, const Parameters&... parameters)
{
    std::ostringstream out;
    setUpLineStream(out);
    out << name << " called with parameters: ";
    ((out << '[' << parameters << "] "), ...);
    writeLine(out.str());
}

// "std::vector {size=<n>, elements=[...]}" holding the first, the second and the last element's text; the
// elements in between are never converted, so a long list costs no more than a short one.
template <typename Element, typename ToText>
std::string abbreviatedVector(const std::vector<Element>& elements, ToText toText)
{
    std::ostringstream out = formStream();
    const std::size_t size = elements.size();
    out << "std::vector {size=" << size << ", elements=[";
    if (size >= 1) {
        out << toText(elements[0]);
    }
    if (size >= 2) {
        out << ", " << toText(elements[1]);
    }
    if (size == 3) {
        out << ", " << toText(elements[2]);
    } else if (size >= 4) {
        out << ", ..., " << toText(elements[size - 1]);
    }
    out << "]}";
    return out.str();
}

} // namespace trace
