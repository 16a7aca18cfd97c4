#pragma once

#include "kxlibrary/mui/KxButton.h"
#include "support/ClassroomTest.h"
#include "ui/VqLabel.h"

namespace velquo::test {

/// The whole client, worked by touching what shows.
template <typename Base>
class FrameTestOn : public Base {
protected:
    /// The texts of the labels that show below a node, in the order of the tree.
    static QStringList shownTexts(const Node& root) {
        QStringList texts;
        for (const auto& label : StageDriver::findAllIn<KxLabel>(root)) {
            if (StageDriver::isShown(*label) && !label->text().isEmpty())
                texts.append(label->text());
        }
        return texts;
    }

    void tapText(const QString& text) {
        for (const auto& label : this->template findAll<KxLabel>()) {
            if (StageDriver::isShown(*label) && label->text() == text)
                return this->tap(label);
        }
        FAIL() << "No label shows " << qPrintable(text);
    }

    /// The buttons of the top bar, by their middles in size class 1.
    static constexpr QPointF DRAWINGS_BUTTON{844, 32};
    static constexpr QPointF CHAT_BUTTON{894, 32};
    static constexpr QPointF EXIT_BUTTON{944, 32};
    static constexpr QPointF FULL_SCREEN_BUTTON{994, 32};
    static constexpr QPointF USER_LIST_BUTTON{25, 84};
};

using FrameTest = FrameTestOn<ClientTest>;
using LiveFrameTest = FrameTestOn<ClassroomTest>;

} // namespace velquo::test
