// What a command gives back, as text.
#include "core/base/Outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(OutcomeText, JoinsLinesWithNewline) {
    struct Case {
        std::vector<std::string> lines;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""}, {{"年龄：34岁"}, "年龄：34岁"}, {{"a", "", "b"}, "a\n\nb"}, {{"a", ""}, "a\n"}, {{""}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome::Lines(c.lines).Text(), c.text);
}

} // namespace
} // namespace orvane
