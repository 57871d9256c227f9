#pragma once

#include "platform/print/PrintJob.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;

namespace kl {

QPageLayout::Orientation pageLayoutOrientation(Orientation orientation);

// Draws the pages of a job with a painter that is already active on a paged
// device (a printer or a PDF writer), in twips from the printable corner.
// `continuing` says that the device already holds pages: the job then starts
// on a new page. Each page is given its own orientation.
void renderJob(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job, bool continuing);

// Draws one page's items; the painter's unit must be the twip.
void renderPageItems(QPainter& painter, const PrintPage& page, double deviceDpi);

}  // namespace kl
