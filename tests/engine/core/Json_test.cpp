/*
 * Checks the JSON writer and reader against small described structs: values go out through ToJson,
 * come back through FromJson and are compared both as exact text and field by field. The structs
 * list their fields in Describe, which gives both directions their key names. Failing reads are
 * judged by the lines an ErrorLog collects while it is in scope, and by fields that keep the value
 * they had before. The remaining tests cover the nesting limit, the result of ReadJson, missing
 * files and damaged UTF-8.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "support/ErrorLog.h"

namespace {

// The gap makes number and position differ: Dog is 4 although it stands second, and Rabbit follows
// as 5. A writer that used the position would give 1 for Dog and fail the round trip.
ENGINE_ENUM(Species, int, Cat, Dog = 4, Rabbit)

struct Collar {
    std::string Tag;
    float Length = 0;
    static void Describe(engine::ClassBuilder<Collar>& c) {
        c.Field<&Collar::Tag>("Tag").Field<&Collar::Length>("Length");
    }
    // Lets the round-trip test compare a whole Collar taken from the map in one step.
    bool operator==(const Collar&) const = default;
};

// Holds one field of each kind the serializer is tested with: numbers of several widths, text, an
// enum, a vector, a colour, nested lists, maps keyed by enum and by string, and two kinds of value
// that may be absent.
struct PetRecord {
    bool Adopted = false;
    int Age = 0;
    std::int64_t Coins = 0;
    std::uint64_t Id = 0;
    float Weight = 0;
    double Since = 0;
    std::string Name;
    Species Kind = Species::Cat;
    glm::vec3 Home{0};
    engine::Color Coat;
    std::vector<std::vector<int>> Grid;
    tsl::ordered_map<Species, int> Counts;
    tsl::ordered_map<std::string, Collar> Collars;
    std::optional<Collar> Spare;
    engine::Shared<Collar> Worn;

    // The order of these calls is the order of the keys in the expected text below, so moving a
    // line here changes the output.
    static void Describe(engine::ClassBuilder<PetRecord>& c) {
        c.Field<&PetRecord::Adopted>("Adopted")
            .Field<&PetRecord::Age>("Age")
            .Field<&PetRecord::Coins>("Coins")
            .Field<&PetRecord::Id>("Id")
            .Field<&PetRecord::Weight>("Weight")
            .Field<&PetRecord::Since>("Since")
            .Field<&PetRecord::Name>("Name")
            .Field<&PetRecord::Kind>("Kind")
            .Field<&PetRecord::Home>("Home")
            .Field<&PetRecord::Coat>("Coat")
            .Field<&PetRecord::Grid>("Grid")
            .Field<&PetRecord::Counts>("Counts")
            .Field<&PetRecord::Collars>("Collars")
            .Field<&PetRecord::Spare>("Spare")
            .Field<&PetRecord::Worn>("Worn");
    }
};

struct Wallet {
    int Coins = 0;
    static void Describe(engine::ClassBuilder<Wallet>& c) { c.Field<&Wallet::Coins>("Coins"); }
};
// Wallet, Location and Progress nest inside one another, so an error deep inside has a path of
// several steps to report, such as /Locations/Location1/Coins.
struct Location {
    Wallet Location1;
    static void Describe(engine::ClassBuilder<Location>& c) { c.Field<&Location::Location1>("Location1"); }
};
struct Progress {
    Location Locations;
    float Speed = 1;
    engine::Color Tint;
    static void Describe(engine::ClassBuilder<Progress>& c) {
        c.Field<&Progress::Locations>("Locations").Field<&Progress::Speed>("Speed").Field<&Progress::Tint>("Tint");
    }
};

struct FloatBox {
    float V = 0;
    double D = 0;
    static void Describe(engine::ClassBuilder<FloatBox>& c) { c.Field<&FloatBox::V>("V").Field<&FloatBox::D>("D"); }
};

TEST(Json, FloatsUseTheirShortestRoundTripText) {
    struct Case {
        float Value;
        const char* Text;
    };
    // The cases sit where formatting is easily wrong: whole numbers must keep ".0", 16777216 (2 to
    // the 24th) must not turn into an exponent, and the largest and smallest normal floats need
    // every digit shown to read back exactly.
    const Case cases[] = {{12.0f, "12.0"},
                          {0.1f, "0.1"},
                          {1e-05f, "1e-05"},
                          {3.4028235e+38f, "3.4028235e+38"},
                          {-0.0f, "-0.0"},
                          {16777216.0f, "16777216.0"},
                          {0.3f, "0.3"},
                          {-2.5f, "-2.5"},
                          {1.17549435e-38f, "1.1754944e-38"}};
    for (const auto& c : cases) {
        FloatBox box{c.Value, 0};
        // An indent of -1 puts everything on one line without spaces, which keeps the expected
        // text short.
        std::string json = engine::ToJson(box, {-1});
        EXPECT_EQ(json, std::string("{\"V\":") + c.Text + ",\"D\":0.0}") << c.Text;
        FloatBox back{};
        ASSERT_TRUE(engine::FromJson(json, back));
        // Since -0.0 == 0.0 is true, the equality check below would not notice a lost minus sign;
        // the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(back.V), std::signbit(c.Value));
        EXPECT_EQ(back.V, c.Value) << c.Text;
    }
    EXPECT_EQ(engine::FormatDouble(0.1), "0.1");
    EXPECT_EQ(engine::FormatDouble(1e300), "1e+300");
}

TEST(Json, NonFiniteNumbersAreWrittenAsZeroWithAWarning) {
    support::ErrorLog log;
    FloatBox box{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    EXPECT_EQ(engine::ToJson(box, {-1}, "progress.bin"), "{\"V\":0.0,\"D\":0.0}");
    // Each field gives its own warning, one for the NaN in V and one for the infinity in D.
    ASSERT_EQ(log.Warnings.size(), 2u);
    EXPECT_EQ(log.Warnings[0], "[Data] progress.bin: /V: not a finite number, written as 0");
}

TEST(Json, RecordRoundTripsWithEveryKindOfField) {
    engine::Palette::Set("coral", engine::Color::FromHex(0xFF8A70));
    PetRecord pet;
    pet.Adopted = true;
    pet.Age = -3;
    // The largest 64-bit values need more than the 53 bits a double holds exactly, so they survive
    // only if neither direction passes them through a double.
    pet.Coins = std::numeric_limits<std::int64_t>::max();
    pet.Id = std::numeric_limits<std::uint64_t>::max();
    pet.Weight = 4.2f;
    pet.Since = 1234567.125;
    pet.Name = "Mürr \"the\" cat\n\x01";
    pet.Kind = Species::Dog;
    pet.Home = {1, 2.5f, -3};
    // Half opacity is 0.5 * 255 = 127.5, which is rounded to 128 and so appears as the final 80 in
    // "#FF8A7080".
    pet.Coat = engine::Color::FromHex(0xFF8A70, 0.5f);
    pet.Grid = {{1, 2}, {}, {3}};
    // Rabbit (5) goes in before Cat (0), and "zeta" before "alpha", so output sorted by key or by
    // value would not match. The enum keys are written as names, although the Kind field is
    // written as the number 4.
    pet.Counts.insert({Species::Rabbit, 2});
    pet.Counts.insert({Species::Cat, 7});
    pet.Collars.insert({"zeta", {"Z", 1}});
    pet.Collars.insert({"alpha", {"A", 0.5f}});

    const std::string expected = R"({
  "Adopted": true,
  "Age": -3,
  "Coins": 9223372036854775807,
  "Id": 18446744073709551615,
  "Weight": 4.2,
  "Since": 1234567.125,
  "Name": "Mürr \"the\" cat\n\u0001",
  "Kind": 4,
  "Home": {
    "x": 1.0,
    "y": 2.5,
    "z": -3.0
  },
  "Coat": "#FF8A7080",
  "Grid": [
    [
      1,
      2
    ],
    [],
    [
      3
    ]
  ],
  "Counts": {
    "Rabbit": 2,
    "Cat": 7
  },
  "Collars": {
    "zeta": {
      "Tag": "Z",
      "Length": 1.0
    },
    "alpha": {
      "Tag": "A",
      "Length": 0.5
    }
  },
  "Spare": null,
  "Worn": null
})";
    std::string json = engine::ToJson(pet);
    EXPECT_EQ(json, expected);

    PetRecord back;
    // Both are filled beforehand so that the null in the text has something to clear; on a fresh
    // record the checks would pass even if null were ignored.
    back.Spare = Collar{"old", 1};
    back.Worn = engine::MakeShared<Collar>();
    ASSERT_TRUE(engine::FromJson(json, back));
    EXPECT_EQ(back.Coins, pet.Coins);
    EXPECT_EQ(back.Id, pet.Id);
    EXPECT_EQ(back.Name, pet.Name);
    EXPECT_EQ(back.Kind, Species::Dog);
    EXPECT_EQ(back.Grid, pet.Grid);
    EXPECT_EQ(back.Counts.begin()->first, Species::Rabbit);
    EXPECT_EQ(back.Collars.begin()->first, "zeta");
    EXPECT_EQ(back.Collars.at("alpha"), (Collar{"A", 0.5f}));
    EXPECT_FALSE(back.Spare.has_value());
    EXPECT_FALSE(back.Worn);
    // Writing the copy again also covers the fields not compared one by one above, such as Weight,
    // Home and Coat.
    EXPECT_EQ(engine::ToJson(back), expected);

    // Present optional and shared values, enums by name.
    pet.Spare = Collar{"S", 2};
    pet.Worn = engine::MakeShared<Collar>(Collar{"W", 3});
    // With these options Kind is written as "Dog" instead of 4, and the read below takes the name
    // without being given any options.
    std::string named = engine::ToJson(pet, {-1, true, true});
    EXPECT_NE(named.find(R"("Kind":"Dog")"), std::string::npos);
    EXPECT_NE(named.find(R"("Spare":{"Tag":"S","Length":2.0},"Worn":{"Tag":"W","Length":3.0})"), std::string::npos);
    PetRecord again;
    ASSERT_TRUE(engine::FromJson(named, again));
    EXPECT_EQ(again.Kind, Species::Dog);
    ASSERT_TRUE(again.Spare && again.Worn);
    EXPECT_EQ(again.Worn->Tag, "W");
}

TEST(Json, WholeNumbersAreExactAndFractionsAreNotIntegers) {
    support::ErrorLog log;
    struct Case {
        const char* Text;
        std::int64_t Expected;
        bool Ok;
    };
    // 9007199254740993 is 2 to the 53rd plus 1, the first whole number a double cannot hold, so it
    // shows that integers are read directly. 12.0 counts as whole and 12.5 does not.
    // 9223372036854775808 is one more than the largest signed 64-bit value and must be refused,
    // not wrapped.
    const Case cases[] = {{R"({"Coins": -9223372036854775808})", std::numeric_limits<std::int64_t>::min(), true},
                          {R"({"Coins": 9007199254740993})", 9007199254740993, true},
                          {R"({"Coins": 12.0})", 12, true},
                          {R"({"Coins": 12.5})", 7, false},
                          {R"({"Coins": 9223372036854775808})", 7, false},
                          {R"({"Coins": 1e30})", 7, false}};
    for (const auto& c : cases) {
        PetRecord pet;
        // 7 appears in none of the texts, so finding it afterwards proves that a refused number
        // left the field alone.
        pet.Coins = 7;
        log.Lines.clear();
        EXPECT_EQ(engine::FromJson(c.Text, pet, {}, "pet.json"), c.Ok) << c.Text;
        EXPECT_EQ(pet.Coins, c.Expected) << c.Text;
        EXPECT_EQ(log.Lines.size(), c.Ok ? 0u : 1u) << c.Text;
    }
    PetRecord pet;
    // Valid numbers that do not fit the field are refused too: 3000000000 exceeds the 2147483647
    // of a 32-bit int, and 1e39 exceeds the largest float, about 3.4e38, though a double could
    // hold it.
    EXPECT_FALSE(engine::FromJson(R"({"Age": 3000000000})", pet));
    EXPECT_FALSE(engine::FromJson(R"({"Weight": 1e39})", pet));
    EXPECT_EQ(pet.Weight, 0.0f);
}

TEST(Json, StrictReadsRefuseUnknownKeysAndTolerantReadsSkipThem) {
    support::ErrorLog log;
    const char* text = R"({"Locations": {"Location1": {"Coins": 5, "Gems": 2}}, "Speed": 2})";
    Progress strict;
    // A strict read returns false for the unknown key but still fills the rest: Speed comes after
    // Gems in the text and is 2 all the same.
    EXPECT_FALSE(engine::FromJson(text, strict, engine::JsonOptions::Data(), "progress.json"));
    EXPECT_EQ(strict.Locations.Location1.Coins, 5);
    EXPECT_EQ(strict.Speed, 2.0f);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"[Data] progress.json: /Locations/Location1/Gems: unknown key"}));

    log.Lines.clear();
    Progress tolerant;
    EXPECT_TRUE(engine::FromJson(text, tolerant, engine::JsonOptions::Save(), "progress.bin"));
    EXPECT_EQ(tolerant.Locations.Location1.Coins, 5);
    EXPECT_TRUE(log.Lines.empty());
}

TEST(Json, EachBadInputGivesOneLineNamingTheFileAndPlace) {
    // 64 levels are allowed, so the 65th bracket is the first one too many and the message names
    // byte 65, counting from 1.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    struct Case {
        std::string Text;
        std::string Error;
    };
    // Texts that do not parse are placed by byte, while wrong values are placed by path. The
    // cut-off text is 20 bytes long, so its error is at byte 21, just past the end; for the empty
    // text that is byte 1.
    const std::vector<Case> cases = {
        {R"({"Locations": {"Location1": {"Coins": "many"}}})",
         "[Data] progress.bin: /Locations/Location1/Coins: expected a number"},
        {R"({"Locations": {"Location1": [1]}})", "[Data] progress.bin: /Locations/Location1: expected an object"},
        {R"({"Speed": true})", "[Data] progress.bin: /Speed: expected a number"},
        {R"({"Tint": 5})", "[Data] progress.bin: /Tint: expected a colour name or #RRGGBB"},
        {R"({"Tint": "mauve"})", "[Data] progress.bin: /Tint: unknown colour \"mauve\""},
        {R"([1, 2])", "[Data] progress.bin: /: expected an object"},
        {R"({"Locations": {"Loca)", "[Data] progress.bin: byte 21: not valid JSON: "},
        {"", "[Data] progress.bin: byte 1: not valid JSON: "},
        {R"({"Speed": 1e999})", "[Data] progress.bin: not valid JSON: "},
        {deep, "[Data] progress.bin: byte 65: nested deeper than 64 levels"},
        {R"({"Oops": 1})", "[Data] progress.bin: /Oops: unknown key"},
    };
    for (const auto& c : cases) {
        support::ErrorLog log;
        Progress progress;
        // No case holds a usable value for Coins, so this 3 must survive each failed read.
        progress.Locations.Location1.Coins = 3;
        EXPECT_FALSE(engine::FromJson(c.Text, progress, {}, "progress.bin"));
        ASSERT_EQ(log.Lines.size(), 1u) << c.Text.substr(0, 60);
        // Only the start is compared, because after "not valid JSON: " comes the parser's own
        // wording.
        EXPECT_EQ(log.Lines[0].substr(0, c.Error.size()), c.Error);
        EXPECT_EQ(progress.Locations.Location1.Coins, 3);
    }
}

TEST(Json, NestingIsCountedOutsideStringsOnly) {
    const auto npos = std::string_view::npos;
    struct Case {
        std::string Text;
        std::size_t Offset;
    };
    // With a limit of 2 the third open bracket is reported, counting offsets from 0. Brackets
    // inside strings do not count, even after an escaped quote. In the fourth text the escaped
    // backslash does not hide the closing quote, so the brackets at 0, 7 and 8 count and the
    // answer is 8.
    const std::vector<Case> cases = {
        {"[[1], {\"a\": 2}]", npos},
        {"[[[", 2},
        {R"(["[[[[", "\"[[[", {"k]": 1}])", npos},
        {R"(["\\", [[[]]]])", 8},
        {"]]][[", npos},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FindNestingPastLimit(c.Text, 2), c.Offset) << c.Text;
    // Exactly 64 levels still pass under the default limit.
    const std::string limit = std::string(64, '[') + std::string(64, ']');
    EXPECT_EQ(engine::FindNestingPastLimit(limit), npos);
}

TEST(Json, ReadsTellATextThatDidNotParseFromWrongFields) {
    support::ErrorLog log;
    Progress progress;
    auto read = [&](std::string_view text) {
        // The result converts to true only for a read without errors; Parsed and Errors tell a
        // caller which kind of failure it was.
        return engine::ReadJson(text, [&](engine::Archive& a) { engine::Serialize(a, progress); }, {}, "p.json");
    };
    auto broken = read("{");
    EXPECT_FALSE(broken.Parsed);
    // Two wrong fields give two errors, so reading goes on after the first one.
    auto wrong = read(R"({"Speed": "x", "Tint": 1})");
    EXPECT_TRUE(wrong.Parsed);
    EXPECT_EQ(wrong.Errors, 2);
    EXPECT_TRUE(read(R"({"Speed": 3})"));
}

TEST(Json, MissingFileIsOneError) {
    support::ErrorLog log;
    Progress progress;
    // The first argument is the path that is opened and the last is the name used in messages, so
    // the log shows only the latter.
    EXPECT_FALSE(engine::FromJsonFile("/nonexistent/progress.bin", progress, {}, "progress.bin"));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"[Data] progress.bin: cannot read the file"}));
}

TEST(Json, BrokenUtf8IsReplacedSoTheFileStaysReadable) {
    PetRecord pet;
    // C3 announces a two-byte character, but "(" cannot be its second byte. Only the C3 becomes
    // U+FFFD (EF BF BD); the bracket and the valid four-byte character after it stay as they are.
    pet.Name = "a\xC3(b\xF0\x9F\x90\xB1";
    std::string json = engine::ToJson(pet, {-1});
    PetRecord back;
    ASSERT_TRUE(engine::FromJson(json, back));
    EXPECT_EQ(back.Name, "a\xEF\xBF\xBD(b\xF0\x9F\x90\xB1");
}

}  // namespace
