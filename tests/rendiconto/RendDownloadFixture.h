#pragma once

#include "RendFixture.h"

#include "platform/net/HttpTransfer.h"
#include "rendiconto/FinalReportWindow.h"
#include "support/ServiceStandIn.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

// The final-report window in a test: its own transfer object and state
// (RispostaServizioRend, RispostaCompletaRend, CodiceErroreInetRend,
// RispostaCompleta) gathered by the protocol's handler, the loading context
// of the fixture, and a record of its wait panel, LblInf and logins. The
// login, unless a test changes it, types an e-mail and "segreta".
class FinestraRendicontiProva : public FinestraRendiconti {
public:
    explicit FinestraRendicontiProva(ContestoCaricamentoRend& contesto);
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override {
        return {RispostaServizioRend, RispostaCompletaRend, CodiceErroreInetRend, RispostaCompleta};
    }
    void mostraAttesa(bool visibile) override { attesa << (visibile ? "mostra" : "nascondi"); }
    ContestoCaricamentoRend& caricamento() override { return contesto; }
    void impostaInfo(const QString& testo) override { info << testo; }
    void mostraAccessoServizi() override;

    kl::HttpTransfer inet;
    ContestoCaricamentoRend& contesto;
    QString RispostaServizioRend;
    bool RispostaCompletaRend = false;
    qint32 CodiceErroreInetRend = 0;
    bool RispostaCompleta = false;
    QStringList attesa;
    QStringList info;
    QStringList stati;
    int accessi = 0;
    std::function<void()> accesso;
};

// One downloaded file: its name and its records (fields).
using FileScaricato = QPair<QString, QList<QStringList>>;

// The final-report loads and downloads on the fixture dossier (activities
// 1001, 1002, intervention 1003 on 1001; Rossi and Rosa enrolled on 1001),
// with the region's services played by the stand-in.
class RendDownloadFixture : public RendFixture {
protected:
    RendDownloadFixture();
    ~RendDownloadFixture() override;

    // build(), then the program's settings and the services' host.
    void costruisci();

    // The twelve files of a full final-report download, all valid: 1001
    // ends with Rossi admitted ("I") and Rosa gone, Bianchi newly enrolled
    // on 1002, a client company 55, a characteristic, an inspection report,
    // the teacher Verdi on 1001.
    static QList<FileScaricato> fileRendiconto();
    // Writes the files into the program folder.
    void scrivi(const QList<FileScaricato>& file);
    // The files as a reply container, behind a head ending with "#".
    static QByteArray contenitore(const QList<FileScaricato>& file);
    // What a full load writes, table by table.
    QStringList statoCaricato();

    // A file of the program folder exists (letter case as given).
    bool esiste(const QString& nome) const;

    // Scripts the replies of a first download up to the final-report data:
    // the version (up to date), the identity, and RENDICONTO.
    void servizi(const QByteArray& rendiconto);
    QString path(const QString& sezione, const QString& chiave) const;
    ScriptedDialogs::Step& expectAvvioScarico(kl::Answer risposta = kl::Answer::Ok);
    void expectVersioneAggiornata();

    kl::test::ServiceStandIn services;
    FinestraRendicontiProva rend{contesto};
};
