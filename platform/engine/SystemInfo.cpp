#include "platform/engine/SystemInfo.h"

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/engine/Application.h"

namespace platform {

namespace {

struct Values {
    std::optional<std::string> deviceModel;
    std::optional<std::string> operatingSystem;
    std::optional<std::string> processorType;
    std::optional<std::int32_t> systemMemorySize;
    std::optional<std::string> graphicsDeviceName;
    std::optional<std::string> deviceUniqueIdentifier;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

Values& Current() {
    static Values values;
    return values;
}

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return Trim(line);
}

// The value after "key" and a separator (":" or "=") on the first line that starts with it.
std::string FieldOf(const std::filesystem::path& file, std::string_view key) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (!StartsWith(line, key)) continue;
        const auto separator = line.find_first_of(":=", key.size());
        if (separator == std::string::npos || !TrimView(line.substr(key.size(), separator - key.size())).empty())
            continue;
        std::string value = Trim(line.substr(separator + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

utsname Uname() {
    utsname name{};
    uname(&name);
    return name;
}

std::string ReadDeviceModel() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    const std::string model = Trim(vendor + " " + product);
    return model.empty() ? Uname().machine : model;
}

std::string ReadOperatingSystem() {
    const std::string system = fmt::format("{} {}", Uname().sysname, Uname().release);
    const std::string distribution = FieldOf("/etc/os-release", "PRETTY_NAME");
    return distribution.empty() ? system : system + " (" + distribution + ")";
}

std::string ReadProcessorType() {
    const std::string model = FieldOf("/proc/cpuinfo", "model name");
    return model.empty() ? Uname().machine : model;
}

std::int32_t ReadSystemMemorySize() {
    std::istringstream field(FieldOf("/proc/meminfo", "MemTotal"));
    long long kilobytes = 0;
    field >> kilobytes;
    return static_cast<std::int32_t>(kilobytes / 1024);
}

std::string ReadGraphicsDeviceName() {
    std::error_code error;
    for (int card = 0; card < 8; ++card) {
        const std::filesystem::path uevent = fmt::format("/sys/class/drm/card{}/device/uevent", card);
        if (!std::filesystem::exists(uevent, error)) continue;
        const std::string driver = FieldOf(uevent, "DRIVER");
        const std::string pciId = FieldOf(uevent, "PCI_ID");
        if (driver.empty()) continue;
        return pciId.empty() ? driver : driver + " (" + pciId + ")";
    }
    return "Null Device";
}

// FNV-1a, 64 bits.
std::uint64_t Hash(std::string_view text, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string ReadDeviceUniqueIdentifier() {
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = Uname().nodename;
    const std::string source = machine + "/" + Application::Identifier();
    return fmt::format("{:016x}{:016x}", Hash(source, 0xcbf29ce484222325ULL), Hash(source, 0x84222325cbf29ce4ULL));
}

template <typename V, typename Read>
V Get(std::optional<V> Values::*member, Read read) {
    {
        std::lock_guard lock(Mutex());
        if (const auto& value = Current().*member) return *value;
    }
    V value = read();
    std::lock_guard lock(Mutex());
    if (!(Current().*member)) Current().*member = value;
    return *(Current().*member);
}

template <typename V>
void Set(std::optional<V> Values::*member, V value) {
    std::lock_guard lock(Mutex());
    Current().*member = std::move(value);
}

}  // namespace

std::string SystemInfo::DeviceModel() { return Get(&Values::deviceModel, ReadDeviceModel); }
void SystemInfo::SetDeviceModel(std::string model) { Set(&Values::deviceModel, std::move(model)); }
std::string SystemInfo::OperatingSystem() { return Get(&Values::operatingSystem, ReadOperatingSystem); }
void SystemInfo::SetOperatingSystem(std::string system) { Set(&Values::operatingSystem, std::move(system)); }
std::string SystemInfo::ProcessorType() { return Get(&Values::processorType, ReadProcessorType); }
void SystemInfo::SetProcessorType(std::string type) { Set(&Values::processorType, std::move(type)); }
std::int32_t SystemInfo::SystemMemorySize() { return Get(&Values::systemMemorySize, ReadSystemMemorySize); }
void SystemInfo::SetSystemMemorySize(std::int32_t megabytes) { Set(&Values::systemMemorySize, megabytes); }
std::string SystemInfo::GraphicsDeviceName() { return Get(&Values::graphicsDeviceName, ReadGraphicsDeviceName); }
void SystemInfo::SetGraphicsDeviceName(std::string name) { Set(&Values::graphicsDeviceName, std::move(name)); }
std::string SystemInfo::DeviceUniqueIdentifier() {
    return Get(&Values::deviceUniqueIdentifier, ReadDeviceUniqueIdentifier);
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    Set(&Values::deviceUniqueIdentifier, std::move(identifier));
}

void SystemInfo::Reset() {
    std::lock_guard lock(Mutex());
    Current() = Values{};
}

}  // namespace platform
