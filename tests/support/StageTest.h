#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace velquo::test {

/// Plays the user in front of a stage. Every action ends with what it posted having run.
class StageDriver {
public:
    explicit StageDriver(std::shared_ptr<Stage> stage) : stage(std::move(stage)) {}

    /// Steps the frozen clock.
    void advance(Seconds time);

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void tap(QPointF point);
    /// Taps the middle of the node, whatever lies there.
    void tap(const std::shared_ptr<Node>& node) { tap(centreOf(*node)); }
    void drag(QPointF from, QPointF to, int steps = 8);

    /// One key for each character; a line feed is Enter.
    void type(const QString& text);
    void pressKey(int keyCode, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

    /// The stage as it looks now.
    QImage picture();
    Rgb pixel(QPointF point);
    /// Saves the picture as `name`.png in the folder that VELQUO_PICTURES names; does nothing without it.
    void savePicture(const QString& name);

    /// The first node of a class on the stage, parents before children; null when there is none.
    template <typename T>
    std::shared_ptr<T> find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> findAll() const {
        return findAllIn<T>(*stage);
    }

    template <typename T>
    static std::vector<std::shared_ptr<T>> findAllIn(const Node& root) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : root.children()) {
            if (auto match = std::dynamic_pointer_cast<T>(child))
                found.push_back(std::move(match));
            std::ranges::move(findAllIn<T>(*child), std::back_inserter(found));
        }
        return found;
    }

    static QPointF centreOf(const Node& node) { return node.localToGlobal(node.localBounds().center()); }
    [[nodiscard]] bool isOnScreen(QPointF point) const { return QRectF(QPointF{}, stage->size()).contains(point); }
    /// Whether the node is on a stage, and it and all its ancestors are visible.
    static bool isShown(const Node& node);

    std::shared_ptr<Stage> stage;
};

/// A white off-screen stage and a frozen clock.
class StageTest : public testing::Test, public StageDriver {
protected:
    explicit StageTest(QSize size = {1024, 768}) : StageDriver(make<Stage>(size)) { Clock::freeze(); }
};

/// A sprite filled with one rectangle.
std::shared_ptr<Sprite> makeBox(const QRectF& rect, Rgb color = 0xFF0000, double alpha = 1);

/// The largest difference of any colour channel of any pixel; 255 for pictures of different sizes.
int maxDifference(const QImage& first, const QImage& second);

} // namespace velquo::test
