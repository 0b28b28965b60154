// Reports and sessions as the reporter reads them back from its folder, where anything may have been left:
// each input is a file's text as it stands, and also a list of edits that give the fields of a well-formed
// report and session other types (null, numbers, lists, objects, text, nesting far past any report), so
// that the builders meet changed types and not only changed bytes. Both envelope builders read each file.
//
// Input: byte 0 holds the number of edits (its low three bits), then two bytes per edit (which field,
// which value), then the raw text.

#include "crashreport/Delivery.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using nlohmann::json;

std::filesystem::path const& folder()
{
    static std::filesystem::path const made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-crash-reports-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::filesystem::create_directories(std::filesystem::path(pattern) / "reports");
        return std::filesystem::path(pattern);
    }();
    return made;
}

// A crash report and a session in one object: each builder reads the fields it knows.
json wellFormed()
{
    return json::parse(R"json({
        "type": "crash", "event_id": "c0ffee", "level": "fatal", "message": "text",
        "dsn": "https://abc@ingest.example.org/42", "session": "5e55",
        "signal": {"number": 11, "name": "SIGSEGV"},
        "backtrace": [{"address": "0x1", "symbol": "crashing()"}, {"address": "0x2"}],
        "breadcrumbs": [{"message": "m", "level": "info"}],
        "user": {"id": "u"}, "tags": {"firmware_version": "1.0"},
        "sid": "5e55", "did": "u", "status": "ok", "duration_ms": 1200, "errors": 0,
        "attrs": {"release": "r", "environment": "production"}
    })json");
}

json::json_pointer const& fieldAt(std::uint8_t which)
{
    static json::json_pointer const fields[] = {
        json::json_pointer("/type"),         json::json_pointer("/event_id"),
        json::json_pointer("/signal"),       json::json_pointer("/signal/name"),
        json::json_pointer("/signal/number"), json::json_pointer("/backtrace"),
        json::json_pointer("/backtrace/0"),  json::json_pointer("/backtrace/0/address"),
        json::json_pointer("/backtrace/0/symbol"), json::json_pointer("/breadcrumbs"),
        json::json_pointer("/breadcrumbs/0"), json::json_pointer("/message"),
        json::json_pointer("/sid"),          json::json_pointer("/status"),
        json::json_pointer("/duration_ms"),  json::json_pointer("/attrs"),
        json::json_pointer(""),
    };
    return fields[which % (sizeof fields / sizeof fields[0])];
}

json valueOf(std::uint8_t which)
{
    switch (which % 11) {
    case 0:
        return nullptr;
    case 1:
        return true;
    case 2:
        return 0;
    case 3:
        return -1.5;
    case 4:
        return "";
    case 5:
        return "0x7f";
    case 6:
        return json::array();
    case 7:
        return json::object();
    case 8:
        return json::array({json::object({{"address", 1}})});
    case 9:
        return 18446744073709551615ULL;
    default:
        // A marker, written out below as nesting deeper than any report.
        return "nest";
    }
}

void buildBoth(std::string const& text)
{
    std::filesystem::path const file = folder() / "reports" / "fuzzed.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static crashreport::Dsn const dsn = *crashreport::parseDsn("https://abc@ingest.example.org/42");
    std::string error;
    (void)crashreport::buildEnvelope(dsn, file, error);
    (void)crashreport::buildSessionEnvelope(dsn, file, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t const edits = size > 0 ? (data[0] & 7u) : 0;
    std::size_t const textStart = std::min(size, 1 + 2 * edits);
    buildBoth(std::string(reinterpret_cast<const char*>(data) + textStart, size - textStart));

    json report = wellFormed();
    bool deep = false;
    for (std::size_t i = 0; i + 2 < textStart; i += 2) {
        json::json_pointer const& field = fieldAt(data[i + 1]);
        json value = valueOf(data[i + 2]);
        deep = deep || value == "nest";
        try {
            if (field.empty()) {
                report = std::move(value);
            } else {
                report[field] = std::move(value);
            }
        } catch (json::exception const&) {
            // A field below one that is no longer an object: the edit does not apply.
        }
    }
    std::string text = report.dump(-1, ' ', false, json::error_handler_t::replace);
    if (deep) {
        // Replaces the first marker with a list nested well past the readers' depth limit.
        std::size_t const at = text.find("\"nest\"");
        if (at != std::string::npos) {
            text.replace(at, 6, std::string(2000, '[') + std::string(2000, ']'));
        }
    }
    buildBoth(text);
    return 0;
}
