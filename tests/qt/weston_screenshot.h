#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace orvante::qt::test {

// What weston shows on its output, taken by weston-screenshooter from the compositor started
// with --debug. A null image when the tool fails; `error` then says why.
QImage WestonScreenshot(QString& error);

// Where `part` appears pixel for pixel inside `whole`, if it does.
std::optional<QPoint> FindExactly(const QImage& whole, const QImage& part);

} // namespace orvante::qt::test
