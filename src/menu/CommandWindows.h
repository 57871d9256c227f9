#pragma once

#include <QString>

#include <functional>

// What the print, transmission and final-report commands of the main menu
// ask of the windows around them. The menu gives its own; a function left
// empty does nothing.
struct FinestreComando {
    // The wait panel (Panel_Attesa) with the caption, the hourglass, one
    // yield to the message loop, the progress bar back to 0.
    std::function<void(const QString& didascalia)> attesa;
    // The wait panel hidden, the default pointer, one yield.
    std::function<void()> fineAttesa;
    // The information note NotaInformativaDPS, modal.
    std::function<void()> notaInformativa;
    // The anomaly list VisCorsi, modal; its answer is g_ProseguiStampaAnomalie.
    std::function<void()> anomalie;
    // The window the command leads to (StCertSp, Trasmis, FrmRendiconti), modal.
    std::function<void()> apri;
    // The download command, run as if its button had been clicked.
    std::function<void()> scarica;
};

// Calls `passo` when it is set.
inline void eseguiPasso(const std::function<void()>& passo) {
    if (passo) passo();
}
