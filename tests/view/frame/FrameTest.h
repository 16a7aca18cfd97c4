#pragma once

#include "kxlibrary/mui/KxButton.h"
#include "support/ClassroomTest.h"
#include "support/ShownTexts.h"
#include "ui/VqLabel.h"

namespace velquo::test {

/// The whole client, worked by touching what shows.
template <typename Base>
class FrameTestOn : public Base {
protected:
    void tapText(const QString& text) { this->tap(shownText(*this->stage, text)); }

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
