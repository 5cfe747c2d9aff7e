/*
 * Pins down the JSON text of records and what reading it back accepts. A record names its stored
 * fields in one Fields method, which serves writing and reading alike; the small structs here
 * cover plain, derived and nested cases. They have no equality of their own, so SameStoredFields
 * compares the written texts, and RoundTrip writes and reads in one go.
 */
#include "core/records/json_data_serializer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/node_types.h"

namespace vorlis {
namespace {

using testing::HasSubstr;

struct Spot {
    float x = 1;

    void Fields(FieldVisitor& visit) { visit("x", x); }
};

struct Piece : RecordClass<Piece> {
    std::string name = "unnamed";
    // Not named in Fields, so it is absent from the text, yet a clone must carry it.
    int notStored = 0;

    void Fields(FieldVisitor& visit) override { visit("name", name); }
};

struct Wheel : RecordClass<Wheel, Piece> {
    int spokes = 3;
    bool driven = false;

    void Fields(FieldVisitor& visit) override {
        // Without this call the name of a wheel would be neither written nor read.
        Piece::Fields(visit);
        visit("spokes", spokes);
        visit("driven", driven);
    }
};

// The tests build no object of this class themselves, so reading must find it by name alone.
// Stranger is a record outside the Piece family, there to be refused.
struct NeverConstructed : RecordClass<NeverConstructed, Piece> {};
struct Stranger : RecordClass<Stranger> {};

struct Cart {
    TypeNode kind = TypeNode::Null;
    std::optional<std::string> title;
    std::optional<Spot> hitch;
    Spot centre;
    std::vector<Spot> outline;
    std::vector<std::unique_ptr<Piece>> pieces;

    void Fields(FieldVisitor& visit) {
        visit("kind", kind);
        visit("title", title);
        visit("hitch", hitch);
        visit("centre", centre);
        visit("outline", outline);
        visit("pieces", pieces);
    }
};

/// Whether two records are of one class and agree in every stored field.
template <class T>
bool SameStoredFields(const T& first, const T& second) {
    return JsonDataSerializer::SerializeToJsonString(first) == JsonDataSerializer::SerializeToJsonString(second);
}

template <class T>
std::unique_ptr<T> RoundTrip(const T& record, JsonStyle style = JsonStyle::Tagged) {
    return JsonDataSerializer::DeserializeJson<T>(JsonDataSerializer::SerializeToJsonString(record, style));
}

TEST(JsonDataSerializer, WritesTheStoredFormatAndReadsBackDerivedClasses) {
    Cart cart;
    cart.kind = TypeNode::Value;
    cart.centre.x = 0.8f;
    cart.pieces.push_back(std::make_unique<Wheel>());
    cart.pieces[0]->name = "\"Колесо\"\n";

    // 0.8f is written as 0.8, not as its longer exact value, and the Wheel in a Piece array
    // carries its own class name.
    EXPECT_EQ(JsonDataSerializer::SerializeToJsonString(cart), R"({
  "$type": "Cart, Assembly-Vorlis",
  "kind": 3,
  "title": null,
  "hitch": null,
  "centre": {
    "$type": "Spot, Assembly-Vorlis",
    "x": 0.8
  },
  "outline": {
    "$type": "Spot[], Assembly-Vorlis",
    "$values": []
  },
  "pieces": {
    "$type": "Piece[], Assembly-Vorlis",
    "$values": [
      {
        "$type": "Wheel, Assembly-Vorlis",
        "name": "\"Колесо\"\n",
        "spokes": 3,
        "driven": false
      }
    ]
  }
})");
    EXPECT_TRUE(SameStoredFields(*RoundTrip(cart), cart));
    EXPECT_FALSE(SameStoredFields(Cart(), cart));
}

TEST(JsonDataSerializer, KeepsDefaultsForMissingMembersAndSkipsUnknownOnes) {
    const auto cart = JsonDataSerializer::DeserializeJson<Cart>(R"({
        "later": [{"$type": "Nonsense"}], "centre": null, "outline": null, "hitch": {},
        "pieces": {"$values": [null, {"name": null, "$type": "NeverConstructed, Assembly-Vorlis"}, {}]}})");

    // Null and missing differ for a text: a null name becomes empty, a missing one keeps
    // 'unnamed'. A null piece is dropped, so three entries give two. An empty object is enough to
    // fill an optional.
    EXPECT_EQ(cart->centre.x, 1);
    EXPECT_TRUE(cart->hitch.has_value());
    ASSERT_EQ(cart->pieces.size(), 2u);
    EXPECT_NE(dynamic_cast<NeverConstructed*>(cart->pieces[0].get()), nullptr);
    EXPECT_EQ(cart->pieces[0]->name, "");
    EXPECT_EQ(cart->pieces[1]->name, "unnamed");
}

