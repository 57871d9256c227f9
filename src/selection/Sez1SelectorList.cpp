#include "selection/Sez1SelectorList.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "selection/ChosenActivity.h"

namespace sez1_selcorso {

namespace {

const QString kRiconosciuto = QStringLiteral("RICONOSCIUTO");

// The dossier by GrupOpe, Operatore, AnnGest and NumPratica only.
QString condizionePraticaBreve() {
    return QStringLiteral("GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
           QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
           QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica);
}

// The full key of the working context with the act.
QString condizionePraticaAtto() {
    return condizionePraticaCorrente() + QStringLiteral(" AND NumDetermina = ") + sqlTesto(g_NumDetermina) +
           QStringLiteral(" AND DataDetermina = ") + sqlTesto(g_DataDetermina);
}

bool esisteAccorpatoNonVuoto(qint32 IdAttivita, const QString& campo) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Corsi WHERE IdCorsoPrincipale = ") +
                       QString::number(IdAttivita) + QStringLiteral(" AND ProgrAccorp > 0"));
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant v = rs->field(0);
        if (!(v.isString() && v.stringValue().isEmpty())) return true;
    }
    return false;
}

void esegui(const QString& sql) { databaseAperto(g_dbKL5500).execute(sql, kl::FailOnError); }

void azzeraProgetto(qint32 id, bool consuntivo) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    const QString chiave = QStringLiteral(" WHERE IdAttivita = ") + QString::number(id);
    if (consuntivo) {
        esegui(QStringLiteral("UPDATE Corsi SET DataFine = IIf(FineCorso = False, Null, DataFine), RendOre = Null, "
                              "RendOreTeoria = Null, RendOrePratica = Null, RendOreStage = Null, RendAllM = Null, "
                              "RendAllF = Null, Rendicontato = ''") +
               chiave);
        for (const char* tabella : {"Consuntivi", "TblMaturati", "Riconosciuti"})
            esegui(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) + chiave);
    } else {
        esegui(QStringLiteral("UPDATE Corsi SET RiconOre = Null, RiconOreTeoria = Null, RiconOrePratica = Null, "
                              "RiconOreStage = Null, RiconAllM = Null, RiconAllF = Null, Certificato = ''") +
               chiave);
        esegui(QStringLiteral("DELETE * FROM Riconosciuti") + chiave);
    }
    transazione.commit();
}

}  // namespace

QList<RigaElenco> CaricaElencoCorsiSez1() {
    QString sql = QStringLiteral(
                      "SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, TipoAttivita, DenCorso FROM Corsi "
                      "WHERE ") +
                  condizionePraticaAtto();
    if (g_ModoSezione == kRiconosciuto) sql += QStringLiteral(" AND Rendicontato <> ''");
    sql += QStringLiteral(" ORDER BY IdAttivita");
    QList<RigaElenco> righe;
    const auto rs = snapshotLocale(sql);
    const QString sep = QStringLiteral(" - ");
    for (; !rs->eof(); rs->moveNext()) {
        RigaElenco r;
        r.IdAttivita = kl::CLng(rs->field(u"IdAttivita"));
        r.testo = kl::CStr(kl::Nz(rs->field(u"ProgrAttivita"))).trimmed() + sep +
                  kl::CStr(kl::Nz(rs->field(u"AnnoInizio"))) + sep +
                  kl::CStr(kl::Nz(rs->field(u"ProgrAccorp"))).trimmed() + sep +
                  kl::CStr(kl::Nz(rs->field(u"TipoAttivita"))) + sep + kl::CStr(kl::Nz(rs->field(u"DenCorso")));
        righe << r;
    }
    return righe;
}

StatoCorsoSez1 MostraStatoCorsoSez1(qint32 IdAttivita) {
    g_IdAttivita = IdAttivita;
    LeggiAttivitaScelta(IdAttivita);
    const auto rs = snapshotLocale(QStringLiteral("SELECT Rendicontato, Certificato FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const kl::Variant rendicontato = rs->eof() ? kl::Variant::null() : rs->field(0);
    const kl::Variant certificato = rs->eof() ? kl::Variant::null() : rs->field(1);
    StatoCorsoSez1 stato;
    stato.componente = QString::number(g_Componente);
    stato.indirizzo = g_IndirizzoCorso;
    stato.corsoPadre = g_IdCorsoPadre != -1;
    auto colore = [&stato](int r, int g, int b) {
        stato.rosso = r;
        stato.verde = g;
        stato.blu = b;
    };
    if (g_ModoSezione == kRiconosciuto) {
        if (valoreS(certificato)) {
            stato.rendicontato = QStringLiteral("ATTIVITA' FORMATIVA CERTIFICATA");
            colore(0, 128, 0);
        } else {
            stato.rendicontato = QStringLiteral("ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA");
            colore(255, 0, 0);
        }
    } else {
        if (valoreS(rendicontato)) {
            stato.rendicontato = QStringLiteral("ATTIVITA' FORMATIVA RENDICONTATA");
            colore(0, 128, 0);
        } else if (rendicontato.isString() && rendicontato.stringValue() == QLatin1String("N")) {
            stato.rendicontato = QStringLiteral("ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE");
            colore(255, 128, 0);
        } else {
            stato.rendicontato = QStringLiteral("CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA");
            colore(255, 0, 0);
        }
    }
    return stato;
}

bool Tutti_Gestiti() {
    try {
        const int a = contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaBreve());
        const QString filtro = g_ModoSezione == kRiconosciuto
                                   ? QStringLiteral(" AND Certificato <> ''")
                                   : QStringLiteral(" AND (Rendicontato = 'S' OR Rendicontato = 'N')");
        const int b =
            contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaBreve() + filtro);
        return a > 0 && a == b;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_SelCorso (Tutti_Gestiti)"));
        kl::MsgBox(QStringLiteral("Sez1_SelCorso (Tutti_Gestiti) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il V.M.T."));
        return false;
    }
}

bool EsisteAccorpatoRendicontato(qint32 IdAttivita) {
    return esisteAccorpatoNonVuoto(IdAttivita, QStringLiteral("Rendicontato"));
}

bool EsisteAccorpatoCertificato(qint32 IdAttivita) {
    return esisteAccorpatoNonVuoto(IdAttivita, QStringLiteral("Certificato"));
}

int ContaAttivitaNonMacrocorsi() {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaBreve() +
                      QStringLiteral(" AND TipoAttivita <> 'M'"));
}

void AzzeraProgettiNonGestiti() {
    if (g_StrutturaProgetto == QLatin1String("N")) return;
    if (g_StrutturaProgetto != QLatin1String("S")) strutturaDirettivaNonGestita();
    const bool consuntivo = g_ModoSezione == QLatin1String("CONSUNTIVO");
    if (!consuntivo && g_ModoSezione != kRiconosciuto) return;
    QList<qint32> progetti;
    {
        const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaAtto() +
                                       QStringLiteral(" AND TipoAttivita = 'P'"));
        for (; !rs->eof(); rs->moveNext()) progetti << kl::CLng(rs->field(0));
    }
    for (const qint32 id : progetti) {
        const bool gestito = consuntivo ? EsisteAccorpatoRendicontato(id) : EsisteAccorpatoCertificato(id);
        if (!gestito) azzeraProgetto(id, consuntivo);
    }
}

}  // namespace sez1_selcorso
