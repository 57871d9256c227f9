#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/report/ReportControl.h"
#include "rendiconto/recognition/ReportPrintCommand.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// A recording print command (lp) and queue lister (lpq) first on the
// program search path while the object lives. The command writes its
// arguments to "registro.argomenti" and the printed file to
// "registro.pdf"; unless told otherwise it also queues the job (document
// name in the lister's fourth column) on the printer "Ufficio".
class ComandiStampaProva {
public:
    ComandiStampaProva() : percorsoOriginale_(qgetenv("PATH")) { installa(true); }
    ~ComandiStampaProva() { qputenv("PATH", percorsoOriginale_); }

    void installa(bool accoda, bool conLp = true) {
        const QString registro = cartella.filePath("registro");
        const QString coda = cartella.filePath("coda");
        QFile::remove(cartella.filePath("lp"));
        if (conLp)
            eseguibile("lp", QStringLiteral("#!/bin/sh\necho \"$@\" > '%1.argomenti'\n/bin/cp \"$5\" '%1.pdf'\n%2\n")
                                 .arg(registro, accoda ? QStringLiteral("echo \"active  utente  7  $4  100 bytes\" >> "
                                                                        "'%1'")
                                                             .arg(coda)
                                                       : QString()));
        eseguibile("lpq",
                   QStringLiteral("#!/bin/sh\n[ \"$2\" = Ufficio ] && /bin/cat '%1' 2>/dev/null\nexit 0\n").arg(coda));
        // Only this folder: a print system installed on the machine must not
        // stand in for a command a test leaves out.
        qputenv("PATH", cartella.path().toLocal8Bit());
    }
    void eseguibile(const QString& nome, const QString& testo) {
        QFile f(cartella.filePath(nome));
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(testo.toLocal8Bit());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString filePath(const QString& nome) const { return cartella.filePath(nome); }

    TempFolder cartella;

private:
    QByteArray percorsoOriginale_;
};

// The auditor-phase window as the print command sees it: its transfer
// object and state (the reply's bytes gathered beside the text), a record
// of its wait panel and commands, its check data and report control.
class FinestraStampaProva : public FinestraStampaVerbale {
public:
    FinestraStampaProva() {
        QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet, [this](int stato) {
            OpzioniStato opzioni;
            opzioni.byte = &byte;
            GestisciStatoTrasferimento(stato, inet, statoTrasferimento(), opzioni);
        });
    }
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { eventi << (visibile ? "mostra" : "nascondi"); }
    void didascaliaAttesa(const QString& testo) override { eventi << testo; }
    QByteArray rispostaByte() const override { return byte; }
    void comandiAttivi(bool attivi) override { eventi << (attivi ? "comandi" : "niente comandi"); }
    DatiControlloVerbale& datiControllo() override { return dati; }
    kl::ReportControl& controlloReport() override { return controllo; }

    kl::HttpTransfer inet;
    QString risposta;
    QByteArray byte;
    bool esito = false;
    qint32 codice = 0;
    bool ciclo = false;
    QStringList eventi;
    DatiControlloVerbale dati;
    kl::ReportControl controllo;
};
