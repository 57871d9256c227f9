#include "menu/HoursAnomalies.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/PlainTextPrint.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace hours_anomalies {

const QString kFineRiga = QStringLiteral("\r\n");

qint64 ore(const QString& sql) {
    const auto somma = snapshotAperto(g_dbKL5500, sql);
    if (somma->eof()) return 0;
    return static_cast<qint64>(kl::roundHalfEven(CampoInNumero(somma->field(0))));
}

// The activities of the working context, of every type.
std::unique_ptr<kl::Recordset> attivitaContesto() {
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM Corsi WHERE GrupOpe = %1 AND Operatore = %2 AND "
                                                     "AnnGest = %3 AND CodDiret = %4 AND NumPratica = %5")
                                          .arg(sqlTesto(g_GrupOpe))
                                          .arg(g_Operatore)
                                          .arg(sqlTesto(g_AnnGest))
                                          .arg(g_CodDiret)
                                          .arg(sqlTesto(g_NumPratica)));
}

// Which items of Qry_Corsi_Spese_Approvate an activity is checked on.
enum class FiltroVoci {
    Nessuna,         // a type with no kind: the activity is left out
    NonEscluse,      // principal course, handicap intervention: Concorre_Calcolo other than 'N'
    SoloConcorrenti  // project or merged course: Concorre_Calcolo 'S'
};

FiltroVoci filtroVoci(const kl::Recordset& corso) {
    const QString tipo = CampoInStringa(corso.field("TipoAttivita"), QStringLiteral("str")).toUpper();
    if (tipo == QLatin1String("I") || tipo == QLatin1String("P")) return FiltroVoci::NonEscluse;
    if (tipo != QLatin1String("C")) return FiltroVoci::Nessuna;
    if (CampoInNumero(corso.field("ProgrAccorp")) == 0) return FiltroVoci::NonEscluse;
    if (g_StrutturaProgetto == QLatin1String("S") || g_StrutturaProgetto == QLatin1String("N"))
        return FiltroVoci::SoloConcorrenti;
    strutturaDirettivaNonGestita();
}

bool voceControllata(FiltroVoci filtro, int gruppo, int spesa, const kl::Variant& concorreCalcolo) {
    if (gruppo == 1 && spesa == 8) return false;
    if (concorreCalcolo.isNull()) return false;
    const QString concorre = CampoInStringa(concorreCalcolo, QStringLiteral("str")).toUpper();
    if (filtro == FiltroVoci::NonEscluse) return concorre != QLatin1String("N");
    return concorre == QLatin1String("S");
}

// Ore_Spesa of the item's first approved row at stage 18; the program ends
// when there is none.
qint64 oreApprovateVoce(qint32 id, int gruppo, int spesa) {
    const auto approvata =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT Ore_Spesa FROM Corsi_Spese_Approvate WHERE IdAttivita = %1 AND Cod_Gruppo = "
                           "%2 AND Cod_Spesa = %3 AND StatoAvanzamentoSpesa = 18")
                           .arg(id)
                           .arg(gruppo)
                           .arg(spesa));
    if (approvata->eof()) {
        kl::MsgBox(QStringLiteral("ANOMALIA: centro di costo %1 - %2 non trovato per il corso con Id = %3. Contattare "
                                  "il servizio di assistenza V.M.T. riportando questo messaggio")
                       .arg(gruppo)
                       .arg(spesa)
                       .arg(id),
                   kl::vbCritical, QStringLiteral("Verifica Dati"));
        kl::EndProgram();
    }
    return static_cast<qint64>(kl::roundHalfEven(CampoInNumero(approvata->field("Ore_Spesa"))));
}

qint64 oreDichiarateVoce(qint32 id, int gruppo, int spesa) {
    return ore(QStringLiteral("SELECT Sum(Val_Att_e_Ore.Ore) FROM Val_Att_e_Ore WHERE Val_Att_e_Ore.IdAttivita = %1 "
                              "AND Val_Att_e_Ore.Cod_Gruppo = %2 AND Val_Att_e_Ore.Cod_Spesa = %3 AND %4")
                   .arg(id)
                   .arg(gruppo)
                   .arg(spesa)
                   .arg(FiltroPeriodiContati(QStringLiteral("Val_Att_e_Ore"))));
}

// The first item of the activity whose declared hours pass its approved
// hours, if any.
bool superaVoce(const kl::Recordset& corso) {
    const FiltroVoci filtro = filtroVoci(corso);
    if (filtro == FiltroVoci::Nessuna) return false;
    const qint32 id = static_cast<qint32>(corso.field("IdAttivita").numberValue());
    const auto voci = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Concorre_Calcolo FROM "
                                                                "Qry_Corsi_Spese_Approvate WHERE IdAttivita = %1")
                                                     .arg(id));
    for (; !voci->eof(); voci->moveNext()) {
        const int gruppo = static_cast<int>(CampoInNumero(voci->field("Cod_Gruppo")));
        const int spesa = static_cast<int>(CampoInNumero(voci->field("Cod_Spesa")));
        if (!voceControllata(filtro, gruppo, spesa, voci->field("Concorre_Calcolo"))) continue;
        const qint64 dichiarate = oreDichiarateVoce(id, gruppo, spesa);
        if (dichiarate > oreApprovateVoce(id, gruppo, spesa)) return true;
    }
    return false;
}

}  // namespace hours_anomalies

