#include "selection/Sez1RowPreparation.h"

#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QPair>

#include <optional>

namespace sez1_preparazione_detail {

using MacroVoce = QPair<int, int>;

// The fields of the activity that the preparations test.
struct StatoAttivita {
    QString tipoAttivita;
    kl::Variant strutturaProgetto;
    kl::Variant rendicontato;
    kl::Variant certificato;
    kl::Variant statoAvanzamento;
    kl::Variant causaleSoppressione;
};

// The activity's row (with its directive's structure when the directive
// row exists), or nothing when Corsi has no such row.
std::optional<StatoAttivita> leggiAttivita(const QString& condizione) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Corsi.TipoAttivita, Direttiva.StrutturaProgetto, Corsi.Rendicontato, Corsi.Certificato, "
                       "Corsi.StatoAvanzamento, Corsi.CausaleSoppressione FROM Corsi LEFT JOIN Direttiva ON "
                       "(Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE ") +
        condizione);
    if (rs->eof()) return std::nullopt;
    StatoAttivita a;
    a.tipoAttivita = kl::CStr(kl::Nz(rs->field(0)));
    a.strutturaProgetto = rs->field(1);
    a.rendicontato = rs->field(2);
    a.certificato = rs->field(3);
    a.statoAvanzamento = rs->field(4);
    a.causaleSoppressione = rs->field(5);
    return a;
}

QString perId(qint32 id) { return QStringLiteral("Corsi.IdAttivita = ") + QString::number(id); }

// The empty text itself: a Null flag counts as already handled.
bool testoVuoto(const kl::Variant& v) { return v.isString() && v.stringValue().isEmpty(); }

bool progettoStrutturato(const StatoAttivita& a) {
    return a.tipoAttivita == QLatin1String("P") && valoreS(a.strutturaProgetto);
}

bool rendicontabile(const StatoAttivita& a) {
    return !a.statoAvanzamento.isNull() && kl::CDbl(a.statoAvanzamento) >= 30 && a.causaleSoppressione.isNull();
}

// The macro-items matched by the approved items of the activities that the
// condition on Qry_Corsi_Spese_Approvate.IdAttivita selects.
QList<MacroVoce> macrovoci(const QString& condizioneAttivita, bool soloConcorrenti) {
    QString sql = QStringLiteral(
                      "SELECT DISTINCT CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M FROM CdC_Ms INNER JOIN "
                      "Qry_Corsi_Spese_Approvate ON (CdC_Ms.Cod_Gruppo = Qry_Corsi_Spese_Approvate.Cod_Gruppo) AND "
                      "(CdC_Ms.Cod_Spesa = Qry_Corsi_Spese_Approvate.Cod_Spesa) WHERE CdC_Ms.CodDiret = ") +
                  QString::number(g_CodDiret) + QStringLiteral(" AND CdC_Ms.AnnGest = ") + sqlTesto(g_AnnGest) +
                  QStringLiteral(" AND Qry_Corsi_Spese_Approvate.IdAttivita ") + condizioneAttivita;
    if (soloConcorrenti) sql += QStringLiteral(" AND NOT (Qry_Corsi_Spese_Approvate.Concorre_Calcolo = 'N')");
    QList<MacroVoce> voci;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) voci << MacroVoce(kl::CLng(rs->field(0)), kl::CLng(rs->field(1)));
    return voci;
}

void esegui(const QString& sql) { databaseAperto(g_dbKL5500).execute(sql, kl::FailOnError); }

void eliminaRighe(const QString& tabella, qint32 id) {
    esegui(QStringLiteral("DELETE * FROM ") + tabella + QStringLiteral(" WHERE IdAttivita = ") + QString::number(id));
}

void aggiornaAttivita(qint32 id, const QString& assegnazioni) {
    esegui(QStringLiteral("UPDATE Corsi SET ") + assegnazioni + QStringLiteral(" WHERE IdAttivita = ") +
           QString::number(id));
}

