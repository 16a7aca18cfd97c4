#pragma once

#include "rehearsal/StandInServer.h"
#include "service/constants/FileConstants.h"
#include "service/constants/PaintConstants.h"

#include <QList>
#include <QPointF>

namespace velquo::rehearsal {

/// A drawn object as it travels.
struct Drawn {
    /// Reads the next object of a payload.
    static Drawn read(PayloadReader& in);
    [[nodiscard]] Payload record() const;

    int id = 1;
    PaintToolType type = PaintToolType::FREE_DRAW;
    PaintConst action = PaintConst::ADD;
    /// The track of a free line, or the start and the end of a shape.
    QList<QPointF> points{};
    QPointF position{};
    QString text{};
    int color = 0xFF0000;
    int thickness = 4;
    int alphaPercent = 100;
};

/// One drawing command.
struct Drawing {
    static Drawing read(const Message& message);
    [[nodiscard]] Payload payload() const;

    int fileId = FilePaintConstant::BLACKBOARD_FILE_ID;
    int page = 0;
    int frame = -1;
    PaintOperation operation = PaintOperation::DO;
    std::vector<Drawn> objects{};
};

/// Teaches a stand-in server to keep drawing commands by room, file and page, and to hand them out on request.
class Drawings {
public:
    static constexpr MessageId LIVE{3, 1}, STORED_COMMANDS{3, 3}, CLEAR{3, 4};

    explicit Drawings(StandInServer& server);

    /// Draws or clears as a user who is no real client.
    void draw(int userId, const Drawing& drawing, int roomId = 1);
    void clear(int userId, int fileId, int page, int roomId = 1);

private:
    /// Room, file and page.
    using Place = std::tuple<int, int, int>;

    static Place placeOf(const Message& message);
    void onDraw(const Message& message);
    void onClear(const Message& message);
    [[nodiscard]] Message storedCommands(const Message& request);

    StandInServer& server_;
    std::map<Place, std::vector<Payload>> commands_;
};

} // namespace velquo::rehearsal
