#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Window.h"
#include "services/ServiceProtocol.h"

#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

// The base of the dossier-list and decoding-table windows: a window that
// owns a transfer object and talks to the central services through it. Its
// transfer state is the window's reply text and response code, with the
// outcome and chunk-loop flags of the module globals g_BloccoRisposta and
// g_RispostaCompleta. The state handler writes the connection stages in
// LblInf2 and moves PrgBar (the bar's size read from the reply's head when
// `dimensioneInTesta`).
//
// One request at a time: while one runs (occupata()), the window's commands
// are ignored and closing it from its title bar is refused, so the transfer
// object never meets a second request. Each request ends, at the latest,
// at the transfer object's time limit.
class FinestraTrasferimento : public kl::Window, public FinestraServizi {
    Q_OBJECT
public:
    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override;
    // PanAttesa, repainted at once.
    void mostraAttesa(bool visibile) override;

    bool occupata() const { return occupata_ > 0; }

protected:
    explicit FinestraTrasferimento(QWidget* parent = nullptr);

    // Called by the derived window once its controls exist.
    void collegaTrasferimento(QLabel* lblInf2, QProgressBar* prgBar, QWidget* panAttesa, bool dimensioneInTesta);
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

    // Marks the window busy while it lives.
    class Occupata {
    public:
        explicit Occupata(FinestraTrasferimento& f) : f_(f) { ++f_.occupata_; }
        ~Occupata() { --f_.occupata_; }
        Occupata(const Occupata&) = delete;
        Occupata& operator=(const Occupata&) = delete;

    private:
        FinestraTrasferimento& f_;
    };

    // The status line and the progress bar reset for a new request.
    void statoLinea(const QString& testo);
    void azzeraBarra();
    // PrgBar set to 1, as after every request.
    void barraCompleta();
    // The hourglass pointer (PuntatoreNormale takes it away).
    static void puntatoreAttesa();

    QString risposta_;
    qint32 codice_ = 0;

private:
    kl::HttpTransfer inet_;
    QLabel* lblInf2_ = nullptr;
    QProgressBar* prgBar_ = nullptr;
    QWidget* panAttesa_ = nullptr;
    int occupata_ = 0;
};
