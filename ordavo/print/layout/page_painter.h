#pragma once

#include "ordavo/print/layout/paginator.h"

class QPainter;

namespace ordavo::print {

/// Paints with one point to the painter's unit, the left margin at x = 0.
void paintPage(QPainter& painter, const Page& page, const Typefaces& faces);

} // namespace ordavo::print
