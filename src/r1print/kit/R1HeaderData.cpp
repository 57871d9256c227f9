#include "r1print/kit/R1HeaderData.h"

#include "r1print/kit/R1PageState.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace {

using Dati = std::array<QString, 101>;

// The value's text, or nothing for Null.
std::optional<QString> valore(const kl::Recordset& rs, const QString& campo) {
    const kl::Variant v = rs.field(campo);
    if (v.isNull()) return std::nullopt;
    return kl::CStr(v);
}

void copia(Dati& dati, int voce, const kl::Recordset& rs, const QString& campo) {
    if (const auto v = valore(rs, campo)) dati[voce] = *v;
}

// The dossier's key and determination, bound to the queries by name: the
// working context's values never become part of the SQL text. Each query
// declares the ones it uses.
struct ParametroPratica {
    const char* nome;
    const char* tipo;
    kl::Variant valore;
};

std::unique_ptr<kl::Recordset> apri(const QString& sql, const QString& numDetermina = QString()) {
    const ParametroPratica parametri[] = {
        {"pGrupOpe", "Text(255)", kl::Variant(g_GrupOpe)},
        {"pOperatore", "Long", kl::Variant(g_Operatore)},
        {"pAnnGest", "Text(255)", kl::Variant(g_AnnGest)},
        {"pCodDiret", "Long", kl::Variant(g_CodDiret)},
        {"pNumPratica", "Text(255)", kl::Variant(g_NumPratica.trimmed())},
        {"pNumDetermina", "Text(255)", kl::Variant(numDetermina)},
        {"pNumPraticaIntera", "Text(255)", kl::Variant(g_NumPratica)},
    };
    QStringList dichiarati;
    kl::Parameters valori;
    for (const ParametroPratica& p : parametri) {
        const QString nome = QString::fromLatin1(p.nome);
        if (!sql.contains(QLatin1Char('[') + nome + QLatin1Char(']'))) continue;
        dichiarati << QLatin1Char('[') + nome + QStringLiteral("] ") + QString::fromLatin1(p.tipo);
        valori.append({nome, p.valore});
    }
    return databaseAperto(g_dbKL5500)
        .openRecordset(QStringLiteral("PARAMETERS ") + dichiarati.join(QStringLiteral(", ")) + QStringLiteral("; ") +
                           sql,
                       kl::RecordsetType::Snapshot, 0, valori);
}

int conta(const QString& sql, const QString& numDetermina) {
    const auto rs = apri(sql, numDetermina);
    const int righe = rs->recordCount();
    rs->close();
    return righe;
}

// The determination filter on Corsi (columns prefixed with `t`: "" or
// "Corsi.") and the merge rule: principal rows, or the merged ones under an
// L2 directive with operations.
QString filtroDetermina(const QString& t, const OpzioniDatiIntestazioneR1& opzioni) {
    return t + QStringLiteral("GrupOpe = [pGrupOpe] AND ") + t + QStringLiteral("Operatore = [pOperatore] AND ") + t +
           QStringLiteral("AnnGest = [pAnnGest] AND ") + t + QStringLiteral("CodDiret = [pCodDiret] AND ") + t +
           QStringLiteral("NumPratica = [pNumPratica] AND ") + t +
           QStringLiteral("NumDetermina = [pNumDetermina] AND ") + t +
           (opzioni.accorpateSeL2Operazioni && DirettivaL2OperazioniP() ? QStringLiteral("ProgrAccorp > 0")
                                                                        : QStringLiteral("ProgrAccorp = 0"));
}

// The determination as the counts compare it: the text of g_NumDetermina,
// as the section pages' filters compare it, so that the front page counts
// the activities its sections print (a determination such as 0123 or
// 1234/2009 finds its activities as written).
QString determinaConfrontata(const OpzioniDatiIntestazioneR1& opzioni) {
    return opzioni.determinaSenzaSpazi ? g_NumDetermina.trimmed() : g_NumDetermina;
}

void caricaConteggi(Dati& dati, const OpzioniDatiIntestazioneR1& opzioni) {
    const QString determina = determinaConfrontata(opzioni);
    const QString filtro = filtroDetermina(QString(), opzioni);

    dati[22] = QString::number(conta(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + filtro, determina));

    const QString corsiAvviati =
        QStringLiteral(
            "SELECT Corsi.IdAttivita FROM Corsi INNER JOIN Direttiva ON (Corsi.CodDiret = "
            "Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE ") +
        filtroDetermina(QStringLiteral("Corsi."), opzioni) +
        QStringLiteral(
            " AND Corsi.StatoAvanzamento >= 30 AND (Corsi.TipoAttivita = 'C' OR (Corsi.TipoAttivita = 'P' "
            "AND Direttiva.StrutturaProgetto = 'S'))");
    int avviati = conta(corsiAvviati, determina);
    avviati += conta(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + filtro +
                         QStringLiteral(" AND TipoAttivita = 'I' AND StatoAvanzamento >= 21 AND IdCorsoPadre IN (") +
                         corsiAvviati + QStringLiteral(")"),
                     determina);
    // The dossier's interventions on courses of other dossiers, whatever
    // their operator, directive and determination.
    avviati += conta(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = [pNumPraticaIntera] AND "
                                    "TipoAttivita = 'I' AND StatoAvanzamento >= 21 AND IdCorsoPadre IN (SELECT "
                                    "IdAttivita FROM Corsi WHERE NumPratica <> [pNumPraticaIntera] AND "
                                    "StatoAvanzamento >= 30 AND TipoAttivita = 'C')"),
                     determina);
    dati[23] = QString::number(avviati);

    dati[24] = QString::number(conta(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + filtro +
                                         QStringLiteral(" AND Rendicontato = 'S'"),
                                     determina));
}

