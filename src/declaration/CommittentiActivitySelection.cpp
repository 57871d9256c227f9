#include "declaration/CommittentiActivitySelection.h"

#include "core/ActivityFieldReads.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace committenti_activity_selection {

const QString kTitolo = QStringLiteral("Selezione Attività Formativa");

std::unique_ptr<kl::Recordset> leggi(const QString& select) {
    return g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
}

// The reporting check of merged activities and plain courses.
std::optional<RifiutoAttivita> controllaRendicontato(const QString& rendicontato) {
    if (rendicontato == QLatin1String("N"))
        return RifiutoAttivita{QStringLiteral(
                                   "La gestione delle committenti è considerata effettuata\r\nNon è necessario "
                                   "inserire alcun dato.\r\nL'attività selezionata risulta non essere "
                                   "rendicontata."),
                               kl::vbInformation, QStringLiteral("Attivita non rendicontata")};
    if (rendicontato.isEmpty())
        return RifiutoAttivita{QStringLiteral(
                                   "E' necessario gestire prima il consuntivo.\r\nPer l'attività selezionata "
                                   "non è ancora stato indicato se verrà rendicontata."),
                               kl::vbInformation, QStringLiteral("Attivita non ancora rendicontata")};
    return std::nullopt;
}

}  // namespace committenti_activity_selection

using namespace committenti_activity_selection;

QList<RigaAttivitaCommittenti> CaricaElencoAttivitaCommittenti() {
    QList<RigaAttivitaCommittenti> righe;
    const auto rs = leggi(QStringLiteral("SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, TipoAttivita, "
                                         "DenCorso FROM Corsi WHERE GrupOpe = %1 AND Operatore = %2 AND AnnGest = %3 "
                                         "AND CodDiret = %4 AND NumPratica = %5 ORDER BY IdAttivita")
                              .arg(sqlTesto(g_GrupOpe))
                              .arg(g_Operatore)
                              .arg(sqlTesto(g_AnnGest))
                              .arg(g_CodDiret)
                              .arg(sqlTesto(g_NumPratica)));
    for (; !rs->eof(); rs->moveNext()) {
        const QString progrAccorp = QString::number(qint64(CampoInNumero(rs->field("ProgrAccorp"))));
        righe << RigaAttivitaCommittenti{qint32(CampoInNumero(rs->field("IdAttivita"))),
                                         QStringList({CampoInStringa(rs->field("ProgrAttivita"), "str").trimmed(),
                                                      CampoInStringa(rs->field("AnnoInizio"), "str"), progrAccorp,
                                                      CampoInStringa(rs->field("TipoAttivita"), "str"),
                                                      CampoInStringa(rs->field("DenCorso"), "str")})
                                             .join(QStringLiteral(" - "))};
    }
    return righe;
}

AttivitaCommittenti LeggiAttivitaCommittenti(qint32 IdAttivita) {
    AttivitaCommittenti attivita;
    const auto rs = leggi(QStringLiteral("SELECT Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.CommittentiGestiti, "
                                         "Corsi.CommittentiGestitiRicon, "
                                         "Componenti.Componente, Componenti.Denominazione, Componenti.TipoCompo, "
                                         "Componenti.Indirizzo FROM Corsi LEFT JOIN Componenti ON (Corsi.Componente = "
                                         "Componenti.Componente) AND (Corsi.Operatore = Componenti.Operatore) AND "
                                         "(Corsi.GrupOpe = Componenti.GrupOpe) WHERE Corsi.IdAttivita = %1")
                              .arg(IdAttivita));
    if (rs->eof()) return attivita;
    g_IdCorsoPadre = CampoInStringa(rs->field("TipoAttivita"), "str") == QLatin1String("I")
                         ? qint32(CampoInNumero(rs->field("IdCorsoPadre")))
                         : -1;
    if (rs->field("Componente").isNull()) {
        g_Componente = -1;
        g_IndirizzoCorso.clear();
    } else {
        g_Componente = qint16(CampoInNumero(rs->field("Componente")));
        g_IndirizzoCorso = CampoInStringa(rs->field("Denominazione"), "str").left(35) + QStringLiteral(" - ") +
                           CampoInStringa(rs->field("TipoCompo"), "str") + QStringLiteral(" - ") +
                           CampoInStringa(rs->field("Indirizzo"), "str");
    }
    attivita.componente = QString::number(g_Componente);
    attivita.indirizzo = g_IndirizzoCorso;
    attivita.corsoPadre = g_IdCorsoPadre != -1;
    attivita.committentiGestiti = rs->field("CommittentiGestiti");
    attivita.committentiGestitiRicon = rs->field("CommittentiGestitiRicon");
    return attivita;
}

