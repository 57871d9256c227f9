#include "rendiconto/recognition/RecognitionRecordLine.h"

#include "core/RecordLines.h"

void ScomponiRecordRiconosciuto(CampiRiconosciuto& VarX, const QString& riga) {
    ScomponiRecordIn(VarX, riga, {.ultimoCampoAperto = true, .oltreVuotiRifiutati = true},
                     QStringLiteral("ScomponiRecordRiconosciuto"));
}
