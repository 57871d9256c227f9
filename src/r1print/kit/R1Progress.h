#pragma once

#include <QString>

// What a print window shows while the R/1 prints: its status line and its
// progress bar. The window implements it; tests record it.
class R1Progress {
public:
    virtual ~R1Progress() = default;
    // The status line (LblStampaDi), repainted at once.
    virtual void impostaStato(const QString& testo) = 0;
    // The progress bar (PrgBar1), 0 to 100.
    virtual void impostaAvanzamento(int percentuale) = 0;
};
