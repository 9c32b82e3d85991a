/*
 * Starts cartavel-host as a child process and speaks JSON with it, one line each way. `call` and
 * `put` build a request, `ask` turns it into a compact line, and `send` writes that line and waits
 * for the next one back, so requests and answers strictly alternate.
 */
#pragma once

#include "tests/support/locations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace cartavel {

/// The real program, spoken to a line at a time.
class RunningHost {
public:
    explicit RunningHost(const QString& workingFolder = {}) {
        process_.setWorkingDirectory(workingFolder);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(locations::built("bin/cartavel-host"), QStringList());
    }
    ~RunningHost() {
        // Closing its input is what tells the host to finish; it must then exit by itself with
        // code 0.
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(answerWait));
        EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process_.exitCode(), 0);
    }

    QByteArray send(const QByteArray& line) {
        process_.write(line + '\n');
        // One read may bring only part of a line, so this waits for a whole one. When time runs
        // out, `ask` makes an empty object of whatever cannot be parsed.
        while (!process_.canReadLine() && process_.waitForReadyRead(answerWait)) {
        }
        return process_.readLine().trimmed();
    }
    const QJsonObject ask(const QJsonObject& request) {
        return QJsonDocument::fromJson(send(QJsonDocument(request).toJson(QJsonDocument::Compact))).object();
    }
    const QJsonObject call(const QString& member, const QJsonArray& arguments = {}) {
        return ask({{"member", member}, {"args", arguments}});
    }
    const QJsonObject put(const QString& member, const QJsonValue& value) {
        return ask({{"member", member}, {"put", value}});
    }

private:
    /// Long enough for a trip on a machine that runs every test at once.
    static constexpr int answerWait = 120'000;

    QProcess process_;
};

} // namespace cartavel
