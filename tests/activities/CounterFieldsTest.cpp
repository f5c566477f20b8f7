// The counters of the pet bath and the teeth that a scene file may start: one past the int's
// end ran into undefined behaviour at the first contact, and one past its target never
// completed the step. --check-content refuses either, naming the file, the object and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modules.h"
#include "engine/content/Content.h"
#include "support/ContentFixture.h"

namespace lullwick::test {
namespace {

TEST(CounterFields, OutOfRangeStartsAreContentErrors) {
    struct Case {
        const char* type;
        const char* field;
        const char* value;
        const char* reported;  // nullptr: accepted
    };
    const Case cases[] = {
        {"WaterDropCollider", "_countTotalCollide", "2147483647", "2147483647 is outside 0 to 27"},
        {"WaterDropCollider", "_StarTime", "-1", "-1 is outside 0 to 3"},
        {"SoapCollider", "_CountTrigger", "2147483647", "is outside 0 to 67"},
        {"MouthCollider", "_CountBrush", "2147483647", "is outside 0 to 89"},
        {"MouthCollider", "_GivenCoin", "10", "10 is outside 0 to 9"},
        {"MouthCollider", "_bubblesoud", "3", nullptr},  // pops at 3
        {"BathroomManager", "_CountMite", "2147483647", "is outside 0 to 5"},
        {"BathroomManager", "_CountMite", "5", nullptr},
    };
    RegisterAllTypes();
    for (const Case& c : cases) {
        const std::string scene = std::string(R"({"objects": [{"name": "A", "components": [{"type": ")") +
                                  c.type + R"(", ")" + c.field + R"(": )" + c.value + "}]}]}";
        TempContent dir({{"build.json", R"({"scenes": ["Bad"]})"}, {"scenes/Bad.json", scene}});
        auto errors = Content::Open(dir.Root())->CheckAll();
        const std::string where = std::string("scenes/Bad.json: object 'A': ") + c.type + "." + c.field;
        if (c.reported == nullptr) {
            for (const std::string& e : errors)
                EXPECT_EQ(e.find(where), std::string::npos) << e;
            continue;
        }
        bool found = false;
        for (const std::string& e : errors)
            found = found || (e.find(where) != std::string::npos && e.find(c.reported) != std::string::npos);
        EXPECT_TRUE(found) << c.field << " = " << c.value << ": " << ::testing::PrintToString(errors);
    }
}

}  // namespace
}  // namespace lullwick::test
