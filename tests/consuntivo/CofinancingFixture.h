#pragma once

#include "../services/ServiceCallFixture.h"

#include "consuntivo/CofinancingService.h"

#include <QByteArray>
#include <QList>

// A progress bar that remembers its maximum and value.
class BarraDiProva : public BarraAvanzamento {
public:
    int massimo() const override { return max; }
    int valore() const override { return val; }
    void impostaMassimo(int m) override { max = m; }
    void impostaValore(int v) override { val = v; }
    int max = 0;
    int val = 0;
};

// A window that asks for the co-financing percentages: the services' test
// window (its transfer object and state, the record of its wait panel),
// with a record of its label and wait caption, and its bar.
class FinestraCofinanziamentoDiProva : public FinestraCofinanziamento {
public:
    kl::HttpTransfer& trasferimento() override { return servizi.trasferimento(); }
    StatoTrasferimento statoTrasferimento() override { return servizi.statoTrasferimento(); }
    void mostraAttesa(bool visibile) override { servizi.mostraAttesa(visibile); }
    void etichettaStato(const QString& testo) override { etichette << testo; }
    void didascaliaAttesa(const QString& testo) override { didascalie << testo; }
    BarraAvanzamento* barra() override { return &prg; }
    void puntatoreAttesa() override { ++attese; }

    FinestraDiProva servizi;
    QStringList etichette;
    QStringList didascalie;
    BarraDiProva prg;
    int attese = 0;  // times the wait pointer was shown
};

// The fixture dossier with the co-financing service on the stand-in.
class CofinancingFixture : public ServiceCallFixture {
protected:
    CofinancingFixture();

    QString servicePath() const { return percorso("CALCOLACOFINANZIAMENTO"); }
    // The reply carrying calc_KL5500_id_attivita.tx1 with these records
    // (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato).
    void replyWithFile(const QList<QByteArray>& records);
    // The question of the single-activity download, answered.
    void expectQuestion(kl::Answer answer = kl::Answer::Ok);
    QString replyFile() const;

    FinestraCofinanziamentoDiProva window;
};

// One record line of the reply file.
QByteArray percentRecord(int idAttivita, const char* ip, int codice, int perc);
