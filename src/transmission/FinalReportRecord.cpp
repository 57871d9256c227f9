#include "transmission/FinalReportRecord.h"

#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

namespace final_report_record_detail {

// Activities of the dossier of the final report's types, not merged.
QString attivitaRendicontabili() {
    return QStringLiteral(" FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto + QStringLiteral(" AND ProgrAccorp = 0");
}

int conta(const QString& sql) { return kl::CInt(primoValore(sql, QStringLiteral("N"))); }

// Main courses (and projects of a project-structured directive) with their
// handicap interventions, and the dossier's interventions on courses of
// other dossiers.
int contaCorsiEInterventi() {
    const QString corsiPrincipali =
        QStringLiteral(
            "SELECT Corsi.IdAttivita FROM Corsi INNER JOIN Direttiva ON (Corsi.CodDiret = "
            "Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE ") +
        condizionePraticaCorrente(QStringLiteral("Corsi")) + QStringLiteral(" AND Corsi.TipoAttivita IN ") +
        g_TipoAttRendiconto +
        QStringLiteral(
            " AND Corsi.ProgrAccorp = 0 AND Corsi.StatoAvanzamento >= 30 AND (Corsi.TipoAttivita = 'C' "
            "OR (Corsi.TipoAttivita = 'P' AND Direttiva.StrutturaProgetto = 'S'))");
    const int principali = conta(QStringLiteral("SELECT Count(*) AS N FROM (") + corsiPrincipali + QStringLiteral(")"));
    const int interventi = conta(
        QStringLiteral("SELECT Count(*) AS N FROM Corsi WHERE ") + condizionePraticaCorrente() +
        QStringLiteral(" AND NumDetermina = ") + sqlTesto(g_NumDetermina) +
        QStringLiteral(" AND ProgrAccorp = 0 AND TipoAttivita = 'I' AND StatoAvanzamento >= 21 AND IdCorsoPadre IN (") +
        corsiPrincipali + QStringLiteral(")"));
    const int esterni = conta(
        QStringLiteral("SELECT Count(*) AS N FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
        QStringLiteral(" AND TipoAttivita = 'I' AND StatoAvanzamento >= 21 AND IdCorsoPadre IN (SELECT IdAttivita "
                       "FROM Corsi WHERE NumPratica <> ") +
        sqlTesto(g_NumPratica) + QStringLiteral(" AND StatoAvanzamento >= 30 AND TipoAttivita = 'C')"));
    return kl::CInt(kl::Variant(double(principali) + interventi + esterni));
}

// A required auditor text: Null cannot build the record (94).
QString testoRevisore(const kl::Variant& valore) {
    if (valore.isNull()) kl::raiseError(kl::err::InvalidUseOfNull);
    return CampoRecordInTesto(valore);
}

// The fifteen auditor fields of a certified report, or fifteen empty ones.
QStringList revisore(quint8 stato, const kl::Variant& idRevisore) {
    if (g_Autocertificato != QStringLiteral("S") || stato != 60) return QStringList(15, QString());
    const auto rs = snapshotLocale(QStringLiteral("SELECT * FROM RevisoreAnagrafica WHERE IdRevisore = ") +
                                   sqlTesto(CampoInStringa(idRevisore, QStringLiteral("str"))));
    if (rs->eof()) {
        kl::MsgBox(QStringLiteral("ANOMALIA: revisore non trovato!"), kl::vbCritical,
                   QStringLiteral("Rendiconto Certificato"));
        kl::EndProgram();
    }
    QStringList campi;
    for (const char16_t* colonna :
         {u"CodiceFiscale", u"Nome", u"Cognome", u"Societa", u"Cod_Comune", u"Indirizzo", u"Prefisso_Tel",
          u"Numero_Tel", u"Prefisso_Fax", u"Numero_Fax", u"E_mail", u"Num_DM_Iscrizione"})
        campi << testoRevisore(rs->field(QStringView(colonna)));
    campi << DataRecord(rs->field(u"Data_DM_Iscrizione")) << testoRevisore(rs->field(u"Num_Pubbli_Iscrizione"))
          << DataRecord(rs->field(u"Data_Pubbli_Iscrizione"));
    return campi;
}

}  // namespace final_report_record_detail

using namespace final_report_record_detail;

void ScriviRecordRendicontoR1(quint8 Stato) {
    const int attivita = conta(QStringLiteral("SELECT Count(*) AS N") + attivitaRendicontabili());
    const int corsiEInterventi = contaCorsiEInterventi();
    const int rendicontate = conta(QStringLiteral("SELECT Count(*) AS N") + attivitaRendicontabili() +
                                   QStringLiteral(" AND Rendicontato = 'S'"));

    const auto rs = snapshotLocale(QStringLiteral("SELECT * FROM Rendiconti WHERE ") + condizionePraticaOperatore());
    const auto campo = [&](const char16_t* colonna) { return CampoRecordInTesto(rs->field(QStringView(colonna))); };
    QStringList campi{QStringLiteral("B"),
                      g_GrupOpe,
                      QString::number(g_Operatore),
                      g_AnnGest,
                      g_NumPratica,
                      campo(u"CodComRend"),
                      campo(u"CAPSedeRend"),
                      campo(u"IndirSedeRend"),
                      CampoVuotoR1A(rs->field(u"PrefSedeRend")),
                      campo(u"TelSedeRend"),
                      CampoVuotoR1A(rs->field(u"PrefFaxSedeRend")),
                      campo(u"FaxSedeRend"),
                      campo(u"EmailRend"),
                      campo(u"RiferimentoRend"),
                      FlagRecord(rs->field(u"AmmCoincide")),
                      campo(u"CodComAmmRend"),
                      campo(u"CAPAmmRend"),
                      campo(u"IndirAmmRend"),
                      CampoVuotoR1A(rs->field(u"PrefAmmRend")),
                      campo(u"TelAmmRend"),
                      CampoVuotoR1A(rs->field(u"PrefFaxAmmRend")),
                      campo(u"FaxAmmRend"),
                      campo(u"EmailAmmRend"),
                      campo(u"RiferAmmRend")};
    campi << revisore(Stato, rs->field(u"IdRevisore"));
    campi << campo(u"ContIntCC") << campo(u"ContNumCC") << campo(u"ContDesBanca") << campo(u"ContAge")
          << campo(u"ContIndirAge") << ImportoRecord(rs->field(u"TotaleAnticipiEuro"), QStringLiteral("###0.00"))
          << QString::number(attivita) << QString::number(corsiEInterventi) << QString::number(rendicontate)
          << FormattaDataAAAAMMGG(g_DataDichiarazione) << QString::number(Stato) << g_NumInstall;
    rs->close();
    ScriviRecordR1(campi, false);
}