TEST(JsonDataSerializer, SaysWhereATextIsWrong) {
    // Opens a second piece and leaves it unfinished; the cases that use it add the rest, so their
    // errors must name index 1.
    const std::string wheel = R"({"pieces": [{}, {"$type": "Wheel, Assembly-Vorlis", )";
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1"},
        {"null", "top level"},
        {"{\n\"kind\": 1,\n}", "line 3"},
        {"{\n\"centre\": {\"x\": 1e39}\n}", "line 2: the number 1e39"},
        {"{\n\"later\": " + std::string(100000, '['), "line 2: nested too deeply"},
        {R"({"$type": "Wheel, Assembly-Vorlis"})", "top level: 'Wheel' is not a kind of Cart"},
        {R"({"$type": "Cart, Elsewhere"})", "top level"},
        {R"({"$type": 4})", "top level"},
        {R"({"kind": 21})", "kind: 21"},
        {R"({"title": 5})", "title: expected a text"},
        {R"({"centre": {"x": "1"}})", "centre.x: expected a number"},
        {R"({"outline": 7})", "outline: expected an array"},
        {R"({"pieces": {"$type": "Spot[], Assembly-Vorlis", "$values": []}})", "pieces: 'Spot'"},
        {R"({"pieces": [{"$type": "Stranger, Assembly-Vorlis"}]})", "pieces[0]: 'Stranger'"},
        {R"({"pieces": [{"$type": "Unheard, Assembly-Vorlis"}]})", "pieces[0]: 'Unheard'"},
        {wheel + R"("spokes": 2147483648}]})", "pieces[1].spokes"},
        {wheel + R"("spokes": 1.5}]})", "pieces[1].spokes"},
        {wheel + R"("driven": null}]})", "pieces[1].driven"},
    };
    for (const auto& [text, where] : cases) {
        try {
            JsonDataSerializer::DeserializeJson<Cart>(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const RecordError& error) {
            EXPECT_THAT(error.what(), HasSubstr(where));
        }
    }
}

TEST(JsonDataSerializer, ReadsBackFloatsOfEveryMagnitudeExactly) {
    constexpr std::uint32_t infinityBits = 0x7f800000;
    // Starts at the smallest subnormal and stops below infinity, 2140 values in all. The odd step
    // changes the low bits of the fraction as well as the exponent.
    for (std::uint32_t bits = 1; bits < infinityBits; bits += 1'000'003) {
        const Spot spot{std::bit_cast<float>(bits)};
        ASSERT_EQ(RoundTrip(spot)->x, spot.x);
    }
}

TEST(JsonDataSerializer, ReadsBackWhatJsonCannotExpress) {
    using Limits = std::numeric_limits<float>;
    Cart cart;
    cart.title = "a\xff";
    cart.outline = {{Limits::quiet_NaN()}, {-Limits::infinity()}};

    const auto read = RoundTrip(cart);

    // The stray byte is not valid UTF-8 and returns as the replacement character. NaN returns as
    // 0, and negative infinity as the lowest finite float.
    EXPECT_EQ(read->title, "a\uFFFD");
    EXPECT_EQ(read->outline[0].x, 0);
    EXPECT_EQ(read->outline[1].x, Limits::lowest());
}

TEST(JsonDataSerializer, WritesPlainJsonInTheUntaggedStyle) {
    Cart cart;
    cart.outline = {{2}, {3}};

    // No dollar sign means neither $type nor $values, so arrays are written bare too.
    EXPECT_THAT(JsonDataSerializer::SerializeToJsonString(cart, JsonStyle::Untagged), testing::Not(HasSubstr("$")));
    EXPECT_TRUE(SameStoredFields(*RoundTrip(cart, JsonStyle::Untagged), cart));
}

TEST(Record, CloneKeepsTheClassAndWhatIsNotStored) {
    Wheel wheel;
    wheel.spokes = 12;
    wheel.notStored = 7;

    const std::unique_ptr<Piece> clone = CloneRecord<Piece>(wheel);

    // The written text carries the class, so this also proves that the clone is still a Wheel
    // though held as a Piece. The text omits notStored, which needs its own check.
    EXPECT_TRUE(SameStoredFields<Piece>(*clone, wheel));
    EXPECT_EQ(clone->notStored, 7);
}

}  // namespace
}  // namespace vorlis
