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

// A window that asks for the co-financing percentages: its own transfer
// object and state, and a record of its wait panel, label and bar.
class FinestraCofinanziamentoDiProva : public FinestraCofinanziamento {
public:
    FinestraCofinanziamentoDiProva();
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { attesa << (visibile ? "mostra" : "nascondi"); }
    void etichettaStato(const QString& testo) override { etichette << testo; }
    void didascaliaAttesa(const QString& testo) override { didascalie << testo; }
    BarraAvanzamento* barra() override { return &prg; }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = -1;
    bool ciclo = false;
    QStringList attesa;
    QStringList etichette;
    QStringList didascalie;
    BarraDiProva prg;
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
