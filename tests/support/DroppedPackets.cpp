/*
 * Cuts a TCP port off by adding an nftables table of its own, and restores it by deleting that
 * table. The constructor records why it could not, if so, and the destructor deletes just what was
 * made.
 */
#include "support/DroppedPackets.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace velquo::test {
namespace {

/// Runs nft with a script; the error output when it fails.
QString runNft(const QString& script) {
    QProcess nft;
    nft.start(QStandardPaths::findExecutable("nft"), {"-f", "-"});
    nft.write(script.toUtf8());
    // nft reads the script from its standard input and needs the end of it before it can go on.
    nft.closeWriteChannel();
    if (!nft.waitForFinished(10'000) || nft.exitStatus() != QProcess::NormalExit || nft.exitCode() != 0)
        return "nft failed: " + QString::fromUtf8(nft.readAllStandardError());
    return {};
}

} // namespace

QString DroppedPackets::whyNotPossible() {
    if (geteuid() != 0)
        return "dropping packets needs root";
    if (QStandardPaths::findExecutable("nft").isEmpty())
        return "dropping packets needs nft (Debian's nftables)";
    return {};
}

DroppedPackets::DroppedPackets(int port) : reason_(whyNotPossible()) {
    if (!reason_.isEmpty())
        return;
    // Process id and port keep parallel tests apart, as in `velquo_test_4321_1935`.
    table_ = QString("velquo_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(port);
    reason_ = runNft(QString("table inet %1 {\n"
                             "  chain out {\n"
                             "    type filter hook output priority 0; policy accept;\n"
                             "    tcp dport %2 drop\n"
                             "    tcp sport %2 drop\n"
                             "  }\n"
                             "}\n")
                         .arg(table_)
                         .arg(port));
    // An empty name tells the destructor that there is nothing to delete.
    if (!reason_.isEmpty())
        table_.clear();
}

DroppedPackets::~DroppedPackets() {
    if (!table_.isEmpty())
        runNft(QString("delete table inet %1\n").arg(table_));
}

} // namespace velquo::test
