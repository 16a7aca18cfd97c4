#pragma once

#include "paint/Brush.h"
#include "paint/view/PaintToolView.h"
#include "paint/view/PaintView.h"
#include "support/ClassroomTest.h"

namespace velquo::test {

using rehearsal::Drawing;
using rehearsal::Drawings;
using rehearsal::Drawn;

/// The whole client in a class that looks at the whiteboard, or at a document. Points are in the canvas's units.
class WhiteboardTest : public ClassroomTest {
protected:
    static constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
    static constexpr int DOCUMENT = 40;

    /// The own user may draw.
    WhiteboardTest();

    /// Before entering: the class looks at a white document of three pages instead.
    void showDocument(FileType type, QSize pageSize);
    /// Enters, and waits until the board or the page shows with all of its objects.
    void enterAndLook(const Launch& options = {});
    /// The teacher turns to another page.
    void turnTo(int page);

    [[nodiscard]] std::shared_ptr<PaintView> canvas() const;
    [[nodiscard]] std::shared_ptr<PaintToolView> panel() const;
    [[nodiscard]] QPointF onStage(QPointF point) const { return canvas()->localToGlobal(point); }
    /// The ids of the objects on the canvas, from the bottom up.
    [[nodiscard]] std::vector<int> shownIds() const;
    /// The canvas alone, on white.
    [[nodiscard]] QImage canvasPicture() const;

    // Each of these taps its way through the bars.
    void choose(Brush brush);
    void pickColor(int index);
    void pickSize(int index);
    void undo();
    void redo();
    void clearPage();

    void stroke(QPointF from, QPointF to) { drag(onStage(from), onStage(to)); }
    void write(QPointF point, const QString& text);
    void finishText();
    void deleteSelected();

    /// The drawing commands that the client has sent since the last call.
    std::vector<Drawing> takeSent();
    /// The one object that it has sent since.
    Drawn takeSentObject();

    int fileId = BOARD;

private:
    void tapListItem(const QString& name);
    void openColorBar(const QString& item);
    [[nodiscard]] std::shared_ptr<Node> listItem(const QString& name) const;

    std::size_t sentCount_ = 0;
};

} // namespace velquo::test