qint64 CalcolaOreDichiarate(qint32 IdAttivita) {
    return hours_anomalies::ore(
        QStringLiteral("SELECT Sum(Val_Att_e_Ore.Ore) FROM Val_Att_e_Ore INNER JOIN Centri_di_Costo_Spese ON "
                       "(Val_Att_e_Ore.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND (Val_Att_e_Ore.Cod_Spesa = "
                       "Centri_di_Costo_Spese.Cod_Spesa) WHERE Val_Att_e_Ore.IdAttivita = %1 AND "
                       "Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S' AND %2")
            .arg(IdAttivita)
            .arg(FiltroPeriodiContati(QStringLiteral("Val_Att_e_Ore"))));
}

qint64 CalcolaOreIstruttoria(qint32 IdAttivita) {
    return hours_anomalies::ore(
        QStringLiteral("SELECT Sum(Corsi_Spese_Approvate.Ore_Spesa) FROM Corsi_Spese_Approvate INNER JOIN "
                       "Centri_di_Costo_Spese ON (Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) "
                       "AND (Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) WHERE "
                       "Corsi_Spese_Approvate.IdAttivita = %1 AND Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'")
            .arg(IdAttivita));
}

QString CellaOre(qint64 ore) {
    return kl::Format(kl::Variant::fromDouble(static_cast<double>(ore)), QStringLiteral("###,###,###,##0"));
}

QList<QStringList> ElencaOreSuperioriIstruttoria(const AvanzamentoElenco& avanzamento) {
    const auto corsi = hours_anomalies::attivitaContesto();
    return ElencaPerAttivita(*corsi, avanzamento, [](const kl::Recordset& corso) -> std::optional<QStringList> {
        const qint32 id = static_cast<qint32>(corso.field("IdAttivita").numberValue());
        const qint64 dichiarate = CalcolaOreDichiarate(id);
        const qint64 istruttoria = CalcolaOreIstruttoria(id);
        if (dichiarate <= istruttoria) return std::nullopt;
        return CelleAttivita(corso) << CellaOre(dichiarate) << CellaOre(istruttoria);
    });
}

bool EsisteOreDichiarateSuperaIstruttoria() {
    const auto corsi = hours_anomalies::attivitaContesto();
    for (; !corsi->eof(); corsi->moveNext()) {
        const qint32 id = static_cast<qint32>(corsi->field("IdAttivita").numberValue());
        if (CalcolaOreIstruttoria(id) < CalcolaOreDichiarate(id)) return true;
    }
    return false;
}

QString TestoStampaOreSuperioriIstruttoria(const QList<QStringList>& righe) {
    const QString& fine = hours_anomalies::kFineRiga;
    QString testo = QStringLiteral(
                        "ATTENZIONE: per le seguenti attività formative è stato dichiarato un totale ore su "
                        "tutti i quadrimestri gestiti, o sulla chiusura, ") +
                    fine +
                    QStringLiteral("superiore al totale ore in istruttoria . Questa situazione non è corretta.") +
                    fine + fine;
    for (const QStringList& celle : righe) {
        QString dichiarate = QStringLiteral("Tot.Ore Dichiar. ") + celle.value(4);
        QString istruttoria = QStringLiteral("Tot.Ore in Istr. ") + celle.value(5);
        testo += PezziAttivita(celle, 4) + AllineaTesto(dichiarate, 32, QStringLiteral("dx")) + u' ' +
                 AllineaTesto(istruttoria, 35, QStringLiteral("dx")) + fine;
    }
    return testo;
}

QList<QStringList> ElencaCentriCostoSuperioriIstruttoria(const AvanzamentoElenco& avanzamento) {
    const auto corsi = hours_anomalies::attivitaContesto();
    return ElencaPerAttivita(*corsi, avanzamento, [](const kl::Recordset& corso) -> std::optional<QStringList> {
        if (!hours_anomalies::superaVoce(corso)) return std::nullopt;
        return CelleAttivita(corso);
    });
}

QString TestoStampaCentriCostoSuperioriIstruttoria(const QList<QStringList>& righe) {
    const QString& fine = hours_anomalies::kFineRiga;
    QString testo = QStringLiteral(
                        "ATTENZIONE: le seguenti attività formative presentano almeno un centro di costo sul "
                        "quale è stato dichiarato") +
                    fine +
                    QStringLiteral(
                        "un totale ore, calcolato su tutti i periodi gestiti, o sulla chiusura, superiore "
                        "al numero ore approvate per ") +
                    fine + QStringLiteral("quel centro di costo. Questa situazione non è corretta.") + fine + fine;
    for (const QStringList& celle : righe) testo += PezziAttivita(celle, 4) + fine;
    return testo;
}
