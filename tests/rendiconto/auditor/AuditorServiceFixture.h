#pragma once

#include "../../services/ServiceCallFixture.h"

#include "platform/net/HttpTransfer.h"
#include "rendiconto/auditor/ConsuntivoSend.h"

#include <QStringList>

#include <functional>

// The messages of a failed call.
inline const QString kErroreScarico =
    "Si è verificato un errore in fase di scarico dei dati.\r\nE' possibile ritentare l'operazione.\r\nSe il problema "
    "persiste contattare l'assistenza riportando questo messaggio.";
inline const QString kErroreScaricoUscire =
    "Si è verificato un errore in fase di scarico dei dati.\r\nE' possibile uscire e ritentare l'operazione.\r\nSe il "
    "problema persiste contattare l'assistenza riportando questo messaggio.";

// The auditor-request window in a test: its own transfer object and state
// gathered by the window's state handler, and its request-date box, send
// command and status line as values; the final report's send window is
// played by `invioRendiconto` (nothing when empty), each showing counted.
class FinestraRevisoreProva : public FinestraInvioConsuntivo {
public:
    FinestraRevisoreProva();
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    QString dataRichiesta() const override { return data; }
    void impostaDataRichiesta(const QString& testo) override { data = testo; }
    void abilitaDataRichiesta(bool abilitata) override { dataAbilitata = abilitata; }
    void abilitaInvio(bool abilitato) override { invioAbilitato = abilitato; }
    void impostaStato(const QString& testo) override { stati << testo; }
    void mostraInvioRendiconto() override {
        ++inviiRendiconto;
        if (invioRendiconto) invioRendiconto();
    }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = 0;
    bool ciclo = false;
    QString data;
    bool dataAbilitata = true;
    bool invioAbilitato = true;
    QStringList stati;
    std::function<void()> invioRendiconto;
    int inviiRendiconto = 0;
};

// The fixture dossier with its whole final report (seat in Torino, the
// administrative office in Asti), the region's services played by the
// stand-in.
class AuditorServiceFixture : public ServiceCallFixture {
protected:
    AuditorServiceFixture();

    // The path of a test twin of section "scaricoTEST" for the letter.
    QString percorsoTest(const QString& chiave, const QString& lettera) const;
    // The three permissions as "S D C", each T or F.
    static QString permessi();
    static void impostaPermessi(bool valore);
    // Rendiconti.DataRichiestaRevisore of the dossier, dd/mm/yyyy.
    QString dataRegistrata();
    // RevisoreRichiesto of the dossier's quote shares in the receipts database.
    QStringList revisoreRichiesto();
    // Makes the receipts database refuse every change of its quote shares,
    // so that their lock fails whatever holds the file.
    void rifiutaBloccoQuote();

    FinestraRevisoreProva rev;
};
