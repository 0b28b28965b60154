#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace zorv {

// JSON that comes from the device, a file or the network is measured before anything recursive sees it.
// The JSON library's serialiser, copies and comparisons recurse once per level of nesting, so a preset
// nested a hundred thousand levels deep (about a kilobyte once compressed) would overflow the worker's
// stack, and a stack overflow is a crash that no catch stops.
//
// No document of this product nests more than a dozen levels; 512 leaves ample room and keeps the deepest
// recursion a few hundred kilobytes of stack at most.
constexpr std::size_t kMaxJsonDepth = 512;
// The largest document read from a file (the processor budget file may hold 4 MiB); a preset from the
// device decompresses into at most 300,000 bytes.
constexpr std::size_t kMaxJsonBytes = 4 * 1024 * 1024;

// Throws the JSON library's parse_error (id 101, at the byte where the limit is crossed) when the text is
// longer than maxBytes or opens more than maxDepth arrays and objects inside one another. It scans the
// bytes once, without recursion and without building anything; text that is not JSON passes on to the
// parser, which refuses it in its own words.
void checkJsonText(std::string_view text, std::size_t maxDepth = kMaxJsonDepth,
                   std::size_t maxBytes = kMaxJsonBytes);

// The one way outside JSON text becomes a document: measured first, then parsed.
template <typename Json = nlohmann::json>
Json parseCheckedJson(std::string_view text)
{
    checkJsonText(text);
    return Json::parse(text);
}

template <typename Json = nlohmann::json>
Json parseCheckedJson(const char* begin, const char* end)
{
    return parseCheckedJson<Json>(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

// Refuses a document that is already in memory (an in-memory caller may hand one over that came from
// elsewhere) with the same error, walking it without recursion.
template <typename Json>
void checkJsonDepth(const Json& document, std::size_t maxDepth = kMaxJsonDepth)
{
    std::vector<std::pair<const Json*, std::size_t>> pending;
    pending.emplace_back(&document, 1);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) {
            continue;
        }
        if (depth > maxDepth) {
            throw nlohmann::json::parse_error::create(
                101, 0, "document nested deeper than " + std::to_string(maxDepth) + " levels", nullptr);
        }
        for (const auto& child : *node) {
            if (child.is_structured()) {
                pending.emplace_back(&child, depth + 1);
            }
        }
    }
}

} // namespace zorv
