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
// "registro.pdf", and answers as CUPS does with the job id "<printer>-7"
// (no -d: the printer "Predefinita"); as told, it queues the job (document
// name in the lister's fourth column, job number in its third), leaves it
// out of the queue, or refuses it with CUPS's message and exit code 1. The
// queue of "Ufficio" always holds an older job 3 of the same document name.
class ComandiStampaProva {
public:
    enum class Lavoro { Accodato, NonAccodato, Rifiutato };

    ComandiStampaProva() : percorsoOriginale_(qgetenv("PATH")) { installa(Lavoro::Accodato); }
    ~ComandiStampaProva() { qputenv("PATH", percorsoOriginale_); }

    void installa(Lavoro lavoro, bool conLp = true, bool conLpq = true) {
        const QString registro = cartella.filePath("registro");
        const QString coda = cartella.filePath("coda-");
        QFile::remove(cartella.filePath("lp"));
        QFile::remove(cartella.filePath("lpq"));
        QFile::remove(coda + "Predefinita");
        QFile vecchio(coda + "Ufficio");
        if (vecchio.open(QIODevice::WriteOnly))
            vecchio.write(
                "Ufficio is ready and printing\nRank    Owner   Job     File(s)    Total Size\n"
                "1st     altro   3       VerbaleSvincoloSaldo.pdf   100 bytes\n");
        vecchio.close();
        QString esito = QStringLiteral("echo \"request id is $stampante-7 (1 file(s))\"\n");
        if (lavoro == Lavoro::Accodato)
            esito += QStringLiteral("echo \"active  utente  7  $titolo  100 bytes\" >> '%1'\"$stampante\"\n").arg(coda);
        if (lavoro == Lavoro::Rifiutato)
            esito = QStringLiteral("echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
        if (conLp)
            eseguibile("lp",
                       QStringLiteral("#!/bin/sh\necho \"$@\" > '%1.argomenti'\nstampante=Predefinita\n"
                                      "while [ $# -gt 1 ]; do\n case \"$1\" in -d) stampante=\"$2\"; shift;; "
                                      "-t) titolo=\"$2\"; shift;; esac\n shift\ndone\n/bin/cp \"$1\" '%1.pdf'\n%2")
                           .arg(registro, esito));
        if (conLpq)
            eseguibile("lpq", QStringLiteral("#!/bin/sh\nstampante=Predefinita\n[ \"$1\" = -P ] && stampante=\"$2\"\n"
                                             "/bin/cat '%1'\"$stampante\" 2>/dev/null\nexit 0\n")
                                  .arg(coda));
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
