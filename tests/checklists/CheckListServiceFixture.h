#pragma once

#include "../services/DownloadFixture.h"

#include "checklists/CheckListWindow.h"
#include "platform/net/HttpTransfer.h"

#include <QStringList>

// The check-list window as its services see it: what they do to its wait
// panel and commands is recorded in order.
class FinestraCheckListDiProva : public FinestraCheckList {
public:
    FinestraCheckListDiProva();
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { eventi << (visibile ? "mostra" : "nascondi"); }
    void didascaliaAttesa(const QString& testo) override { eventi << testo; }
    void abilitaComandi(bool abilitati) override { eventi << (abilitati ? "abilita" : "disabilita"); }
    qint32& numCheckListOperazione() override { return numero; }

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

    FinestraCheckListDiProva lista;
};
