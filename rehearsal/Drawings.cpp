#include "rehearsal/Drawings.h"

namespace velquo::rehearsal {
namespace {

bool hasTwoPoints(PaintToolType type) {
    using enum PaintToolType;
    return std::ranges::count(std::array{LINE, RECTANGE, CIRCLE, ECLIPESE, ARROW, FOLLOW_FRAME, AREA_COVER}, type) > 0;
}

QPointF readPoint(PayloadReader& in) {
    // The braces fix the order of the two reads, x before y; arguments in parentheses could run
    // either way round.
    return QPointF{in.f32(), in.f32()};
}

} // namespace

// Only a free line tells how many points follow. A shape must therefore hold exactly two and any
// other type none, or `read` loses its place in the payload.
Payload Drawn::record() const {
    const int creator = 0, secondIdWord = 0, rotation = 0, lineStyle = 1, fillColor = 0, width = 0, height = 0;
    Payload out;
    out.i32(creator).i32(id).i32(secondIdWord).f32(rotation);
    out.i32(color).i8(lineStyle).i8(thickness).i32(alphaPercent).i32(fillColor);
    out.i8(codeOf(type)).flag(false).f32(position.x()).f32(position.y()).f32(width).f32(height).i32(codeOf(action));
    if (type == PaintToolType::TEXT)
        out.utf(text);
    if (type == PaintToolType::FREE_DRAW)
        out.i32(points.size());
    for (const QPointF point : points)
        out.f32(point.x()).f32(point.y());
    return out;
}

Drawn Drawn::read(PayloadReader& in) {
    Drawn object;
    in.take(4); // The creator.
    object.id = in.i32();
    in.take(8); // The second word of the id, and the rotation.
    object.color = in.i32();
    in.take(1); // The line style.
    object.thickness = in.i8();
    object.alphaPercent = in.i32();
    in.take(4); // The fill colour.
    object.type = PaintToolType{in.i8()};
    in.take(1); // Whether it is selected.
    object.position = readPoint(in);
    in.take(8); // The size.
    object.action = PaintConst{in.i32()};
    if (object.type == PaintToolType::TEXT)
        object.text = in.utf();
    // A free line of three points yields 3 from the payload, a `LINE` yields 2 without reading a
    // count, and a `TEXT` yields 0.
    const int pointCount = object.type == PaintToolType::FREE_DRAW ? in.i32() : hasTwoPoints(object.type) ? 2 : 0;
    for (int i = 0; i < pointCount; ++i)
        object.points.append(readPoint(in));
    return object;
}

Payload Drawing::payload() const {
    Payload out;
    out.i32(fileId).i16(page).i16(frame).i8(codeOf(operation)).i32(std::ssize(objects));
    for (const Drawn& object : objects)
        out.add(object.record());
    return out;
}

Drawing Drawing::read(const Message& message) {
    PayloadReader in = message.reader();
    Drawing drawing{.fileId = in.i32(), .page = in.i16(), .frame = in.i16(), .operation = PaintOperation{in.i8()}};
    for (int count = in.i32(); count > 0; --count)
        drawing.objects.push_back(Drawn::read(in));
    return drawing;
}

Drawings::Drawings(StandInServer& server) : server_(server) {
    using Client = StandInServer::Client;
    // The handlers keep `this`, so the object must stay at its address for as long as the server
    // may call them.
    server.on(LIVE, [this](Client&, const Message& message) { onDraw(message); });
    server.on(CLEAR, [this](Client&, const Message& message) { onClear(message); });
    server.on(STORED_COMMANDS,
              [this](Client& client, const Message& request) { client.send(storedCommands(request)); });
}

void Drawings::draw(int userId, const Drawing& drawing, int roomId) {
    onDraw(Message::command(LIVE, drawing.payload(), userId, roomId));
}

void Drawings::clear(int userId, int fileId, int page, int roomId) {
    // `placeOf` reads just the file and the page, so a clear drops the page's commands whatever
    // their frame.
    onClear(Message::command(CLEAR, Payload{}.i32(fileId).i16(page).i16(-1), userId, roomId));
}

Drawings::Place Drawings::placeOf(const Message& message) {
    PayloadReader in = message.reader();
    return Place{message.roomId, in.i32(), in.i16()};
}

void Drawings::onDraw(const Message& message) {
    // The body holds the sender and the time besides the payload, so a later reader still learns
    // who drew.
    commands_[placeOf(message)].push_back(message.body());
    server_.forward(message);
}

void Drawings::onClear(const Message& message) {
    commands_.erase(placeOf(message));
    server_.forward(message);
}

Message Drawings::storedCommands(const Message& request) {
    const auto [roomId, fileId, page] = placeOf(request);
    // A place without drawings gets an empty entry here, which makes the reply's count 0; this
    // insertion is why the method is not const.
    const std::vector<Payload>& commands = commands_[{roomId, fileId, page}];
    Payload reply;
    reply.i32(fileId).i16(page).i32(std::ssize(commands));
    for (const Payload& command : commands)
        reply.add(command);
    return Message::command(STORED_COMMANDS, reply, request.userId, roomId);
}

} // namespace velquo::rehearsal
