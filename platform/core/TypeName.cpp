#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Drops namespace qualifiers at every nesting level, so template arguments read
// short too: "ns::Box<ns::Item>" -> "Box<Item>".
std::string StripQualifiers(const std::string& name) {
    std::string out;
    std::string word;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            word.clear();
            ++i;
            continue;
        }
        const bool wordChar = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        if (wordChar) {
            word += c;
        } else {
            out += word;
            word.clear();
            out += c;
        }
    }
    return out + word;
}

// Demangled, with the unnamed namespace left out: a type of it is known by its
// own name, like any other.
std::string QualifiedName(const std::type_info& info) {
    return ReplaceAll(Demangle(info.name()), "(anonymous namespace)::", "");
}

}  // namespace

std::string FullTypeName(const std::type_info& info) {
    return ReplaceAll(QualifiedName(info), "::", ".");
}

std::string ShortTypeName(const std::type_info& info) { return StripQualifiers(QualifiedName(info)); }

}  // namespace platform
