#include "registers/ImportaDocentiEsterni.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace importa_docenti_esterni {

// The columns copied as they are, in the order they are set.
const char* const kColonne[] = {"CodFiscaleCalc", "CodFiscaleErr", "CodFiscaleForz",  "Cognome",
                                "Nome",           "DataNascGG",    "DataNascMM",      "DataNascAAAA",
                                "ComuneNasc",     "EsteroNasc",    "CittaEsteraNasc", "Sesso",
                                "ComuneRes",      "EsteroRes",     "CittaEsteraRes",  "IndirRes",
                                "CAPRes",         "TitoloStudio",  "EsperienzeProf1", "EsperienzeProf2",
                                "EsperienzeProf3"};

// The prefix followed by the number, a Null part as empty; Null when both are.
kl::Variant telefono(const kl::Variant& prefisso, const kl::Variant& numero) {
    if (prefisso.isNull() && numero.isNull()) return kl::Variant::null();
    const auto testo = [](const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v); };
    return kl::Variant(testo(prefisso) + testo(numero));
}

}  // namespace importa_docenti_esterni

EsitoImportazioneDocenti ImportaDocentiEsterni(const QString& percorso, bool sovrascrivi,
                                               const std::function<void(int fatte, int totale)>& avanzamento) {
    namespace ide = importa_docenti_esterni;
    const auto sorgente = kl::openForeignDatabase(percorso);
    EsitoImportazioneDocenti esito;
    if (!sorgente->tableNames().contains(QStringLiteral("DocentiAnagrafica"))) {
        esito.nessunDocente = true;
        return esito;
    }
    const kl::ForeignDatabase::Table tabella = sorgente->readTable(QStringLiteral("DocentiAnagrafica"));
    if (tabella.rows.isEmpty()) {
        esito.nessunDocente = true;
        return esito;
    }
    // Every mapped column is looked up before anything is written.
    for (const char* colonna : ide::kColonne) tabella.value(tabella.rows.front(), QLatin1String(colonna));
    for (const char* colonna : {"CodFiscale", "PrefRes", "TelRes"})
        tabella.value(tabella.rows.front(), QLatin1String(colonna));
    kl::Transaction transazione(*g_dbKL5500);
    const auto locali =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM DocentiAnagrafica"), kl::RecordsetType::Dynaset);
    int fatte = 0;
    for (const QList<kl::Variant>& riga : tabella.rows) {
        const kl::Variant& codice = tabella.value(riga, QStringLiteral("CodFiscale"));
        const QString testoCodice = codice.isNull() ? QString() : kl::CStr(codice);
        bool scrivi = false;
        if (testoCodice.isEmpty()) {
            ++esito.conteggi.scartati;
        } else {
            locali->findFirst(QStringLiteral("CodFiscale = ") + sqlTesto(testoCodice));
            if (locali->noMatch()) {
                locali->addNew();
                locali->setField("CodFiscale", codice);
                ++esito.conteggi.importati;
                scrivi = true;
            } else if (sovrascrivi) {
                locali->edit();
                ++esito.conteggi.sovrascritti;
                scrivi = true;
            } else {
                ++esito.conteggi.scartati;
            }
        }
        if (scrivi) {
            for (const char* colonna : ide::kColonne)
                locali->setField(QLatin1String(colonna), tabella.value(riga, QLatin1String(colonna)));
            locali->setField("PrefRes", QString());
            locali->setField("TelRes", ide::telefono(tabella.value(riga, QStringLiteral("PrefRes")),
                                                     tabella.value(riga, QStringLiteral("TelRes"))));
            locali->update();
        }
        if (avanzamento) avanzamento(++fatte, int(tabella.rows.size()));
    }
    transazione.commit();
    return esito;
}

QString MessaggioImportazioneDocenti(const QString& percorso, const ConteggiImportazioneDocenti& c) {
    const QString lf = QStringLiteral("\n");
    return QStringLiteral("L'importazione dei docenti dal DataBase : ") + percorso +
           QStringLiteral(" è avvenuta con successo!") + lf + QStringLiteral("\r\r\r") +
           QStringLiteral("- docenti importati:    ") + CompletaConSpazi(QString::number(c.importati), 10) + lf +
           QStringLiteral("\r\r") + QStringLiteral("- docenti sovrascritti: ") +
           CompletaConSpazi(QString::number(c.sovrascritti), 10) + lf + QStringLiteral("\r\r") +
           QStringLiteral("- docenti scartati:     ") + CompletaConSpazi(QString::number(c.scartati), 10);
}
