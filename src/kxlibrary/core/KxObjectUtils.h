#pragma once

#include "platform/display/Bitmap.h"

#include <QCborValue>

namespace velquo {

class TextField;
struct TextFormat;

/// Small operations on display nodes and serialised objects.
struct KxObjectUtils {
    static void addFilter(Node& target, const Filter& filter);

    /// Removes every filter of one kind.
    template <typename Kind>
    static void clearFilter(Node& target) {
        std::vector<Filter> filters = target.filters();
        std::erase_if(filters, [](const Filter& filter) { return std::holds_alternative<Kind>(filter); });
        target.setFilters(std::move(filters));
    }

    /// Adds the grey filter, or removes every colour matrix.
    static void gray(Node& target, bool isGray = true);

    /// A plain rectangle, made of one stretched pixel.
    static std::shared_ptr<Bitmap> createBitmap(double width, double height, Rgb color = 0, double alpha = 1);

    /// A marker byte, then the object.
    static QByteArray writeAMF(const QCborValue& object);
    /// Undefined unless the bytes are what `writeAMF` gives.
    static QCborValue readAMF(const QByteArray& bytes);

    /// A field that just holds the text, for measuring it.
    static std::shared_ptr<TextField> getTextField(const TextFormat& format, const QString& text = "Test");
};

} // namespace velquo
