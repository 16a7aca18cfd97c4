#pragma once

#include "support/StageTest.h"

namespace velquo::test {

inline constexpr QSize SIZE_CLASS_1{1024, 768};
inline constexpr QSize SIZE_CLASS_2{2048, 1536};

/// Sets the size class and the layouts for a stage, and loads the real skins, data files and texts from the built
/// application folder. All of it is forgotten again at the end.
class LoadedAssets {
public:
    explicit LoadedAssets(Stage& stage, const QString& language = "en");
    LoadedAssets(const LoadedAssets&) = delete;
    LoadedAssets& operator=(const LoadedAssets&) = delete;
    ~LoadedAssets();
};

/// The text of a file of the built application folder.
QString appFileText(const QString& path);

/// An empty stage on which views can be built from the real skins and texts.
class SkinnedTest : public StageTest {
protected:
    explicit SkinnedTest(QSize screen = SIZE_CLASS_1, const QString& language = "en")
        : StageTest(screen), assets_(*stage, language) {}
    ~SkinnedTest() override { stage->removeChildren(); }

private:
    LoadedAssets assets_;
};

/// A `SkinnedTest` for `TEST_P`, instantiated with `bothSizeClasses()`.
class SizeClassTest : public SkinnedTest, public testing::WithParamInterface<QSize> {
protected:
    SizeClassTest() : SkinnedTest(GetParam()) {}
};

inline auto bothSizeClasses() {
    return testing::Values(SIZE_CLASS_1, SIZE_CLASS_2);
}

} // namespace velquo::test
