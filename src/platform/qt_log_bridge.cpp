/*
 * Forward() becomes the process-wide Qt message handler and turns each message into one log call,
 * its level chosen by the message type.
 */
#include "qt_log_bridge.h"

#include "platform/log.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace {
void Forward(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::string line;
    if (context.category && std::strcmp(context.category, "default") != 0) {
        line = std::string(context.category) + ": ";
    }
    line += message.toStdString();
    switch (type) {
        case QtDebugMsg:
        case QtInfoMsg: Log::Info(line); break;
        case QtWarningMsg:
        case QtCriticalMsg: Log::Warning(line); break;
        case QtFatalMsg:
            Log::Warning(line);
            // Ends the process, so the line has to be logged before this.
            std::abort();
    }
}
}  // namespace

void QtLogBridge::Install() { qInstallMessageHandler(Forward); }

// A null handler brings back Qt's default one.
void QtLogBridge::Uninstall() { qInstallMessageHandler(nullptr); }
