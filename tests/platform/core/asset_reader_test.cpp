// The checked reader: every number that does not fit its field is one problem at its JSON pointer.
#include "core/asset_reader.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::AssetReader;
using engine::Json;

TEST(AssetReader, NumbersOutOfTheirFieldsRangeAreProblemsAtTheirPointer) {
    struct Case {
        const char* json;
        int min, max;
        const char* message;  // empty: read cleanly
        int value;
    };
    // 1e10 is refused just like 2.5, though its value is whole. The two 64-bit extremes guard
    // against narrowing: cut to 32 bits they would become -1 and 0, which look like ordinary
    // values.
    const Case ints[] = {
        {"7", INT_MIN, INT_MAX, "", 7},
        {"-2147483648", INT_MIN, INT_MAX, "", INT_MIN},
        {"1e10", INT_MIN, INT_MAX, "expected a whole number", 0},
        {"2.5", INT_MIN, INT_MAX, "expected a whole number", 0},
        {"2147483648", INT_MIN, INT_MAX, "the number 2147483648 does not fit a whole number field", 0},
        {"18446744073709551615", INT_MIN, INT_MAX, "the number 18446744073709551615 does not fit", 0},
        {"-9223372036854775808", INT_MIN, INT_MAX, "the number -9223372036854775808 does not fit", 0},
        {"-1", 0, 100, "expected a whole number from 0 to 100, not -1", 0},
        {"101", 0, 100, "expected a whole number from 0 to 100, not 101", 0},
        {"0", 1, 100, "expected a whole number from 1 to 100, not 0", 0},
        {"\"3\"", INT_MIN, INT_MAX, "expected a whole number", 0},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.json);
        // A new reader for each row, so a problem from one cannot show up in the next.
        AssetReader r("f.json");
        int v = 0;
        bool ok = r.integer(Json::parse(c.json), "/count", v, c.min, c.max);
        // The first character of an empty message is 0, so such a row expects success. The value
        // column is compared only then.
        EXPECT_EQ(ok, *c.message == 0);
        if (ok) EXPECT_EQ(v, c.value);
        else EXPECT_NE(r.error().find(std::string("f.json at /count: ") + c.message), std::string::npos) << r.error();
    }

    // The first two are finite as doubles but beyond a float's largest value, about 3.4e38; the
    // others are not numbers.
    const char* badFloats[] = {"1e300", "-1e39", "true", "[1]"};
    for (const char* text : badFloats) {
        AssetReader r("f.json");
        float x = 0;
        EXPECT_FALSE(r.number(Json::parse(text), "/speed", x)) << text;
        EXPECT_TRUE(r.error().starts_with("f.json at /speed: ")) << r.error();
    }
    AssetReader r("f.json");
    float x = 0;
    // Just below the float limit, so it must still be accepted.
    EXPECT_TRUE(r.number(Json::parse("3.4e38"), "/speed", x));
    EXPECT_FALSE(r.failed());
}

TEST(AssetReader, KeepsEveryProblemAndEscapesPointers) {
    std::vector<std::string> sink;
    AssetReader r("f.json", &sink);
    Json j = Json::parse(R"({"a/b~c": 1, "ok": 2})");
    EXPECT_FALSE(r.object(j, "", {"ok"}));
    std::string s;
    // A failed key check does not stop the reader: this second problem is added after the first.
    EXPECT_FALSE(r.string(j["ok"], AssetReader::at("", "ok"), s));
    ASSERT_EQ(r.problems().size(), 2u);
    // In a JSON pointer "~" becomes "~0" and "/" becomes "~1", so a/b~c turns into a~1b~0c. With
    // two problems held, error() gives the first.
    EXPECT_EQ(r.error(), "f.json at /a~1b~0c: unknown key \"a/b~c\"");
    EXPECT_EQ(r.problems()[1], "f.json at /ok: expected a string");
    EXPECT_EQ(sink, r.problems());
}

}  // namespace