QString campiAValore(const QStringList& campi, const QString& valore) {
    QStringList parti;
    for (const QString& campo : campi) parti << campo + QStringLiteral(" = ") + valore;
    return parti.join(QStringLiteral(", "));
}

const QStringList kCampiConsuntivo = {QStringLiteral("RendOre"),        QStringLiteral("RendOreTeoria"),
                                      QStringLiteral("RendOrePratica"), QStringLiteral("RendOreStage"),
                                      QStringLiteral("RendAllM"),       QStringLiteral("RendAllF")};
const QStringList kCampiRiconosciuto = {QStringLiteral("RiconOre"),        QStringLiteral("RiconOreTeoria"),
                                        QStringLiteral("RiconOrePratica"), QStringLiteral("RiconOreStage"),
                                        QStringLiteral("RiconAllM"),       QStringLiteral("RiconAllF")};

void inserisciScheletro(const QString& tabella, qint32 id, qint32 idCorsoPrincipale, const QList<MacroVoce>& voci) {
    for (const MacroVoce& v : voci)
        esegui(QStringLiteral("INSERT INTO ") + tabella +
               QStringLiteral(" (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
                              "Totale_Spesa_Euro) VALUES (") +
               QString::number(id) + QStringLiteral(", ") + QString::number(v.first) + QStringLiteral(", ") +
               QString::number(v.second) + QStringLiteral(", ") + QString::number(idCorsoPrincipale) +
               QStringLiteral(", 0, 0)"));
}

void inserisciMaturatiZero(qint32 id, const QList<MacroVoce>& voci) {
    for (const MacroVoce& v : voci)
        esegui(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (") +
               QString::number(id) + QStringLiteral(", ") + QString::number(v.first) + QStringLiteral(", ") +
               QString::number(v.second) + QStringLiteral(", 0)"));
}

// Steps 3 to 5 of the consuntivo preparation, in one transaction.
void preparaConsuntivo(qint32 id, bool riportabile, qint32 idCorsoPrincipale, const QList<MacroVoce>& voci) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    eliminaRighe(QStringLiteral("Consuntivi"), id);
    eliminaRighe(QStringLiteral("TblMaturati"), id);
    if (riportabile) {
        aggiornaAttivita(id, campiAValore(kCampiConsuntivo, QStringLiteral("0")) +
                                 QStringLiteral(", Rendicontato = 'S', RendicontoTrasmesso = False"));
        inserisciScheletro(QStringLiteral("Consuntivi"), id, idCorsoPrincipale, voci);
        inserisciMaturatiZero(id, voci);
    } else {
        QString assegnazioni = campiAValore(kCampiConsuntivo, QStringLiteral("Null")) +
                               QStringLiteral(", Rendicontato = 'N', RendicontoTrasmesso = False");
        const bool committenti =
            AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_IdAttivita);
        if (committenti) {
            assegnazioni += QStringLiteral(", CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S'");
            for (const char* stato : {"40", "60"})
                esegui(QStringLiteral("UPDATE AziendeCorsi SET NumAllievi = Null WHERE IdAttivita = ") +
                       QString::number(id) + QStringLiteral(" AND StatoAvanzamento = ") + QLatin1String(stato));
            for (const char* tabella : {"TblMaturatiAziende", "ConsuntiviAttivita", "ConsuntiviAzienda",
                                        "RiconosciutiAttivita", "RiconosciutiAzienda"})
                eliminaRighe(QLatin1String(tabella), id);
        }
        aggiornaAttivita(id, assegnazioni);
    }
    transazione.commit();
}

