/*
 * Splits a script line on spaces and tabs and dispatches on the first word to one parser per verb.
 * Each parser returns either an event or an error message. Blank lines and lines whose first word
 * starts with '#' give a ParsedLine with neither. One table of button names serves both clicks and
 * access keys.
 */
#include "script.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantor::replay {

namespace {

std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while (true) {
        position = line.find_first_not_of(" \t", position);
        if (position == std::string_view::npos)
            return words;
        // For the last word, find_first_of returns npos, and min clamps it to the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", position), line.size());
        words.push_back(line.substr(position, end - position));
        position = end;
    }
}

template <typename Integer> std::optional<Integer> parseInteger(std::string_view word)
{
    Integer value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed, so "12x" is rejected. from_chars also takes no leading '+',
    // and "-3" fails for an unsigned type.
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// A decimal u with 0 <= u < 1. A value just below 1 that a float cannot tell from 1 becomes the
// largest float below 1, so the draw it makes stays a card index.
std::optional<float> parseUnit(std::string_view word)
{
    const std::string text(word);
    // The character filter turns away words strtod would accept, such as "inf", "nan" or
    // hexadecimal forms.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !(value >= 0.0 && value < 1.0))
        return std::nullopt;
    const auto single = static_cast<float>(value);
    // For example, "0.99999999" rounds to 1.0f, so the largest float below 1 is returned instead.
    return single < 1.0f ? single : std::nextafter(1.0f, 0.0f);
}

ParsedLine failure(std::string message) { return ParsedLine{std::nullopt, std::move(message)}; }
ParsedLine success(Event event) { return ParsedLine{std::move(event), {}}; }

struct NamedButton {
    std::string_view clickWord;
    std::string_view accessKey;
    Button button;
};
constexpr std::array<NamedButton, 3> kButtons{{
    {"start", "alt+s", Button::Cmdstart},
    {"quit", "alt+q", Button::Cmdquit},
    {"new", "alt+n", Button::Cmdnew},
}};

ParsedLine parseClick(const std::vector<std::string_view>& words)
{
    if (words.size() == 2) {
        if (words[1] == "add")
            return success(AddCardClick{});
        for (const NamedButton& named : kButtons)
            if (words[1] == named.clickWord)
                return success(ButtonEvent{named.button});
    }
    if (words.size() == 3 && words[1] == "card") {
        const auto slot = parseInteger<int>(words[2]);
        // A slot outside the card index range is a malformed line, not an ignored click.
        if (!slot || !isCardIndex(*slot))
            return failure("a card click needs a slot 0..51");
        return success(SlotClick{*slot});
    }
    return failure("a click is on start, quit, new, add or card K");
}

ParsedLine parseKey(const std::vector<std::string_view>& words)
{
    if (words.size() == 2)
        for (const NamedButton& named : kButtons)
            if (words[1] == named.accessKey)
                return success(ButtonEvent{named.button});
    return failure("the access keys are alt+s, alt+q and alt+n");
}

ParsedLine parseTick(const std::vector<std::string_view>& words)
{
    // Timers are named from 1 in scripts: "tick 1" becomes Timer 0.
    const auto number = words.size() == 2 ? parseInteger<int>(words[1]) : std::nullopt;
    if (!number || *number < 1 || *number > kTimerCount)
        return failure("a tick names timer 1..4");
    return success(TickEvent{static_cast<Timer>(*number - 1)});
}

ParsedLine parseDraws(const std::vector<std::string_view>& words)
{
    if (words.size() < 2)
        return failure("rng needs at least one value");
    QueueDraws draws;
    // One bad value rejects the whole line, and no value of it is queued.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto value = parseUnit(words[i]);
        if (!value)
            return failure("rng values are decimals u with 0 <= u < 1, not '" + std::string(words[i]) + "'");
        draws.values.push_back(*value);
    }
    return success(std::move(draws));
}

ParsedLine parseSeed(const std::vector<std::string_view>& words)
{
    const auto seed = words.size() == 2 ? parseInteger<std::uint64_t>(words[1]) : std::nullopt;
    if (!seed)
        return failure("seed needs one unsigned integer");
    return success(Reseed{*seed});
}

} // namespace

ParsedLine parseLine(std::string_view line)
{
    const auto words = splitWords(line);
    // Every word is non-empty, so front() is safe here. "#note" and "# note" both count as
    // comments.
    if (words.empty() || words.front().front() == '#')
        return {};
    const std::string_view verb = words.front();
    if (verb == "click")
        return parseClick(words);
    if (verb == "key")
        return parseKey(words);
    if (verb == "tick")
        return parseTick(words);
    if (verb == "rng")
        return parseDraws(words);
    if (verb == "seed")
        return parseSeed(words);
    return failure("unknown event '" + std::string(verb) + "'");
}

} // namespace vantor::replay
