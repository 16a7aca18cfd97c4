#include "media/connection/IStreamService.h"
#include "platform/base/Concat.h"
#include "platform/media/Sound.h"
#include "service/constants/StreamConstants.h"
#include "service/socket/SocketEvent.h"
#include "session/alert/AlertEvent.h"
#include "support/ClassroomTest.h"

#include <QTcpServer>

namespace velquo::test {
namespace {

class ConnectionLossTest : public ClassroomTest {
protected:
    ConnectionLossTest() {
        boot();
        bus().addEventListener(AlertEvent::OPEN,
                               [this](AlertEvent& alert) { lossAlerts += alert.vo.type == AlertKind::SERVER_DOZE; });
    }

    /// The server closes the next connections as soon as it has accepted them.
    void closeNext(int count) {
        server.onConnect = [count](auto& client) mutable {
            if (count-- > 0)
                client.drop();
        };
    }

    [[nodiscard]] bool waitForLossAlerts(int count) const {
        return waitUntil([&] { return lossAlerts >= count; });
    }

    int lossAlerts = 0;
};

TEST_F(ConnectionLossTest, EveryClassGetsThreeRetriesAndThenTheAlert) {
    closeNext(100);
    for (const int classNumber : {1, 2}) {
        startEntering();
        ASSERT_TRUE(waitForLossAlerts(classNumber));
        advance(60s);
        EXPECT_EQ(server.connectionCount(), 4 * classNumber);
        EXPECT_EQ(lossAlerts, classNumber);
        EXPECT_FALSE(model<IStreamService>().hasConnected(StreamConst::audioFMS));
        EXPECT_EQ(globalSoundVolume(), 0);
        logOut();
        EXPECT_EQ(globalSoundVolume(), 1);
    }
}

TEST_F(ConnectionLossTest, ASuccessOnTheThirdTryCarriesOneLoginAndRenewsTheRetries) {
    int refusals = 0;
    server.stop();
    bus().addEventListener(SocketEvent::ERROR,
                           [&](Event&) {
                               if (++refusals == 2)
                                   server.listen();
                           },
                           {.priority = 1});
    enter();
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(server.received({1, 1}).size(), 1);

    closeNext(2);
    server.dropClients();
    ASSERT_TRUE(waitUntil([&] { return server.received({2, 4}).size() == 2; }));
    EXPECT_EQ(server.connectionCount(), 4);
    EXPECT_EQ(lossAlerts, 0);
}

TEST_F(ConnectionLossTest, MediaConnectionsThatFailBeforeTheLoginRaiseOneAlert) {
    nginx.stop();
    startEntering();
    ASSERT_TRUE(waitForLossAlerts(1));
    advance(60s);
    EXPECT_EQ(lossAlerts, 1);
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(ConnectionLossTest, ASilentMediaServerIsGivenSixSeconds) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    startEntering({.parameters = concat("videoFMS_url=rtmp://127.0.0.1:", silent.serverPort(), "/live")});
    ASSERT_TRUE(waitUntil([&] { return model<IStreamService>().hasConnected(StreamConst::audioFMS); }));
    advance(5.9s);
    EXPECT_EQ(lossAlerts, 0);
    advance(0.2s);
    EXPECT_EQ(lossAlerts, 1);
}

TEST_F(ConnectionLossTest, AMediaConnectionLostInClassDoesNotEndIt) {
    enter();
    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return !model<IStreamService>().hasConnected(StreamConst::videoFMS); }));
    EXPECT_EQ(lossAlerts, 0);
}

} // namespace
} // namespace velquo::test
