#pragma once

// Qt's points, sizes and rectangles read as a test's failures name them (gtest finds these
// beside the types), and as text for a failure's message.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>
#include <string>

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << "," << p.y();
}

inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

inline std::string ComoTexto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}
