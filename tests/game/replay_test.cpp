/*
 * Feeds replay scripts to vantor::replay::run through in-memory streams and parses every printed
 * line as one JSON object. The tests cover several behaviours: one object for the load and one for
 * each event, keys in a fixed order, and seeds that make runs repeat. They also check that bad
 * input stops with kMalformedInput and names its line, and that a draw just below one still lands
 * on a card.
 */
#include "replay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace vantor::replay {
namespace {

struct Outcome {
    int status;
    std::vector<nlohmann::json> lines;
    std::string errors;
};

// Any printed line that is not valid JSON makes nlohmann::json::parse throw, which fails the
// calling test.
Outcome replay(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    // Braced initialisers are evaluated left to right, so err.str() is read only after run has
    // returned and written its errors.
    Outcome result{vantor::replay::run(in, out, err), {}, err.str()};
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        result.lines.push_back(nlohmann::json::parse(line));
    return result;
}

TEST(Replay, PrintsOneObjectAfterLoadAndEachEvent)
{
    // Of the nine script lines, the comment and the blank line print nothing. That leaves seven
    // events, plus the load object, for eight lines in all.
    const Outcome result = replay("# a comment\n\ntick 1\nclick start\nrng 0.5\ntick 1\nclick add\nclick card 9\nkey alt+q\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 8u);
    const std::vector<std::string> events{"load", "tick 1", "click start", "rng 0.5", "tick 1", "click add",
                                          "click card 9", "key alt+q"};
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(result.lines[i]["event"], events[i]);

    const auto& load = result.lines.front();
    EXPECT_TRUE(load["state"]["next_card"].is_null());
    EXPECT_TRUE(load["state"]["selected_pile"].is_null());
    EXPECT_EQ(load["state"]["last_pile"], -1);
    EXPECT_EQ(load["state"]["pile_card"].size(), 53u);
    EXPECT_EQ(load["state"]["move_to"].size(), 62u);
    EXPECT_EQ(load["controls"]["Piccard"].size(), 52u);
    EXPECT_EQ(load["controls"]["Piccard"][51]["card"], 51);
    EXPECT_EQ(load["controls"]["Lblcards2"]["caption"], " 52");
    EXPECT_EQ(load["controls"]["Cmdstart"]["visible"], true);
    EXPECT_EQ(load["controls"]["timers"]["Timer1"], true);

    // lines[5] follows "click add", the first deal. The draw queued by "rng 0.5" was taken by the
    // tick before it, and 0.5 × 52 gives card 26.
    const auto& dealt = result.lines[5];
    EXPECT_EQ(dealt["state"]["pile_card"][0], 26) << "0.5 draws card 26";
    EXPECT_EQ(dealt["state"]["score"], 330);
    EXPECT_EQ(dealt["controls"]["Lblcards2"]["caption"], "51");
    EXPECT_EQ(dealt["controls"]["Lbldeck"][0]["caption"], "1");
    EXPECT_EQ(result.lines[6]["state"], dealt["state"]) << "a click on a hidden slot changes nothing";
    EXPECT_EQ(result.lines[7]["controls"]["Cmdnew"]["visible"], true);
}

TEST(Replay, KeysFollowTheRecordsOrder)
{
    // Even empty input prints the load object. Each key is searched from where the previous key
    // was found, so a key placed earlier in the output fails as out of order.
    std::istringstream in("");
    std::ostringstream out;
    std::ostringstream err;
    vantor::replay::run(in, out, err);
    const std::string text = out.str();
    const std::vector<std::string> keys{"\"event\"", "\"state\"", "\"random_card\"", "\"next_card\"",
        "\"selected_pile\"", "\"target_pile\"", "\"last_pile\"", "\"pile_card\"", "\"card_used\"",
        "\"pile_number\"", "\"pile_suit\"", "\"score\"", "\"bonus_points\"", "\"pile_points\"",
        "\"bonus\"", "\"dealt\"", "\"cards_left\"", "\"pile_size\"", "\"movable\"", "\"any_movable\"",
        "\"move_to\"", "\"move_from\"", "\"select_mode\"", "\"high_score\"", "\"controls\""};
    std::size_t position = 0;
    for (const std::string& key : keys) {
        const std::size_t found = text.find(key, position);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        position = found;
    }
}

TEST(Replay, SeedMakesRunsRepeatable)
{
    const std::string script = "seed 42\nclick start\ntick 1\nclick add\ntick 1\nclick add\n";
    // Two runs with seed 42 must print identical final objects, while seed 43 must deal a
    // different pile_card array.
    EXPECT_EQ(replay(script).lines.back(), replay(script).lines.back());
    EXPECT_NE(replay(script).lines.back()["state"]["pile_card"],
              replay("seed 43\nclick start\ntick 1\nclick add\ntick 1\nclick add\n").lines.back()["state"]["pile_card"]);
}

TEST(Replay, MalformedLinesStopWithStatusTwo)
{
    struct Case { const char* script; const char* lineNumber; };
    for (const Case c : {Case{"click start\nclick card 52\n", "line 2"}, {"rng 1\n", "line 1"}, {"rng -0.1\n", "line 1"},
                         {"rng 0.5 x\n", "line 1"}, {"rng nan\n", "line 1"}, {"tick 5\n", "line 1"},
                         {"tick\n", "line 1"}, {"\n#\njump\n", "line 3"}, {"click card 3x\n", "line 1"},
                         {"key alt+x\n", "line 1"}, {"seed -1\n", "line 1"}, {"click  add now\n", "line 1"}}) {
        SCOPED_TRACE(c.script);
        const Outcome result = replay(c.script);
        EXPECT_EQ(result.status, kMalformedInput);
        EXPECT_NE(result.errors.find(c.lineNumber), std::string::npos) << result.errors;
    }
}

TEST(Replay, ValuesJustBelowOneStillDrawACard)
{
    // 0.9999999999 × 52 is just under 52, so the draw must map to the last card, 51, rather than
    // past the end of the deck.
    const Outcome result = replay("rng 0.9999999999\ntick 1\n");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.lines.back()["state"]["next_card"], 51.0);
}

} // namespace
} // namespace vantor::replay