bool AttivitaCommittentiTutteGestite() {
    const auto rs = leggi(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE GrupOpe = %1 AND Operatore = %2 AND "
                                         "NumPratica = %3 AND AnnGest = %4 AND CommittentiGestiti = 'N'")
                              .arg(sqlTesto(g_GrupOpe))
                              .arg(g_Operatore)
                              .arg(sqlTesto(g_NumPratica))
                              .arg(sqlTesto(g_AnnGestEsteso.mid(5, 4))));
    return rs->eof();
}

void MarcaProgettoGestito(qint32 IdAttivita, FaseCommittenti fase) {
    const auto rs = leggi(QStringLiteral("SELECT Corsi.TipoAttivita, Direttiva.StrutturaProgetto FROM Corsi INNER JOIN "
                                         "Direttiva ON (Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = "
                                         "Direttiva.AnnGest) WHERE Corsi.IdAttivita = %1")
                              .arg(IdAttivita));
    if (rs->eof() || CampoInStringa(rs->field(0), "str") != QLatin1String("P") ||
        CampoInStringa(rs->field(1), "str") != QLatin1String("S"))
        return;
    const QString campo = fase == FaseCommittenti::Consuntivo ? QStringLiteral("CommittentiGestiti")
                                                              : QStringLiteral("CommittentiGestitiRicon");
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET %1 = 'S' WHERE IdAttivita = %2 AND %1 = 'N'")
                            .arg(campo)
                            .arg(IdAttivita),
                        kl::FailOnError);
}

std::optional<RifiutoAttivita> ControllaAttivitaCommittenti(qint32 IdAttivita, qint16 ProgrAccorp) {
    const auto corso = leggi(QStringLiteral("SELECT TipoAttivita, IdCorsoPadre, IdCorsoPrincipale, Rendicontato FROM "
                                            "Corsi WHERE IdAttivita = %1")
                                 .arg(IdAttivita));
    const QString tipo = corso->eof() ? QString() : CampoInStringa(corso->field("TipoAttivita"), "str");
    const QString rendicontato = corso->eof() ? QString() : CampoInStringa(corso->field("Rendicontato"), "str");
    g_IdCorsoPadre = tipo == QLatin1String("I") ? qint32(CampoInNumero(corso->field("IdCorsoPadre"))) : -1;
    g_IdCorsoPrincipaleCorrente =
        ProgrAccorp >= 1 && !corso->eof() ? qint32(CampoInNumero(corso->field("IdCorsoPrincipale"))) : -1;
    if (!LeggiTipoAttRendiconto(tipo))
        return RifiutoAttivita{QStringLiteral("La direttiva ") + g_DescrDirettiva + QStringLiteral(" - ") + g_AnnGest +
                                   QStringLiteral(" non prevede la gestione di questa sezione per questa tipologia di "
                                                  "attività."),
                               kl::vbInformation, kTitolo};
    if (LeggiCodPercorso(IdAttivita) == 3)
        return RifiutoAttivita{QStringLiteral("L'attività selezionata è di tipo Voucher. Non è prevista la gestione di "
                                              "questa sezione per questa tipologia di attività."),
                               kl::vbInformation, kTitolo};
    if (g_IdCorsoPrincipaleCorrente != -1) {
        MarcaProgettoGestito(g_IdCorsoPrincipaleCorrente);
        if (auto rifiuto = controllaRendicontato(rendicontato)) return rifiuto;
    }
    if (g_IdCorsoPadre != -1) {
        const auto padre =
            leggi(QStringLiteral("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = %1").arg(g_IdCorsoPadre));
        if (padre->eof())
            return RifiutoAttivita{
                QStringLiteral(
                    "E' stato selezionato un intervento handicap per il quale è impossibile reperire il corso "
                    "di riferimento (quello in cui si realizza l'integrazione). \r\nImpossibile gestire "
                    "l'intervento. Contattare il servizio di assistenza V.M.T. riportando questo messaggio."),
                kl::vbCritical, kTitolo};
        const kl::Variant gestiti = padre->field(0);
        if (gestiti.isString() && gestiti.stringValue().isEmpty())
            return RifiutoAttivita{
                QStringLiteral(
                    "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello "
                    "in cui si realizza l'integrazione) non è stato ancora gestito in Sez.1 Committenti. "
                    "\r\nGestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso."),
                kl::vbInformation, kTitolo};
    }
    if (tipo == QLatin1String("C") && ProgrAccorp == 0) return controllaRendicontato(rendicontato);
    return std::nullopt;
}
