#pragma once

#include "platform/print/PrintJob.h"

// Readies the program's printer for an R/1 page group: A4 in the given
// orientation (portrait unless said), and on a
// system printer side margins of 0.635 cm, so that the widest page (rules to
// 19.5 cm from the printable edge) stays on the paper. The PDF and recording
// devices already keep that margin. Kept for the later jobs, as the
// printer's own settings are.
void PreparaStampanteR1(kl::Orientation orientamento = kl::Orientation::Portrait);
