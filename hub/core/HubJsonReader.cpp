/*
 * Removes a leading byte-order mark before HubJsonReader::Read parses, and builds the one line it
 * logs when parsing or checking fails.
 */
#include "hub/core/HubJsonReader.h"

#include <string>

#include "framework/log/Log.h"
#include "platform/core/LogExcerpt.h"

namespace hub {

namespace {

// A document that does not parse may be megabytes long; its start tells enough.
constexpr std::size_t LoggedDocumentBytes = 300;

}  // namespace

std::string_view HubJsonReader::DropByteOrderMark(std::string_view json) {
    if (!json.starts_with(ByteOrderMark)) return json;
    framework::Log::Errored("BOM symbol detected! Json corrected.");
    // Moves the view past the mark's three bytes without copying, so the result lives only as long
    // as the caller's text.
    json.remove_prefix(ByteOrderMark.size());
    return json;
}

void HubJsonReader::LogFailure(std::string_view from, std::string_view json, std::string_view message) {
    std::string line = "JSON Deserialize Failed! url=";
    line += from;
    line += "; json=";
    line += platform::LogExcerpt(json, LoggedDocumentBytes);
    line += " message=";
    line += platform::LogExcerpt(message, LoggedDocumentBytes);
    framework::Log::Errored(line);
}

}  // namespace hub
