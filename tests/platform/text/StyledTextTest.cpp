/*
 * Checks StyledText::replace against a simpler way to the same result, appending the parts before,
 * inside and after the range to an empty text. Random texts go through several changes in a row,
 * so that runs left behind by one change are the input of the next.
 */
#include "platform/text/StyledText.h"

#include <gtest/gtest.h>

#include <random>

namespace velquo {
namespace {

/// A replacement built anew from its three parts, as appending keeps the runs.
StyledText rebuilt(const StyledText& text, TextRange range, const StyledText& replacement) {
    // Comes first because the cuts below need a begin and an end that lie within the text.
    range = text.clamped(range);
    StyledText result;
    result.append(text, {0, range.begin});
    result.append(replacement, replacement.whole());
    result.append(text, {range.end, text.length()});
    return result;
}

/// Runs of a few letters in one of a few formats, so that neighbours often share one.
StyledText randomText(std::mt19937& random, int maxRuns) {
    const std::vector<TextFormat> formats{{}, {.bold = true}, {.color = 0xFF0000}, {.font = "mark1"}};
    StyledText text;
    for (int run = std::uniform_int_distribution{0, maxRuns}(random); run > 0; --run) {
        const QString letters(std::uniform_int_distribution{1, 3}(random), QChar(u'a' + run % 26));
        text.append(letters, formats[std::uniform_int_distribution<std::size_t>{0, formats.size() - 1}(random)]);
    }
    return text;
}

TEST(StyledText, AReplacementKeepsTheRunsAsBuildingTheTextAnewWould) {
    // The fixed seed draws the same trials on each run, so the numbers in a failure message lead
    // back to it.
    std::mt19937 random{7};
    for (int trial = 0; trial < 5000; ++trial) {
        StyledText text = randomText(random, 8);
        for (int change = 0; change < 4; ++change) {
            // Two independent draws from beyond both ends also give ranges that stick out or run
            // backwards.
            std::uniform_int_distribution position{-2, text.length() + 2};
            const TextRange range{position(random), position(random)};
            const StyledText replacement = randomText(random, 3);
            const StyledText expected = rebuilt(text, range, replacement);
            text.replace(range, replacement);
            ASSERT_EQ(text, expected) << "trial " << trial << ", change " << change;
        }
        // Source and target are one object here. Of 7 characters the first 3 give way to all 7,
        // which makes 11.
        const TextRange range{0, text.length() / 2};
        const StyledText expected = rebuilt(text, range, text);
        text.replace(range, text);
        ASSERT_EQ(text, expected) << "trial " << trial << ", by itself";
    }
}

} // namespace
} // namespace velquo
