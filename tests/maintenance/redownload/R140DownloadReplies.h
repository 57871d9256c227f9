#pragma once

#include "../closing/ClosingFixture.h"
#include "platform/net/HttpTransfer.h"
#include "rendiconto/FinalReportWindow.h"
#include "services/ServiceProtocol.h"
#include "support/ServiceStandInReply.h"
#include "support/fixtures/FixtureDossier.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <algorithm>

// The bar of the final-report window, with the highest value it reached.
class BarraR140 : public AvanzamentoRendicontoMuto {
public:
    void impostaValore(int valore) override {
        AvanzamentoRendicontoMuto::impostaValore(valore);
        if (massimo() == 20) piuAlto = std::max(piuAlto, valore);
    }
    int piuAlto = 0;
};

// The final-report window in a test: its transfer object and state, the
// loading context and a record of its wait panel.
class FinestraR140 : public FinestraRendiconti {
public:
    FinestraR140() {
        QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                         [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento()); });
    }
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { attesa << (visibile ? "mostra" : "nascondi"); }
    ContestoCaricamentoRend& caricamento() override { return contesto; }
    void impostaInfo(const QString&) override {}
    void mostraAccessoServizi() override {}

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = -1;
    bool ciclo = false;
    QStringList attesa;
    BarraR140 barra;
    ContestoCaricamentoRend contesto{barra};
};

// The fourteen files of the fixture dossier's transmitted consuntivo, as
// the re-download service sends them back: a paid invoice of 1000.00 with
// 600.00 on the course, the course's consuntivo of `consuntivo` euro.
inline QList<kl::test::ContainerFile> r140DownloadFiles(const QString& consuntivo = "600.00") {
    const QString corso = QString::number(kl::test::fixture::kCorso);
    const auto riga = [](const QMap<int, QString>& campi) { return recordScarico(campi).toLatin1(); };
    const auto campi = [](const QStringList& valori) { return ("#" + valori.join("#,#") + "#").toLatin1(); };
    return {
        {"R140_SEDE_RENDICONTO.txt",
         {riga({{6, "L219"}, {7, "10121"}, {8, "Via Roma 1"}, {9, "011"}, {10, "5551234"}, {12, "S"}})}},
        {"R140_CORSI.txt", {campi({"2009/1234", corso, "", "", "40", "10", "20", "10", "12", "8"})}},
        {"R140_CONSUNTIVI.txt", {campi({"2009/1234", corso, "1", "1", corso, "", "20", consuntivo})}},
        {"R140_ALLIEVI.txt",
         {campi({"BNCNNA90B41L219W", "Bianchi", "Anna", "01021990", "", "", "", "F", "I", "", "L219", "", "", "Via Po",
                 "10100", "011", "5551234", "S"})}},
        {"R140_FREQUENZE.txt", {campi({corso, "BNCNNA90B41L219W", "N", "S", "I", "N", "4", "0", "0", "", "", ""})}},
        {"R140_FREQ_AZI.txt", {}},
        {"R140_DOCENTI.txt", {}},
        {"R140_DOCENZE.txt", {}},
        {"R140_ATT_AZI.txt", {}},
        {"R140_SPESE_ATT.txt", {campi({corso, "1", "1", "", consuntivo})}},
        {"R140_SPESE_AZI.txt", {}},
        {"R140_GIUSTIF.txt",
         {riga({{2, "A"},
                {3, "417"},
                {4, "C100"},
                {5, "1"},
                {6, "F9"},
                {7, "Docenza"},
                {8, "15/03/2009"},
                {9, "Fornitore"},
                {10, "RSSMRA"},
                {11, "20/03/2009"},
                {12, "1000.00"},
                {13, "0"},
                {14, "0"},
                {15, "1000.00"},
                {17, "01"},
                {28, "N"}})}},
        {"R140_QQPP.txt",
         {riga({{2, "A"}, {3, "417"}, {4, "C100"}, {5, corso}, {12, "B"}, {13, "2"}, {14, "600.00"}})}},
        {"R140_CIF.txt", {}},
    };
}
