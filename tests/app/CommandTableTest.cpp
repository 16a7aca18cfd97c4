/*
 * Compares the commands registered after start-up with a table file in the source tree. Both sides
 * become sorted lines of type string, event class and command class, and the differences are taken
 * in both directions, so a failure prints the missing and the surplus rows by name.
 */
#include "platform/wiring/CommandMap.h"
#include "platform/wiring/Context.h"
#include "support/ClientTest.h"

#include <cxxabi.h>

#include <fstream>

namespace velquo::test {
namespace {

/// A class's name without its namespace; the class of a row that takes any event is "none".
std::string nameOf(std::type_index type) {
    if (type == typeid(Event))
        return "none";
    int status = 0;
    // __cxa_demangle() returns a buffer from malloc(), so free() must release it. `full` points
    // into that buffer, and the result is copied out before it goes.
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free};
    const std::string_view full = status == 0 ? name.get() : type.name();
    // In "velquo::TopTab" the last "::" is at 6, and the text from 8 on is "TopTab".
    return std::string{full.substr(full.rfind("::") + 2)};
}

/// The rows, a line each: type string, event class and command class, apart by tabs.
std::vector<std::string> linesOf(const std::vector<CommandMap::Key>& rows) {
    std::vector<std::string> lines;
    for (const CommandMap::Key& row : rows)
        lines.push_back(std::string{std::string_view{row.type}} + '\t' + nameOf(row.eventClass) + '\t' +
                        nameOf(row.commandClass));
    std::ranges::sort(lines);
    return lines;
}

// A file that cannot be opened gives no lines, and the test then reports the registered rows as
// extra.
std::vector<std::string> expectedLines() {
    std::ifstream file{VELQUO_SOURCE_DIR "/tests/app/command-rows.tsv"};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && !line.starts_with('#'))
            lines.push_back(line);
    std::ranges::sort(lines);
    return lines;
}

using CommandTableTest = ClientTest;

TEST_F(CommandTableTest, HoldsAfterStartUpTheRowsOfTheTableEachWithItsEventClass) {
    launch();
    const auto expected = expectedLines();
    const auto actual = linesOf(context().commandMap().rows());
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::ranges::set_difference(expected, actual, std::back_inserter(missing));
    std::ranges::set_difference(actual, expected, std::back_inserter(extra));
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(extra, testing::IsEmpty());
    // A row added to both the code and the table passes the two checks above but fails here until
    // the number is raised.
    EXPECT_EQ(actual.size(), 259U);
}

} // namespace
} // namespace velquo::test
