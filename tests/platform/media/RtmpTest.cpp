/*
 * Feeds hand-written RTMP bytes to the dialogue and compares its replies byte for byte, then runs
 * a whole connection against the fixture's own nginx. In the dialogue tests no socket is involved:
 * receive() takes the bytes that have arrived and returns the reply to send along with the
 * statuses to report. The connection reports through callbacks instead, which the fixture gathers
 * in one list and nextReport() takes out in order.
 */
#include "platform/media/MediaConnection.h"
#include "platform/media/rtmp/Amf0.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/Nginx.h"
#include "support/Waiting.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;

// The version byte 3 and two blocks of 1536 bytes. The blocks differ in their letter so that a
// test can tell which one the client echoes.
const QByteArray SERVER_HANDSHAKE = "\x03" + QByteArray(1536, 's') + QByteArray(1536, 'e');

RtmpDialogue openDialogue() {
    RtmpDialogue dialogue(*RtmpAddress::parse("rtmp://host/live"));
    dialogue.receive(SERVER_HANDSHAKE);
    return dialogue;
}

TEST(RtmpDialogue, EchoesTheGreetingAndAsksForTheApplication) {
    EXPECT_EQ(RtmpDialogue::greeting().size(), 1537);
    RtmpDialogue dialogue(*RtmpAddress::parse("rtmfp://host:7989/Demo/"));
    EXPECT_EQ(dialogue.receive(SERVER_HANDSHAKE.left(1536)).reply, "");
    // Byte 1537 completes the version and the first block, so the echo is due now and not one byte
    // earlier.
    EXPECT_EQ(dialogue.receive(SERVER_HANDSHAKE.mid(1536, 1)).reply, QByteArray(1536, 's'));

    const QByteArray connect = dialogue.receive(SERVER_HANDSHAKE.mid(1537)).reply;
    // Chunk stream 3, time 0, a body of 0x5b = 91 bytes, type 0x14 for an AMF0 command, message
    // stream 0. Any change to the body below changes that length too.
    EXPECT_EQ(connect.left(12), hex("03 000000 00005b 14 00000000"));
    EXPECT_EQ(connect.mid(12), hex("020007") + "connect" + hex("003ff0000000000000 03 0003") + "app" + hex("020004") +
                                   "Demo" + hex("0005") + "tcUrl" + hex("020015") + "rtmp://host:7989/Demo" +
                                   hex("000e") + "objectEncoding" + hex("000000000000000000 000009"));
}

TEST(RtmpDialogue, AnswersAPingInTheMiddleOfAMessageThatArrivesByteByByte) {
    const QByteArray refusal =
        amf0::encode({QString("_error"), 1.0, {}, amf0::Properties{{"description", QString("Full")}}});
    ASSERT_EQ(refusal.size(), 0x2b);
    // The 43 bytes of the refusal exceed the chunk size of 32, so they travel as 32 + 11 with the
    // ping between them. The continuation (c0 05) repeats the extended time, which must not end up
    // in the message.
    const QByteArray stream = hex("02 000000 000004 01 00000000 00000020") + // Chunks of 32 bytes.
                              hex("00 05 ffffff 00002b 14 00000000 01000000") + refusal.left(32) + // Extended time.
                              hex("42 000000 000006 04 0006 00001234") +                           // The ping.
                              hex("c0 05 01000000") + refusal.mid(32);

    RtmpDialogue dialogue = openDialogue();
    QByteArray replies;
    QStringList statuses;
    for (const char byte : stream) {
        const auto reaction = dialogue.receive(QByteArray(1, byte));
        replies += reaction.reply;
        for (const NetStatus& status : reaction.statuses)
            statuses << status.code << status.description;
    }
    EXPECT_EQ(replies, hex("02 000000 000006 04 00000000 0007 00001234"));
    EXPECT_THAT(statuses, ElementsAre("NetConnection.Connect.Rejected", "Full"));
}

TEST(RtmpDialogue, RefusesNonsense) {
    EXPECT_THROW(RtmpDialogue({}).receive("HTTP/1.1 400"), RtmpError);
    // A chunk size of 0 could never carry a message forward.
    EXPECT_THROW(openDialogue().receive(hex("02 000000 000004 01 00000000 00000000")), RtmpError);
    // An array that claims 0xffffffff elements but holds none.
    EXPECT_TRUE(amf0::decode(hex("0a ffffffff")).empty());
    // Objects nested 100,000 deep, which would exhaust the stack of a decoder that recursed
    // without a limit.
    EXPECT_TRUE(amf0::decode(hex("03 0001 61").repeated(100'000)).empty());
}

class MediaConnectionTest : public testing::Test {
protected:
    /// What the connection reports first.
    QString connect(const QString& url) {
        connection = make<MediaConnection>();
        connection->onStatus = [this](const NetStatus& status) { reports << status.code; };
        connection->onIoError = [this](const QString&) { reports << "I/O error"; };
        connection->connect(url);
        // Nothing may be reported from within connect(), nor be left over from an earlier
        // connection in the same test.
        EXPECT_TRUE(reports.empty());
        return nextReport();
    }

    QString nextReport() {
        return waitUntil([this] { return !reports.empty(); }) ? reports.takeFirst() : "nothing";
    }

    Nginx nginx;
    std::shared_ptr<MediaConnection> connection;
    QStringList reports;
};

TEST_F(MediaConnectionTest, ConnectsAndNoticesTheServerGo) {
    const LogCapture log;
    EXPECT_EQ(connect(nginx.rtmpUrl().replace("rtmp:", "rtmfp:")), "NetConnection.Connect.Success");
    EXPECT_TRUE(connection->connected());
    // The rtmfp address is tried as plain rtmp, at the same host and port.
    EXPECT_TRUE(log.contains("trying " + nginx.rtmpUrl()));

    nginx.stop();
    EXPECT_EQ(nextReport(), "NetConnection.Connect.Closed");
    EXPECT_FALSE(connection->connected());
}

TEST_F(MediaConnectionTest, ReportsWhyItCannotConnect) {
    EXPECT_EQ(connect(nginx.rtmpUrl("unknown")), "NetConnection.Connect.Failed");
    EXPECT_EQ(connect(QString("rtmp://127.0.0.1:%1/live").arg(freePort())), "NetConnection.Connect.Failed");
    // Something answers at this port, but it speaks HTTP, which is told apart from a failed
    // connection.
    EXPECT_EQ(connect(nginx.httpUrl("/live").replace("http:", "rtmp:")), "I/O error");
    EXPECT_EQ(connect("file:///etc/passwd"), "I/O error");
}

} // namespace
} // namespace velquo::test
