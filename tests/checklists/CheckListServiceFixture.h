#pragma once

#include "../services/DownloadFixture.h"

#include "checklists/CheckListAccess.h"
#include "platform/net/HttpTransfer.h"

#include <QStringList>

// The check-list window as its services and its access sequence see it:
// what they do to its wait panel, commands, header, operation list and
// status is recorded in order ("criteri", "elenco", "situazione", "chiudi").
// Its operation list is the dossier's, as the window's: empty, the user is
// told why.
class FinestraCheckListDiProva : public FinestraAccessoCheckList {
public:
    FinestraCheckListDiProva();
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { eventi << (visibile ? "mostra" : "nascondi"); }
    void didascaliaAttesa(const QString& testo) override { eventi << testo; }
    void abilitaComandi(bool abilitati) override { eventi << (abilitati ? "abilita" : "disabilita"); }
    qint32& numCheckListOperazione() override { return numero; }
    void mostraCriteriSelezionati() override { eventi << "criteri"; }
    bool caricaElencoOperazioni() override;
    void aggiornaSituazionePratica() override { eventi << "situazione"; }
    void chiudi() override { eventi << "chiudi"; }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = -1;
    bool ciclo = false;
    QStringList eventi;
    qint32 numero = -1;
};

class CheckListServiceFixture : public DownloadFixture {
protected:
    // Scripts the reply of the service under the INI key.
    void risposta(const QString& chiave, const kl::test::ScriptedReply& r) { services.rescript(percorso(chiave), r); }
    // The body of the last request the service received.
    QString corpo(const QString& chiave) const;
    // A line of the item service's "ListaCheck.txt", for the item `item`.
    static QByteArray rigaVoce(const QByteArray& item) {
        return "#04/03/2009#,#CRE#,#" + item + "#,#" + item +
               "#,#Verifica del registro#,#C#,#1#,##,#C1#,#2#,#Indicatore#,#S#,#L#,#x#,#77#,#999#";
    }

    FinestraCheckListDiProva lista;
};
