/*
 * Walks the text once, counting open brackets outside strings, and throws as soon as the size or
 * depth limit is passed.
 */
#include "dsp4-utility/CheckedJson.h"

#include <string>

namespace zorv {

void checkJsonText(std::string_view text, std::size_t maxDepth, std::size_t maxBytes)
{
    // Checked first, so an oversized text is refused unscanned; the position given is the first
    // byte over the limit.
    if (text.size() > maxBytes) {
        throw nlohmann::json::parse_error::create(101, maxBytes + 1,
                                                  "document of " + std::to_string(text.size()) +
                                                      " bytes is larger than the " +
                                                      std::to_string(maxBytes) + " bytes allowed",
                                                  nullptr);
    }
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // In "a\"[" the backslash keeps the second quote from closing the string, so the
            // bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // With a limit of 2, [[[ throws at its third byte and reports position 3, since
            // positions count from 1.
            if (++depth > maxDepth) {
                throw nlohmann::json::parse_error::create(
                    101, at + 1, "document nested deeper than " + std::to_string(maxDepth) + " levels",
                    nullptr);
            }
            break;
        case ']':
        case '}':
            // Unbalanced closers are the parser's to refuse; the count only has to stay meaningful.
            if (depth > 0) {
                --depth;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace zorv
