#pragma once

#include "platform/print/PrintDevice.h"

#include <QPageLayout>

namespace kl {

// Paper and printable area of a Qt page layout, in twips.
PageGeometry geometryOf(const QPageLayout& layout);

}  // namespace kl
