/*
 * Checks the JSON layer from three sides: reading fields, writing records and refusing bad input.
 * A FieldReader does not stop at a wrong field; it returns a default and keeps an error, so
 * callers read what they need and then ask ok().
 */
#include <gtest/gtest.h>

#include "platform/Json.h"

namespace tavik {
namespace {

TEST(Json, AbsentNullAndEmptyTextsStayApart) {
    auto value = json::parse(R"({"a":"","b":null,"n":3,"flag":true})");
    ASSERT_TRUE(value);
    json::FieldReader r(*value);
    EXPECT_EQ(r.text("a"), std::optional<std::string>(""));
    EXPECT_EQ(r.text("b"), std::nullopt);
    EXPECT_EQ(r.text("missing"), std::nullopt);
    EXPECT_EQ(r.integer("n"), 3);
    // An absent integer reads as 0 and leaves ok() true; only a wrong type counts as an error.
    EXPECT_EQ(r.integer("missing"), 0);
    EXPECT_TRUE(r.boolean("flag"));
    EXPECT_FALSE(r.boolean("missing"));
    EXPECT_TRUE(r.ok());
}

TEST(Json, WrongTypesAreNotedWithTheField) {
    enum Read { Text, Integer, Integers };
    struct Case {
        const char* text;
        Read read;
        const char* expectedError;
    };
    // 1.5 is refused, not rounded. 4294967296 is 2^32: an integer, but too large for the field,
    // hence its own message.
    const Case cases[] = {
        {R"({"x":5})", Text, "field x is not a text"},
        {R"({"x":"5"})", Integer, "field x is not an integer"},
        {R"({"x":1.5})", Integer, "field x is not an integer"},
        {R"({"x":4294967296})", Integer, "field x is out of range"},
        {R"({"x":[1,"a"]})", Integers, "field x holds an entry that is not an integer"},
        {R"({"x":{}})", Integers, "field x is not a list"},
    };
    for (const auto& c : cases) {
        auto value = json::parse(c.text);
        ASSERT_TRUE(value) << c.text;
        json::FieldReader r(*value);
        switch (c.read) {
        case Text:
            EXPECT_EQ(r.text("x"), std::nullopt);
            break;
        case Integer:
            EXPECT_EQ(r.integer("x"), 0);
            break;
        case Integers:
            // One bad entry empties the whole list; the valid 1 before "a" is not kept.
            EXPECT_TRUE(r.integers("x").empty());
            break;
        }
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error(), c.expectedError) << c.text;
    }
    // The error is there from the start, before a field is read.
    json::FieldReader notObject(json::Value::array());
    EXPECT_FALSE(notObject.isObject());
    EXPECT_EQ(notObject.error(), "not a JSON object");
}

// The keys are deliberately not alphabetical: a writer that sorts them would put Gender before
// Name.
TEST(Json, OrderedWriterKeepsDeclaredKeyOrder) {
    json::Ordered record;
    record["Name"] = "A";
    record["Gender"] = "COWOK";
    record["Stats"] = {50, 50};
    EXPECT_EQ(record.dump(), R"({"Name":"A","Gender":"COWOK","Stats":[50,50]})");
}

TEST(Json, HostileInputIsAnErrorNotACrash) {
    // The text is also unterminated, so the message is checked to prove that depth was the reason
    // for the refusal.
    std::string deep(100000, '[');
    std::string error;
    EXPECT_FALSE(json::parse(deep, &error));
    EXPECT_NE(error.find("nesting depth"), std::string::npos);

    json::Limits small;
    // The text below is valid JSON of 17 bytes, so only the size limit can refuse it.
    small.maxBytes = 8;
    EXPECT_FALSE(json::parse(R"({"a":"long text"})", &error, small));
    EXPECT_NE(error.find("over the limit"), std::string::npos);

    EXPECT_FALSE(json::parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    // Brackets inside strings do not count as nesting.
    EXPECT_EQ(json::nestingDepth(R"({"a":"[[[[{{{{"})"), 1);
}

} // namespace
} // namespace tavik
