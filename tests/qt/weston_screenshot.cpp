/*
 * Takes a picture of the compositor's output with an external tool and searches it for an exact
 * copy of another picture. Both sides are brought to RGB32, so rows of pixels can be compared as
 * plain memory.
 */
#include "tests/qt/weston_screenshot.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

namespace orvante::qt::test {

// `error` is written only on failure and never cleared, so a caller that polls on it must pass it
// in empty.
QImage WestonScreenshot(QString& error) {
    // The tool writes one PNG, named by the time, into its working directory.
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.setProcessChannelMode(QProcess::MergedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitStatus() != QProcess::NormalExit ||
        shooter.exitCode() != 0) {
        // After a timeout the tool may still be running, so it is ended before its output is read.
        shooter.kill();
        shooter.waitForFinished(1000);
        error = QStringLiteral("weston-screenshooter failed: %1%2")
                    .arg(shooter.errorString(), QString::fromLocal8Bit(shooter.readAll()));
        return {};
    }
    const QStringList pictures =
        QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (pictures.size() != 1) {
        error = QStringLiteral("weston-screenshooter wrote %1 pictures").arg(pictures.size());
        return {};
    }
    // Loaded here, before the QTemporaryDir's destructor deletes the file.
    return QImage(folder.filePath(pictures.front())).convertToFormat(QImage::Format_RGB32);
}

std::optional<QPoint> FindExactly(const QImage& whole, const QImage& part) {
    const QImage in = whole.convertToFormat(QImage::Format_RGB32);
    const QImage sought = part.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(sought.width()) * 4;
    // The last start tried is the difference in size: 320 wide in 1024 stops at x = 704. A larger
    // `sought` gets no start and is not found.
    for (int y = 0; y + sought.height() <= in.height(); ++y) {
        for (int x = 0; x + sought.width() <= in.width(); ++x) {
            int row = 0;
            while (row < sought.height() &&
                   std::memcmp(in.constScanLine(y + row) + static_cast<std::ptrdiff_t>(x) * 4,
                               sought.constScanLine(row), rowBytes) == 0)
                ++row;
            if (row == sought.height())
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace orvante::qt::test