// Steps 3 to 5 of the riconosciuto preparation, in one transaction.
void preparaRiconosciuto(qint32 id, bool riportabile, qint32 idCorsoPrincipale, const QList<MacroVoce>& voci) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    eliminaRighe(QStringLiteral("Riconosciuti"), id);
    if (riportabile) {
        aggiornaAttivita(id, campiAValore(kCampiRiconosciuto, QStringLiteral("0")) +
                                 QStringLiteral(", Certificato = 'S', RendicontoTrasmesso = False"));
        inserisciScheletro(QStringLiteral("Riconosciuti"), id, idCorsoPrincipale, voci);
    } else {
        aggiornaAttivita(id, campiAValore(kCampiRiconosciuto, QStringLiteral("Null")) +
                                 QStringLiteral(", Certificato = 'S', RendicontoTrasmesso = False"));
        eliminaRighe(QStringLiteral("Riconosciuti"), id);
        eliminaRighe(QStringLiteral("TblMaturati"), id);
    }
    transazione.commit();
}

QString attivitaSingola(qint32 id) { return QStringLiteral("= ") + QString::number(id); }

QString corsiDelMacrocorso(qint32 id) {
    return QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'C' AND NumPratica = ") +
           sqlTesto(g_NumPratica) + QStringLiteral(" AND IdMacroCorso = ") + QString::number(id) + QLatin1Char(')');
}

QString macrocorsoDellaPratica(qint32 id) {
    return perId(id) + QStringLiteral(" AND Corsi.NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND Corsi.TipoAttivita = 'M'");
}

}  // namespace sez1_preparazione_detail

namespace prep = sez1_preparazione_detail;

void PreparaConsuntivoProgetto(qint32 IdAttivita) {
    const auto attivita = prep::leggiAttivita(prep::perId(IdAttivita));
    if (!attivita || !prep::progettoStrutturato(*attivita) || !prep::testoVuoto(attivita->rendicontato)) return;
    const bool riportabile = prep::rendicontabile(*attivita);
    const QList<prep::MacroVoce> voci =
        riportabile ? prep::macrovoci(prep::attivitaSingola(IdAttivita), false) : QList<prep::MacroVoce>();
    prep::preparaConsuntivo(IdAttivita, riportabile, IdAttivita, voci);
}

void PreparaConsuntivoMacrocorso(qint32 IdAttivita) {
    const qint32 principale = LeggiIdCorsoPrincipale(IdAttivita);
    const auto attivita = prep::leggiAttivita(prep::macrocorsoDellaPratica(IdAttivita));
    if (!attivita || !prep::testoVuoto(attivita->rendicontato)) return;
    const bool riportabile = attivita->causaleSoppressione.isNull();
    const QList<prep::MacroVoce> voci =
        riportabile ? prep::macrovoci(prep::attivitaSingola(IdAttivita), false) : QList<prep::MacroVoce>();
    prep::preparaConsuntivo(IdAttivita, riportabile, principale, voci);
}

void PreparaRiconosciutoProgetto(qint32 IdAttivita) {
    const auto attivita = prep::leggiAttivita(prep::perId(IdAttivita));
    if (!attivita || !prep::progettoStrutturato(*attivita) || !prep::testoVuoto(attivita->certificato)) return;
    const bool riportabile = prep::rendicontabile(*attivita);
    const QList<prep::MacroVoce> voci =
        riportabile ? prep::macrovoci(prep::attivitaSingola(IdAttivita), true) : QList<prep::MacroVoce>();
    prep::preparaRiconosciuto(IdAttivita, riportabile, IdAttivita, voci);
}

void PreparaRiconosciutoMacrocorso(qint32 IdAttivita) {
    const qint32 principale = LeggiIdCorsoPrincipale(IdAttivita);
    const auto attivita = prep::leggiAttivita(prep::perId(IdAttivita));
    if (!attivita || !prep::testoVuoto(attivita->certificato)) return;
    const bool riportabile = attivita->causaleSoppressione.isNull();
    const QList<prep::MacroVoce> voci =
        riportabile ? prep::macrovoci(prep::corsiDelMacrocorso(IdAttivita), true) : QList<prep::MacroVoce>();
    prep::preparaRiconosciuto(IdAttivita, riportabile, principale, voci);
}
