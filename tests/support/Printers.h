#pragma once

// Lets GoogleTest show Qt's values in its messages. Part of the tests' precompiled header.

#include <QByteArray>
#include <QDebug>
#include <QRectF>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << QDebug::toString(size).toStdString();
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}