void caricaSedi(Dati& dati, const OpzioniDatiIntestazioneR1& opzioni) {
    auto rs = apri(QStringLiteral(
        "SELECT * FROM QryOperRend WHERE GrupOpe = [pGrupOpe] AND Operatore = [pOperatore] AND AnnGest = "
        "[pAnnGest] AND CodDiret = [pCodDiret] AND NumPratica = [pNumPratica]"));
    const bool riga = !rs->eof();
    if (riga) {
        copia(dati, 1, *rs, QStringLiteral("Operatore"));
        copia(dati, 2, *rs, QStringLiteral("IndirSedeRend"));
        copia(dati, 3, *rs, QStringLiteral("Comuni.Denominazione"));
        copia(dati, 4, *rs, QStringLiteral("TelSedeRend"));
        copia(dati, 31, *rs, QStringLiteral("FaxSedeRend"));
        copia(dati, 5, *rs, QStringLiteral("RiferimentoRend"));
        copia(dati, 32, *rs, QStringLiteral("EmailRend"));
    }
    dati[6] = QString::number(g_ProgrConvenzione);
    dati[7] = g_Obiettivo;
    dati[8] = g_NumDetermina;
    dati[9] = g_DataDetermina;
    dati[10] = QString::number(g_ProgrConvenzione);
    dati[11] = g_NumProtAtto;
    dati[35] = g_DataProtAtto;
    if (riga || opzioni.predefinitiSenzaRigaOperatore) {
        dati[17] = QStringLiteral("non specificato");
        dati[26] = QStringLiteral("NO");
    }
    if (riga) {
        copia(dati, 12, *rs, QStringLiteral("ContIntCC"));
        copia(dati, 13, *rs, QStringLiteral("ContNumCC"));
        copia(dati, 14, *rs, QStringLiteral("ContDesBanca"));
        copia(dati, 15, *rs, QStringLiteral("ContAge"));
        copia(dati, 16, *rs, QStringLiteral("ContIndirAge"));
        const kl::Variant anticipi = rs->field("TotaleAnticipiEuro");
        if (!anticipi.isNull()) dati[17] = kl::Format(anticipi, QStringLiteral("#,##0.00"));
        copia(dati, 18, *rs, QStringLiteral("CodDiret"));
        copia(dati, 19, *rs, QStringLiteral("AnnGest"));
        const kl::Variant coincide = rs->field("AmmCoincide");
        if (!coincide.isNull() && coincide.numberValue() == -1) dati[26] = QStringLiteral("SI");
        if (dati[26] == QLatin1String("NO")) {
            copia(dati, 27, *rs, QStringLiteral("IndirAmmRend"));
            copia(dati, 28, *rs, QStringLiteral("Comuni_1.Denominazione"));
            copia(dati, 29, *rs, QStringLiteral("TelAmmRend"));
            copia(dati, 33, *rs, QStringLiteral("FaxAmmRend"));
            copia(dati, 30, *rs, QStringLiteral("RiferAmmRend"));
            copia(dati, 34, *rs, QStringLiteral("EmailAmmRend"));
        }
    }
    dati[21] = g_GrupOpe;
}

void caricaRevisore(Dati& dati) {
    auto rs = apri(QStringLiteral(
        "SELECT QryRevAnag.* FROM QryRevAnag WHERE IdRevisore IN (SELECT IdRevisore FROM Rendiconti WHERE GrupOpe = "
        "[pGrupOpe] AND Operatore = [pOperatore] AND AnnGest = [pAnnGest] AND NumPratica = [pNumPraticaIntera])"));
    if (rs->eof()) return;
    copia(dati, 36, *rs, QStringLiteral("Nome"));
    copia(dati, 37, *rs, QStringLiteral("Cognome"));
    copia(dati, 38, *rs, QStringLiteral("Societa"));
    copia(dati, 39, *rs, QStringLiteral("Indirizzo"));
    copia(dati, 40, *rs, QStringLiteral("Denominazione"));
    dati[41] = valore(*rs, QStringLiteral("Prefisso_Tel")).value_or(QString()) + QStringLiteral("/") +
               valore(*rs, QStringLiteral("Numero_Tel")).value_or(QString());
    const QString prefissoFax = valore(*rs, QStringLiteral("Prefisso_Fax")).value_or(QString());
    if (!prefissoFax.isEmpty())
        dati[42] = prefissoFax + QStringLiteral("/") + valore(*rs, QStringLiteral("Numero_Fax")).value_or(QString());
    copia(dati, 43, *rs, QStringLiteral("E_mail"));
    copia(dati, 44, *rs, QStringLiteral("Num_DM_Iscrizione"));
    dati[45] = CampoInStringa(rs->field("Data_DM_Iscrizione"), QStringLiteral("date"));
    copia(dati, 46, *rs, QStringLiteral("Num_Pubbli_Iscrizione"));
    dati[47] = CampoInStringa(rs->field("Data_Pubbli_Iscrizione"), QStringLiteral("date"));
}

}  // namespace

void CaricaDatiIntestazioneR1(R1PageState& stato, const OpzioniDatiIntestazioneR1& opzioni) {
    Dati& dati = stato.DatiIntestazioneR1;
    dati.fill(QString());
    dati[0] = g_NumPratica;
    caricaSedi(dati, opzioni);
    caricaConteggi(dati, opzioni);
    dati[25] = g_DenominazioneOperatore;
    caricaRevisore(dati);
    stato.rsStampa.reset();
}
