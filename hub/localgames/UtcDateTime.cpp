#include "hub/localgames/UtcDateTime.h"

#include <algorithm>

#include <fmt/format.h>

namespace hub {

namespace {

using namespace std::chrono;

// Reads exactly `count` digits at `at`; advances `at`.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

UtcDateTime UtcNow() { return floor<DateTimeTicks>(system_clock::now()); }

UtcDateTime MinIsoDateTime() { return UtcDateTime(sys_days(year(0) / January / 1)); }

UtcDateTime MaxIsoDateTime() {
    return UtcDateTime(sys_days(year(10000) / January / 1)) - DateTimeTicks(1);
}

std::string FormatIsoUtc(UtcDateTime time) {
    time = std::clamp(time, MinIsoDateTime(), MaxIsoDateTime());
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<DateTimeTicks> clock(time - day);
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                            static_cast<unsigned>(date.month()),
                            static_cast<unsigned>(date.day()), clock.hours().count(),
                            clock.minutes().count(), clock.seconds().count());
    auto fraction = clock.subseconds().count();
    if (fraction != 0) {
        auto digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    text += 'Z';
    return text;
}

std::optional<UtcDateTime> ParseIsoDateTime(std::string_view text) {
    std::size_t at = 0;
    const auto y = Digits(text, at, 4);
    if (!y || !Expect(text, at, '-')) return std::nullopt;
    const auto mo = Digits(text, at, 2);
    if (!mo || !Expect(text, at, '-')) return std::nullopt;
    const auto d = Digits(text, at, 2);
    if (!d || !(Expect(text, at, 'T') || Expect(text, at, 't'))) return std::nullopt;
    const auto h = Digits(text, at, 2);
    if (!h || !Expect(text, at, ':')) return std::nullopt;
    const auto mi = Digits(text, at, 2);
    if (!mi || !Expect(text, at, ':')) return std::nullopt;
    const auto s = Digits(text, at, 2);
    if (!s) return std::nullopt;

    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)),
                              day(static_cast<unsigned>(*d))};
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

    std::int64_t ticks = 0;
    if (Expect(text, at, '.')) {
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (digits < 7) {
                ticks = ticks * 10 + (text[at] - '0');
                ++digits;
            }
            ++at;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) ticks *= 10;
    }

    UtcDateTime time = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s) + DateTimeTicks(ticks);
    if (at == text.size()) return time;
    if (text[at] == 'Z' || text[at] == 'z') return at + 1 == text.size() ? std::optional(time) : std::nullopt;
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    const int sign = text[at] == '+' ? 1 : -1;
    ++at;
    const auto oh = Digits(text, at, 2);
    if (!oh || !Expect(text, at, ':')) return std::nullopt;
    const auto om = Digits(text, at, 2);
    if (!om || at != text.size() || *oh > 14 || *om > 59) return std::nullopt;
    return std::clamp(UtcDateTime(time - sign * (hours(*oh) + minutes(*om))), MinIsoDateTime(),
                      MaxIsoDateTime());
}

}  // namespace hub
