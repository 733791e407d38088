#include "platform/system/local_time.h"

#include "platform/base/format.h"

#include <algorithm>
#include <array>

namespace velmo {

namespace {

enum Field { Year, Month, Day, Hour, Minute, Second, FieldCount };
using Fields = std::array<int, FieldCount>;
constexpr std::array<std::string_view, FieldCount> FieldPatterns{"yyyy", "MM", "dd", "HH", "mm", "ss"};

class Scanner {
public:
    explicit Scanner(std::string_view text)
        : rest_(text)
    {
    }

    bool AtEnd() const { return rest_.empty(); }

    bool Take(std::initializer_list<std::string_view> alternatives)
    {
        const auto* match = std::ranges::find_if(alternatives, [&](auto text) { return rest_.starts_with(text); });
        if (match == alternatives.end())
            return false;
        rest_.remove_prefix(match->size());
        return true;
    }

    void SkipAll(std::string_view characters)
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(characters), rest_.size()));
    }

    bool TakeNumber(int& number, std::size_t fewestDigits, std::size_t mostDigits)
    {
        const std::size_t count = std::min({rest_.find_first_not_of(Digits), rest_.size(), mostDigits});
        if (count < fewestDigits)
            return false;
        number = std::stoi(std::string(rest_.substr(0, count)));
        rest_.remove_prefix(count);
        return true;
    }

    static constexpr std::string_view Digits = "0123456789";

private:
    std::string_view rest_;
};

/// Hands over each piece of a pattern with its field, which is `FieldCount` for a plain character.
template <class Visit>
void WalkPattern(std::string_view pattern, Visit visit)
{
    while (!pattern.empty()) {
        const auto* field = std::ranges::find_if(FieldPatterns, [&](auto text) { return pattern.starts_with(text); });
        const std::size_t length = field == FieldPatterns.end() ? 1 : field->size();
        visit(pattern.substr(0, length), static_cast<Field>(field - FieldPatterns.begin()));
        pattern.remove_prefix(length);
    }
}

std::optional<LocalTime> FromFields(const Fields& fields)
{
    using namespace std::chrono;
    const year_month_day date = year(fields[Year]) / fields[Month] / fields[Day];
    if (!date.ok() || fields[Hour] > 23 || fields[Minute] > 59 || fields[Second] > 59)
        return std::nullopt;
    return local_days(date) + hours(fields[Hour]) + minutes(fields[Minute]) + seconds(fields[Second]);
}

Fields ToFields(LocalTime time)
{
    using namespace std::chrono;
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const auto second = static_cast<int>((time - day).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

bool TakeDate(Scanner& text, Fields& fields)
{
    return text.TakeNumber(fields[Year], 4, 4) && text.Take({"-", "/", ".", "年"})
        && text.TakeNumber(fields[Month], 1, 2) && text.Take({"-", "/", ".", "月"})
        && text.TakeNumber(fields[Day], 1, 2);
}

bool TakeTimeOfDay(Scanner& text, Fields& fields)
{
    if (!text.TakeNumber(fields[Hour], 1, 2) || !text.Take({":", "時"}) || !text.TakeNumber(fields[Minute], 1, 2))
        return false;
    if (text.Take({":", "分"}) && text.TakeNumber(fields[Second], 1, 2) && text.Take({".", "秒"}))
        text.SkipAll(Scanner::Digits);
    return true;
}

bool TakeOffset(Scanner& text, std::optional<std::chrono::minutes>& offset)
{
    int hours = 0;
    int minutes = 0;
    const bool behind = text.Take({"-"});
    if (behind || text.Take({"+"})) {
        if (!text.TakeNumber(hours, 2, 2))
            return false;
        text.Take({":"});
        text.TakeNumber(minutes, 2, 2);
    } else if (!text.Take({"Z"})) {
        return true;
    }
    offset = std::chrono::minutes((behind ? -1 : 1) * (hours * 60 + minutes));
    return hours <= 14 && minutes <= 59;
}

} // namespace

std::string FormatTime(LocalTime time, std::string_view pattern)
{
    const Fields fields = ToFields(time);
    std::string text;
    WalkPattern(pattern, [&](std::string_view piece, Field field) {
        text += field == FieldCount ? std::string(piece) : Format("{:0{}}", fields[field], piece.size());
    });
    return text;
}

std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern)
{
    Scanner scanner(text);
    Fields fields{};
    bool matches = true;
    WalkPattern(pattern, [&](std::string_view piece, Field field) {
        matches &=
            field == FieldCount ? scanner.Take({piece}) : scanner.TakeNumber(fields[field], piece.size(), piece.size());
    });
    return matches && scanner.AtEnd() ? FromFields(fields) : std::nullopt;
}

std::optional<WrittenTime> ParseWrittenTime(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    Scanner scanner(text);
    Fields fields{};
    std::optional<std::chrono::minutes> offset;

    scanner.SkipAll(blanks);
    if (!TakeDate(scanner, fields))
        return std::nullopt;
    scanner.Take({"日", "T"});
    scanner.SkipAll(blanks);
    if (!scanner.AtEnd() && !TakeTimeOfDay(scanner, fields))
        return std::nullopt;
    scanner.SkipAll(blanks);
    if (!TakeOffset(scanner, offset))
        return std::nullopt;
    scanner.SkipAll(blanks);

    const std::optional<LocalTime> time = FromFields(fields);
    if (!time || !scanner.AtEnd())
        return std::nullopt;
    return WrittenTime{*time, offset};
}

} // namespace velmo
