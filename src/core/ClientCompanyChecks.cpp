#include "core/ClientCompanyChecks.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kTitoloNonCompleta = QStringLiteral("Compilazione non completa");

bool nonCompleta(const QString& messaggio) {
    kl::MsgBox(messaggio, kl::vbCritical, kTitoloNonCompleta);
    return false;
}

// Reported activities of the reported types, off the voucher path, whose
// flag column holds "N".
bool committentiNonGestite(const QString& colonna) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                      QStringLiteral(" AND ") + colonna + QStringLiteral(" = 'N' AND TipoAttivita IN ") +
                      g_TipoAttRendiconto + QStringLiteral(" AND CodPercorso <> 3 AND Rendicontato = 'S'")) > 0;
}

}  // namespace

bool VerificaGestioneCommittentiCompleta() {
    if (committentiNonGestite(QStringLiteral("CommittentiGestiti")))
        return nonCompleta(
            QStringLiteral("La gestione delle committenti a Consuntivo non è stata effettuata per "
                           "tutte le attività."));
    if (g_Autocertificato != QLatin1String("S")) return true;
    if (committentiNonGestite(QStringLiteral("CommittentiGestitiRicon")))
        return nonCompleta(
            QStringLiteral("La gestione delle committenti a Riconosciuto non è stata effettuata per "
                           "tutte le attività."));
    return true;
}

bool VerificaAziendaAllievi() {
    QString sql = QStringLiteral(
                      "SELECT AllieviIscrizioni.IdAttivita FROM AllieviIscrizioni INNER JOIN Corsi ON "
                      "AllieviIscrizioni.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                  sqlTesto(g_NumPratica) +
                  QStringLiteral(
                      " AND Corsi.Rendicontato = 'S' AND Corsi.CodPercorso <> 3 AND "
                      "AllieviIscrizioni.Ritirato = False AND AllieviIscrizioni.Uditore = False AND "
                      "(AllieviIscrizioni.AzIpAddress IS NULL OR AllieviIscrizioni.AzIpAddress = '')");
    if (g_StrutturaProgetto == QLatin1String("S")) sql += QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
    if (contaRighe(sql) == 0) return true;
    return nonCompleta(
        QStringLiteral("Nella sezione 5-A 'Allievi per Corso' non è stata specificata l'azienda "
                       "committente per tutti gli allievi."));
}

bool VerificaMaturatoCompleto(const QString& NumPratica, quint8 Quadrimestre, const QString& AnnoSolare) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT DISTINCT AziendeCorsiDichiarazioni.IdAttivita FROM AziendeCorsiDichiarazioni INNER "
                       "JOIN Corsi ON AziendeCorsiDichiarazioni.IdAttivita = Corsi.IdAttivita WHERE "
                       "Corsi.NumPratica = ") +
        sqlTesto(NumPratica) +
        QStringLiteral(" AND Corsi.CodPercorso <> 3 AND AziendeCorsiDichiarazioni.Quadrimestre = ") +
        QString::number(Quadrimestre) + QStringLiteral(" AND AziendeCorsiDichiarazioni.AnnoSolare = ") +
        sqlTesto(AnnoSolare) +
        QStringLiteral(" AND (AziendeCorsiDichiarazioni.ContribPubblico IS NULL OR "
                       "AziendeCorsiDichiarazioni.ContribPrivato IS NULL OR AziendeCorsiDichiarazioni.CostoTotale "
                       "IS NULL)"));
    QString attivita;
    for (; !rs->eof(); rs->moveNext()) attivita += CampoInStringa(rs->field(0), QStringLiteral("str")) + kACapo;
    rs->close();
    if (attivita.isEmpty()) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("Per le seguenti attività i dati di maturato non sono completi."),
                               QStringLiteral("Occorre accedere alla Dichiarazione Costi e verificare la sezione"),
                               QStringLiteral("Calcolo Maturato Pubblico."), attivita}));
    return false;
}
