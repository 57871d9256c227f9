#include "core/FinalReportHeader.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

// The header columns a new row starts without, in the table's order.
const QStringList& colonneNulle() {
    static const QStringList colonne{"CodComRend",
                                     "CapSedeRend",
                                     "IndirSedeRend",
                                     "PrefSedeRend",
                                     "TelSedeRend",
                                     "RiferimentoRend",
                                     "CodComAmmRend",
                                     "CAPAmmRend",
                                     "IndirAmmRend",
                                     "PrefAmmRend",
                                     "TelAmmRend",
                                     "RiferAmmRend",
                                     "RelazioneAttivita",
                                     "ContIntCC",
                                     "ContNumCC",
                                     "ContDesBanca",
                                     "ContIndirAGE",
                                     "TotaleAnticipi",
                                     "TotaleAnticipiEuro",
                                     "ContAGE",
                                     "PrefFaxSedeRend",
                                     "FaxSedeRend",
                                     "EmailRend",
                                     "PrefFaxAmmRend",
                                     "FaxAmmRend",
                                     "EmailAmmRend",
                                     "IdRevisore",
                                     "NumVerbale",
                                     "DataVerbale",
                                     "NoteVerbale",
                                     "Esito"};
    return colonne;
}

void leggiRendicontoTrasmessoPrimoCorso() {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE ") + condizionePraticaCorrente());
    g_RendicontoTrasmesso = !rs->eof() && valoreVero(rs->field(QStringLiteral("RendicontoTrasmesso")));
    rs->close();
}

void aggiungiRendicontoMancante() {
    const QString sql = QStringLiteral("SELECT * FROM Rendiconti WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                        QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                        QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND NumPratica = ") +
                        sqlTesto(g_NumPratica);
    const auto rs = databaseAperto(g_dbKL5500).openRecordset(sql, kl::RecordsetType::Dynaset);
    if (rs->eof()) {
        rs->addNew();
        rs->setField(QStringLiteral("GrupOpe"), g_GrupOpe);
        rs->setField(QStringLiteral("Operatore"), kl::Variant::fromLong(g_Operatore));
        rs->setField(QStringLiteral("AnnGest"), g_AnnGest);
        rs->setField(QStringLiteral("NumPratica"), g_NumPratica);
        // A database not yet upgraded lacks some of them; they start Null
        // there anyway.
        for (const QString& colonna : colonneNulle()) {
            if (rs->fieldIndex(colonna) >= 0) rs->setField(colonna, kl::Variant::null());
        }
        rs->update();
    }
    rs->close();
}

}  // namespace

void PreselezioniRendiconti() {
    try {
        leggiRendicontoTrasmessoPrimoCorso();
        aggiungiRendicontoMancante();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("PreselezioniRendiconti"));
        kl::MsgBox(e.description() + QStringLiteral(" - ") + QString::number(e.number()) +
                       QStringLiteral(" - PreselezioniRendiconti"),
                   kl::vbCritical, QStringLiteral("ERRORE"));
    }
}
